// Makes the backend's bitmaps and fonts: blank, decoded from PNG bytes, encoded back to PNG.
#pragma once

#include "vstgui/lib/platform/iplatformbitmap.h"
#include "vstgui/lib/platform/iplatformfont.h"

#include <vector>

namespace VSTGUI {

using PNGBitmapBuffer = std::vector<uint8_t>;

class IPlatformFactory
{
public:
	virtual ~IPlatformFactory () noexcept = default;

	// A transparent bitmap of the given size in pixels (whole numbers, at least 1 each);
	// null for a smaller size or when memory runs out. Scale factor 1.
	virtual PlatformBitmapPtr createBitmap (const CPoint& sizeInPixels) const = 0;
	// Decodes PNG bytes; null when they are not a PNG image. Scale factor 1.
	virtual PlatformBitmapPtr createBitmapFromMemory (const void* ptr, uint32_t memSize) const = 0;
	// Encodes the bitmap's pixels as PNG; empty on failure.
	virtual PNGBitmapBuffer createMemoryPNGRepresentation (const PlatformBitmapPtr& bitmap) const = 0;
	virtual PlatformFontPtr createFont (const UTF8String& name, CCoord size, int32_t style) const = 0;
};

const IPlatformFactory& getPlatformFactory ();

} // namespace VSTGUI
