// Bitmaps: platform pixels plus scale factor; size in points is pixels / scale.
#include "vstgui/lib/cbitmap.h"

#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/platform/iplatformfactory.h"

#include <cmath>

namespace VSTGUI {

CBitmap::CBitmap (const CResourceDescription& desc) : resourceDesc (desc) {}

// When the factory returns null, addBitmap refuses it and the bitmap stays empty, with width and
// height 0.
CBitmap::CBitmap (CCoord width, CCoord height)
{
	addBitmap (getPlatformFactory ().createBitmap (CPoint (width, height)));
}

CBitmap::CBitmap (const CPoint& size, double scaleFactor)
{
	// The negated test also turns away NaN, leaving the bitmap without pixels.
	if (!(scaleFactor > 0.))
		return;
	// Pixel sizes round up: 15 × 7 points at 1.5 give 23 × 11 pixels, so getWidth then reports 23
	// / 1.5 ≈ 15.33 points.
	auto platformBitmap =
	    getPlatformFactory ().createBitmap (CPoint (std::ceil (size.x * scaleFactor), std::ceil (size.y * scaleFactor)));
	if (platformBitmap)
	{
		platformBitmap->setScaleFactor (scaleFactor);
		addBitmap (platformBitmap);
	}
}

CBitmap::CBitmap (const PlatformBitmapPtr& platformBitmap)
{
	addBitmap (platformBitmap);
}

CBitmap::~CBitmap () noexcept = default;

void CBitmap::draw (CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha)
{
	if (context)
		context->drawBitmap (this, rect, offset, alpha);
}

CCoord CBitmap::getWidth () const
{
	const auto& platformBitmap = getPlatformBitmap ();
	// Points are pixels over scale: 200 pixels at scale 2 give 100 points.
	return platformBitmap ? platformBitmap->getSize ().x / platformBitmap->getScaleFactor () : 0.;
}

CCoord CBitmap::getHeight () const
{
	const auto& platformBitmap = getPlatformBitmap ();
	return platformBitmap ? platformBitmap->getSize ().y / platformBitmap->getScaleFactor () : 0.;
}

const PlatformBitmapPtr& CBitmap::getPlatformBitmap () const
{
	// An empty static pointer lets a reference be returned when there are no bitmaps.
	static const PlatformBitmapPtr none;
	return bitmaps.empty () ? none : bitmaps.front ();
}

void CBitmap::setPlatformBitmap (const PlatformBitmapPtr& bitmap)
{
	// With a null bitmap the list ends up empty.
	bitmaps.clear ();
	addBitmap (bitmap);
}

bool CBitmap::addBitmap (const PlatformBitmapPtr& bitmap)
{
	if (!bitmap)
		return false;
	bitmaps.push_back (bitmap);
	return true;
}

PlatformBitmapPtr CBitmap::getBestPlatformBitmapForScaleFactor (double scaleFactor) const
{
	PlatformBitmapPtr best;
	double bestDistance = 0.;
	for (const auto& bitmap : bitmaps)
	{
		const double distance = std::fabs (bitmap->getScaleFactor () - scaleFactor);
		// The first bitmap seeds the search and a tie keeps the earlier one: with scales 1 and 2
		// and 1.5 wanted, scale 1 wins; with 3 wanted, scale 2 wins.
		if (!best || distance < bestDistance)
		{
			best = bitmap;
			bestDistance = distance;
		}
	}
	return best;
}

} // namespace VSTGUI
