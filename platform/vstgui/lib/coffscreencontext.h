// A draw context whose surface is a bitmap of its own, to draw off screen and then show the
// image in another context (copyFrom, or drawing getBitmap ()).
#pragma once

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cdrawcontext.h"

namespace VSTGUI {

class CFrame;

class COffscreenContext : public CDrawContext
{
public:
	// width × height points at scaleFactor pixels per point, for a frame that is open (on a
	// window or for offscreen rendering). Null without such a frame, or below 1 point either way.
	static SharedPointer<COffscreenContext> create (CFrame* frame, CCoord width, CCoord height,
	                                                double scaleFactor = 1.);

	// The image drawn into; lives as long as this context holds it.
	CBitmap* getBitmap () const { return bitmap.get (); }
	// Draws the image into pContext: its top-left at destRect's top-left minus srcOffset,
	// clipped to destRect.
	void copyFrom (CDrawContext* pContext, CRect destRect, CPoint srcOffset = CPoint (0., 0.));

	CCoord getWidth () const { return getSurfaceRect ().getWidth (); }
	CCoord getHeight () const { return getSurfaceRect ().getHeight (); }

protected:
	COffscreenContext (const CRect& surfaceRect, double scaleFactor, CBitmap* bitmap);
	~COffscreenContext () noexcept override;

	SharedPointer<CBitmap> bitmap;
};

} // namespace VSTGUI
