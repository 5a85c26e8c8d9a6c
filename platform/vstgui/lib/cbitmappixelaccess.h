// A cursor over a bitmap's device pixels: position, step with row wrap, read and write a
// pixel as RGBA (premultiplied or not, as asked). Premultiplied cursors work on the bitmap's own
// memory, so a change shows at once; straight cursors work on a converted copy whose changes
// reach the bitmap when the last reference to the cursor is released. A read-only cursor never
// changes the bitmap and costs no write-back. For passes over the whole bitmap the memory is
// open too: getAddress, getBytesPerRow and the byte order getPixelFormat names.
#pragma once

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/ccolor.h"

namespace VSTGUI {

class CBitmapPixelAccess : public CBaseObject
{
public:
	using PixelFormat = IPlatformBitmapPixelAccess::PixelFormat;

	// Null when the bitmap is null or has no pixels.
	static SharedPointer<CBitmapPixelAccess> create (CBitmap* bitmap, bool alphaPremultiplied = true,
	                                                 bool readOnly = false);

	// Next pixel, wrapping to the first of the next row; false (unmoved) at the last pixel.
	bool operator++ ();
	// Previous pixel, wrapping to the last of the previous row; false (unmoved) at the first.
	bool operator-- ();
	// False (unmoved) when x or y lies beyond the last column or row.
	bool setPosition (uint32_t x, uint32_t y);

	void getColor (CColor& c) const;
	// Ignored by a read-only cursor. A premultiplied colour brighter than its alpha is cut to it.
	void setColor (const CColor& c);

	uint32_t getX () const { return x; }
	uint32_t getY () const { return y; }
	uint32_t getBitmapWidth () const { return maxX + 1; }
	uint32_t getBitmapHeight () const { return maxY + 1; }

	// Row 0 of the pixels; rows are getBytesPerRow apart, four bytes a pixel in the order
	// getPixelFormat names. Not to be written through a read-only cursor.
	uint8_t* getAddress () const { return address; }
	uint32_t getBytesPerRow () const { return bytesPerRow; }
	PixelFormat getPixelFormat () const { return pixelAccess->getPixelFormat (); }
	bool isReadOnly () const { return readOnly; }
	bool isAlphaPremultiplied () const { return premultiplied; }

protected:
	CBitmapPixelAccess (CBitmap* bitmap, SharedPointer<IPlatformBitmapPixelAccess> pixelAccess, bool premultiplied,
	                    bool readOnly);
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
	// Where red, green, blue and alpha sit within a pixel's four bytes.
	uint8_t redAt {0};
	uint8_t greenAt {1};
	uint8_t blueAt {2};
	uint8_t alphaAt {3};
	bool premultiplied {true};
	bool readOnly {false};
};

} // namespace VSTGUI
