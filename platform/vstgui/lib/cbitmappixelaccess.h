// A cursor over a bitmap's device pixels: position, step with row wrap, read and write a
// pixel as RGBA (premultiplied or not, as asked). Changes reach the bitmap when the last
// reference to the cursor is released.
#pragma once

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/ccolor.h"

namespace VSTGUI {

class CBitmapPixelAccess : public CBaseObject
{
public:
	// Null when the bitmap is null or has no pixels.
	static SharedPointer<CBitmapPixelAccess> create (CBitmap* bitmap, bool alphaPremultiplied = true);

	// Next pixel, wrapping to the first of the next row; false (unmoved) at the last pixel.
	bool operator++ ();
	// Previous pixel, wrapping to the last of the previous row; false (unmoved) at the first.
	bool operator-- ();
	// False (unmoved) when x or y lies beyond the last column or row.
	bool setPosition (uint32_t x, uint32_t y);

	void getColor (CColor& c) const;
	void setColor (const CColor& c);

	uint32_t getX () const { return x; }
	uint32_t getY () const { return y; }
	uint32_t getBitmapWidth () const { return maxX + 1; }
	uint32_t getBitmapHeight () const { return maxY + 1; }

protected:
	CBitmapPixelAccess (CBitmap* bitmap, SharedPointer<IPlatformBitmapPixelAccess> pixelAccess);
	~CBitmapPixelAccess () noexcept override;

private:
	SharedPointer<CBitmap> bitmap;
	SharedPointer<IPlatformBitmapPixelAccess> pixelAccess;
	uint8_t* address {nullptr};
	uint8_t* currentPos {nullptr};
	uint32_t bytesPerRow {0};
	uint32_t maxX {0};
	uint32_t maxY {0};
	uint32_t x {0};
	uint32_t y {0};
};

} // namespace VSTGUI
