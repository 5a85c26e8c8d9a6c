// Pixel probes on renders of the kit: a frame rendered to memory, one pixel's colour, and the
// device-pixel bounds of everything of one colour. For tests where the picture is the point.
#pragma once

#include <functional>

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cbitmappixelaccess.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/coffscreencontext.h"

namespace zemtest
{

// The colour of one device pixel, not premultiplied; (0, 0, 0, 0) outside the bitmap.
inline VSTGUI::CColor pixelOf(VSTGUI::CBitmap* bitmap, uint32_t x, uint32_t y)
{
  VSTGUI::CColor c(0, 0, 0, 0);
  auto access = VSTGUI::CBitmapPixelAccess::create(bitmap, false);
  if (access && access->setPosition(x, y))
    access->getColor(c);
  return c;
}

// Device-pixel rectangle (right, bottom exclusive) of the pixels that pass; empty when none.
inline VSTGUI::CRect boundsOf(VSTGUI::CBitmap* bitmap, const std::function<bool(const VSTGUI::CColor&)>& pass)
{
  auto access = VSTGUI::CBitmapPixelAccess::create(bitmap, false);
  VSTGUI::CRect bounds(1e9, 1e9, -1e9, -1e9);
  if (!access)
    return VSTGUI::CRect();
  for (uint32_t y = 0; y < access->getBitmapHeight(); ++y)
  {
    access->setPosition(0, y);
    for (uint32_t x = 0; x < access->getBitmapWidth(); ++x, ++*access)
    {
      VSTGUI::CColor c;
      access->getColor(c);
      if (pass(c))
      {
        bounds.left = std::min<double>(bounds.left, x);
        bounds.top = std::min<double>(bounds.top, y);
        bounds.right = std::max<double>(bounds.right, x + 1.0);
        bounds.bottom = std::max<double>(bounds.bottom, y + 1.0);
      }
    }
  }
  return bounds.left > bounds.right ? VSTGUI::CRect() : bounds;
}

inline bool isRed(const VSTGUI::CColor& c) { return c.red > 200 && c.green < 60 && c.blue < 60 && c.alpha > 200; }
inline bool isBlue(const VSTGUI::CColor& c) { return c.blue > 200 && c.red < 60 && c.green < 60 && c.alpha > 200; }
inline bool isInk(const VSTGUI::CColor& c) { return c.alpha > 40; }

}  // namespace zemtest
