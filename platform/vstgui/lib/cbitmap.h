// A bitmap: pixels held by the backend (IPlatformBitmap) with a scale factor, so that its size in
// points is its size in pixels divided by the scale. Drawn at its point size, never stretched.
#pragma once

#include "vstgui/lib/crect.h"
#include "vstgui/lib/cresourcedescription.h"
#include "vstgui/lib/platform/iplatformbitmap.h"

#include <vector>

namespace VSTGUI {

class CDrawContext;

class CBitmap : public CBaseObject
{
public:
	// No pixels yet; a subclass may add them (addBitmap) when it is first used.
	explicit CBitmap (const CResourceDescription& desc);
	// A transparent bitmap of width × height pixels at scale factor 1.
	CBitmap (CCoord width, CCoord height);
	// A transparent bitmap of size (points) × scaleFactor pixels at that scale factor.
	CBitmap (const CPoint& size, double scaleFactor);
	explicit CBitmap (const PlatformBitmapPtr& platformBitmap);
	~CBitmap () noexcept override;

	// Draws the image at its point size with its top-left at rect's top-left, shifted by
	// -offset, clipped to rect, with the opacity alpha (0..1).
	virtual void draw (CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint (0, 0),
	                   float alpha = 1.f);
	// Size in points; 0 without pixels.
	virtual CCoord getWidth () const;
	virtual CCoord getHeight () const;
	CPoint getSize () const { return {getWidth (), getHeight ()}; }

	bool isLoaded () const { return !bitmaps.empty (); }
	const CResourceDescription& getResourceDescription () const { return resourceDesc; }

	// The first platform bitmap (the one drawn), or null.
	const PlatformBitmapPtr& getPlatformBitmap () const;
	// Replaces all platform bitmaps by this one (or by none).
	void setPlatformBitmap (const PlatformBitmapPtr& bitmap);
	// Adds a platform bitmap; refused (false) when null.
	bool addBitmap (const PlatformBitmapPtr& bitmap);
	// The platform bitmap whose scale factor is closest to the wanted one, or null.
	PlatformBitmapPtr getBestPlatformBitmapForScaleFactor (double scaleFactor) const;

private:
	CResourceDescription resourceDesc;
	std::vector<PlatformBitmapPtr> bitmaps;
};

} // namespace VSTGUI
