// A bitmap resource as the GUI code sees it: its size in points and access to its pixels.
#pragma once

#include "gui/interfaces/ZEMResource.h"

class ZEMBitmapPixelAcces;

class ZEMBitmap : public ZEMResource
{
public:
  virtual double getWidth() = 0;
  virtual double getHeight() = 0;
  // A new pixel cursor (one reference, released with forget); null without pixels.
  virtual ZEMBitmapPixelAcces* createPixelAccess(bool alphaPremultiplied) = 0;
  // A cursor that only reads: it never changes the bitmap, so releasing it costs nothing.
  // A bitmap without such a cursor hands out an ordinary one.
  virtual ZEMBitmapPixelAcces* createReadOnlyPixelAccess(bool alphaPremultiplied)
  {
    return createPixelAccess(alphaPremultiplied);
  }
};
