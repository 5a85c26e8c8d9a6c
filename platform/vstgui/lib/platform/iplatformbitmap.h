// A bitmap's pixels as the drawing backend holds them, with the scale factor that maps its
// pixels to points (a 2.0 bitmap of 200 pixels is 100 points wide).
#pragma once

#include "vstgui/lib/cpoint.h"

namespace VSTGUI {

// Access to a bitmap's pixels, four bytes a pixel in the order getPixelFormat names. Premultiplied
// pixels are the bitmap's own memory, changed in place; straight (not premultiplied) pixels are a
// converted copy, written back into the bitmap when released. A read-only access writes nothing
// back and must not be written through.
class IPlatformBitmapPixelAccess : public NonAtomicReferenceCounted
{
public:
	// Byte order of a pixel in memory.
	enum PixelFormat
	{
		kARGB,
		kRGBA,
		kABGR,
		kBGRA
	};

	virtual uint8_t* getAddress () const = 0;
	virtual uint32_t getBytesPerRow () const = 0;
	virtual PixelFormat getPixelFormat () const = 0;
};

class IPlatformBitmap : public NonAtomicReferenceCounted
{
public:
	// Size in device pixels.
	virtual CPoint getSize () const = 0;
	virtual double getScaleFactor () const = 0;
	virtual void setScaleFactor (double factor) = 0;
	// Null when the bitmap has no pixels. A read-only access costs no write-back when released.
	virtual SharedPointer<IPlatformBitmapPixelAccess> lockPixels (bool alphaPremultiplied, bool readOnly = false) = 0;
};

using PlatformBitmapPtr = SharedPointer<IPlatformBitmap>;

} // namespace VSTGUI
