// The platform factory of the cairo backend.
#include "vstgui/lib/platform/iplatformfactory.h"

#include "vstgui/lib/platform/cairo/cairobitmap.h"
#include "vstgui/lib/platform/cairo/cairofont.h"

#include <cmath>

namespace VSTGUI {
namespace {

class CairoPlatformFactory : public IPlatformFactory
{
public:
	PlatformBitmapPtr createBitmap (const CPoint& sizeInPixels) const override
	{
		// The negated comparisons also reject NaN, and the 1e6 cap keeps the rounded-up value
		// within int range; a size of 10.2 × 3 becomes 11 × 3 pixels.
		if (!(sizeInPixels.x >= 1.) || !(sizeInPixels.y >= 1.) || sizeInPixels.x > 1e6 || sizeInPixels.y > 1e6)
			return nullptr;
		return Cairo::Bitmap::create (static_cast<int> (std::ceil (sizeInPixels.x)),
		                              static_cast<int> (std::ceil (sizeInPixels.y)));
	}

	PlatformBitmapPtr createBitmapFromMemory (const void* ptr, uint32_t memSize) const override
	{
		return Cairo::Bitmap::createFromPNG (ptr, memSize);
	}

	PNGBitmapBuffer createMemoryPNGRepresentation (const PlatformBitmapPtr& bitmap) const override
	{
		// Only this backend's bitmaps can be encoded; any other yields an empty buffer, the same
		// as a failure.
		auto* cairoBitmap = dynamic_cast<Cairo::Bitmap*> (bitmap.get ());
		return cairoBitmap ? cairoBitmap->encodePNG () : PNGBitmapBuffer ();
	}

	PlatformFontPtr createFont (const UTF8String& name, CCoord size, int32_t style) const override
	{
		return Cairo::Font::create (name, size, style);
	}
};

} // namespace

const IPlatformFactory& getPlatformFactory ()
{
	// A function-local static: one factory, built on the first call, shared by all callers.
	static const CairoPlatformFactory factory;
	return factory;
}

} // namespace VSTGUI
