// Pixel cursor over a bitmap's locked pixels (4 bytes a pixel, in the platform's byte order).
#include "vstgui/lib/cbitmappixelaccess.h"

namespace VSTGUI {

SharedPointer<CBitmapPixelAccess> CBitmapPixelAccess::create (CBitmap* bitmap, bool alphaPremultiplied, bool readOnly)
{
	if (!bitmap)
		return nullptr;
	const auto& platformBitmap = bitmap->getPlatformBitmap ();
	if (!platformBitmap)
		return nullptr;
	const CPoint size = platformBitmap->getSize ();
	// Refusing sizes under one pixel keeps maxX and maxY, width and height minus one, from
	// wrapping round in the constructor.
	if (size.x < 1. || size.y < 1.)
		return nullptr;
	auto pixels = platformBitmap->lockPixels (alphaPremultiplied, readOnly);
	// The lock can fail, and then no cursor is made.
	if (!pixels || !pixels->getAddress ())
		return nullptr;
	return owned (new CBitmapPixelAccess (bitmap, pixels, alphaPremultiplied, readOnly));
}

CBitmapPixelAccess::CBitmapPixelAccess (CBitmap* bitmap, SharedPointer<IPlatformBitmapPixelAccess> access,
                                        bool premultiplied, bool readOnly)
: bitmap (bitmap), pixelAccess (std::move (access)), premultiplied (premultiplied), readOnly (readOnly)
{
	// Byte offsets of each channel within a pixel; a format outside these four keeps the defaults,
	// red, green, blue and alpha at 0 to 3.
	switch (pixelAccess->getPixelFormat ())
	{
		case IPlatformBitmapPixelAccess::kARGB: alphaAt = 0; redAt = 1; greenAt = 2; blueAt = 3; break;
		case IPlatformBitmapPixelAccess::kRGBA: redAt = 0; greenAt = 1; blueAt = 2; alphaAt = 3; break;
		case IPlatformBitmapPixelAccess::kABGR: alphaAt = 0; blueAt = 1; greenAt = 2; redAt = 3; break;
		case IPlatformBitmapPixelAccess::kBGRA: blueAt = 0; greenAt = 1; redAt = 2; alphaAt = 3; break;
	}
	// Size in device pixels, not points; a fractional size is cut down by the conversion.
	const CPoint size = this->bitmap->getPlatformBitmap ()->getSize ();
	address = pixelAccess->getAddress ();
	currentPos = address;
	bytesPerRow = pixelAccess->getBytesPerRow ();
	maxX = static_cast<uint32_t> (size.x) - 1;
	maxY = static_cast<uint32_t> (size.y) - 1;
}

// Releasing the platform access writes a straight copy back into the bitmap (unless read-only).
CBitmapPixelAccess::~CBitmapPixelAccess () noexcept = default;

bool CBitmapPixelAccess::operator++ ()
{
	if (x < maxX)
	{
		++x;
		currentPos += 4;
		return true;
	}
	if (y < maxY)
	{
		++y;
		x = 0;
		// Rows can be longer than width × 4 bytes, so the next row starts from bytesPerRow: width
		// 3 with 16 bytes a row steps from (2,0) at byte 8 to (0,1) at byte 16, not 12.
		currentPos = address + static_cast<size_t> (y) * bytesPerRow;
		return true;
	}
	return false;
}

bool CBitmapPixelAccess::operator-- ()
{
	if (x > 0)
	{
		--x;
		currentPos -= 4;
		return true;
	}
	if (y > 0)
	{
		--y;
		x = maxX;
		currentPos = address + static_cast<size_t> (y) * bytesPerRow + static_cast<size_t> (x) * 4;
		return true;
	}
	return false;
}

bool CBitmapPixelAccess::setPosition (uint32_t newX, uint32_t newY)
{
	if (newX > maxX || newY > maxY)
		return false;
	x = newX;
	y = newY;
	// For example (2,1) with 16 bytes a row lies at byte 16 + 2 × 4 = 24.
	currentPos = address + static_cast<size_t> (y) * bytesPerRow + static_cast<size_t> (x) * 4;
	return true;
}

void CBitmapPixelAccess::getColor (CColor& c) const
{
	// Returns the values as stored, so a premultiplied cursor gives premultiplied components.
	c.red = currentPos[redAt];
	c.green = currentPos[greenAt];
	c.blue = currentPos[blueAt];
	c.alpha = currentPos[alphaAt];
}

void CBitmapPixelAccess::setColor (const CColor& c)
{
	if (readOnly)
		return;
	// The drawing backend needs colour <= alpha in premultiplied pixels.
	const auto cut = [&] (uint8_t v) { return premultiplied && v > c.alpha ? c.alpha : v; };
	currentPos[redAt] = cut (c.red);
	currentPos[greenAt] = cut (c.green);
	currentPos[blueAt] = cut (c.blue);
	currentPos[alphaAt] = c.alpha;
}

} // namespace VSTGUI
