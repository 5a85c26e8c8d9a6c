// Test helpers: offscreen renders and reading their pixels back.
#pragma once

#include "vstgui/lib/cbitmappixelaccess.h"
#include "vstgui/lib/coffscreencontext.h"
#include "vstgui/lib/platform/cairo/cairocontext.h"

#include <gtest/gtest.h>

#include <functional>

namespace zemtest {

using namespace VSTGUI;

// A transparent offscreen render of w × h points at `scale` pixels per point, anti-aliased.
inline SharedPointer<COffscreenContext> makeRender (CCoord w, CCoord h, double scale = 1.)
{
	auto context = Cairo::createOffscreenContext (w, h, scale);
	if (context)
		context->setDrawMode (kAntiAliasing);
	return context;
}

// The colour of one device pixel, not premultiplied.
inline CColor pixelAt (CBitmap* bitmap, uint32_t x, uint32_t y)
{
	CColor c (0, 0, 0, 0);
	auto access = CBitmapPixelAccess::create (bitmap, false);
	if (access && access->setPosition (x, y))
		access->getColor (c);
	else
		ADD_FAILURE () << "no pixel at " << x << ", " << y;
	return c;
}

inline CColor pixelAt (COffscreenContext& context, uint32_t x, uint32_t y)
{
	context.endDraw ();
	return pixelAt (context.getBitmap (), x, y);
}

// The device-pixel rectangle (right and bottom exclusive) holding every pixel that passes.
inline CRect inkBounds (COffscreenContext& context, const std::function<bool (const CColor&)>& isInk)
{
	context.endDraw ();
	auto access = CBitmapPixelAccess::create (context.getBitmap (), false);
	CRect bounds (1e9, 1e9, -1e9, -1e9);
	if (!access)
		return {};
	const uint32_t w = access->getBitmapWidth (), h = access->getBitmapHeight ();
	for (uint32_t y = 0; y < h; ++y)
	{
		access->setPosition (0, y);
		for (uint32_t x = 0; x < w; ++x, ++*access)
		{
			CColor c;
			access->getColor (c);
			if (isInk (c))
			{
				bounds.left = std::min<double> (bounds.left, x);
				bounds.top = std::min<double> (bounds.top, y);
				bounds.right = std::max<double> (bounds.right, x + 1.);
				bounds.bottom = std::max<double> (bounds.bottom, y + 1.);
			}
		}
	}
	return bounds.left > bounds.right ? CRect () : bounds;
}

inline bool anyInk (const CColor& c)
{
	return c.alpha > 40;
}

} // namespace zemtest
