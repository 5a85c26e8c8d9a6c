// Pixel cursor over a locked copy of a bitmap's pixels (RGBA, 4 bytes a pixel).
#include "vstgui/lib/cbitmappixelaccess.h"

namespace VSTGUI {

SharedPointer<CBitmapPixelAccess> CBitmapPixelAccess::create (CBitmap* bitmap, bool alphaPremultiplied)
{
	if (!bitmap)
		return nullptr;
	const auto& platformBitmap = bitmap->getPlatformBitmap ();
	if (!platformBitmap)
		return nullptr;
	const CPoint size = platformBitmap->getSize ();
	if (size.x < 1. || size.y < 1.)
		return nullptr;
	auto pixels = platformBitmap->lockPixels (alphaPremultiplied);
	if (!pixels || !pixels->getAddress ())
		return nullptr;
	return owned (new CBitmapPixelAccess (bitmap, pixels));
}

CBitmapPixelAccess::CBitmapPixelAccess (CBitmap* bitmap, SharedPointer<IPlatformBitmapPixelAccess> access)
: bitmap (bitmap), pixelAccess (std::move (access))
{
	const CPoint size = this->bitmap->getPlatformBitmap ()->getSize ();
	address = pixelAccess->getAddress ();
	currentPos = address;
	bytesPerRow = pixelAccess->getBytesPerRow ();
	maxX = static_cast<uint32_t> (size.x) - 1;
	maxY = static_cast<uint32_t> (size.y) - 1;
}

// Releasing the platform access writes the pixels back into the bitmap.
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
	currentPos = address + static_cast<size_t> (y) * bytesPerRow + static_cast<size_t> (x) * 4;
	return true;
}

void CBitmapPixelAccess::getColor (CColor& c) const
{
	c.red = currentPos[0];
	c.green = currentPos[1];
	c.blue = currentPos[2];
	c.alpha = currentPos[3];
}

void CBitmapPixelAccess::setColor (const CColor& c)
{
	currentPos[0] = c.red;
	currentPos[1] = c.green;
	currentPos[2] = c.blue;
	currentPos[3] = c.alpha;
}

} // namespace VSTGUI
