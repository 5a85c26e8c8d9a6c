// A bitmap's pixels as the drawing backend holds them, with the scale factor that maps its
// pixels to points (a 2.0 bitmap of 200 pixels is 100 points wide).
#pragma once

#include "vstgui/lib/cpoint.h"

namespace VSTGUI {

// Direct access to a copy of a bitmap's pixels: four bytes a pixel, red, green, blue, alpha,
// premultiplied or not as asked when locked. Written back into the bitmap when released.
class IPlatformBitmapPixelAccess : public NonAtomicReferenceCounted
{
public:
	virtual uint8_t* getAddress () const = 0;
	virtual uint32_t getBytesPerRow () const = 0;
};

class IPlatformBitmap : public NonAtomicReferenceCounted
{
public:
	// Size in device pixels.
	virtual CPoint getSize () const = 0;
	virtual double getScaleFactor () const = 0;
	virtual void setScaleFactor (double factor) = 0;
	// Null when the bitmap has no pixels.
	virtual SharedPointer<IPlatformBitmapPixelAccess> lockPixels (bool alphaPremultiplied) = 0;
};

using PlatformBitmapPtr = SharedPointer<IPlatformBitmap>;

} // namespace VSTGUI
