// Making cairo draw contexts: over a caller's surface, or over a new image for offscreen use.
#include "vstgui/lib/platform/cairo/cairocontext.h"

#include "vstgui/lib/platform/cairo/cairobitmap.h"
#include "vstgui/lib/platform/cairo/cairodrawcontext.h"

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace VSTGUI {
namespace Cairo {

// Rejects a null surface, a surface already in an error state, and a scale that is zero, negative,
// NaN or infinite. The `!(x > 0.)` form also catches NaN, which `x <= 0.` would let through.
SharedPointer<CDrawContext> createDrawContext (cairo_surface_t* surface, const CRect& surfaceRect, double scaleFactor)
{
	if (!surface || cairo_surface_status (surface) != CAIRO_STATUS_SUCCESS || !(scaleFactor > 0.) ||
	    !std::isfinite (scaleFactor))
		return nullptr;
	CRect rect (surfaceRect);
	// Normalizing swaps reversed edges, so a rect given right to left still gets a positive size.
	rect.normalize ();
	return owned<CDrawContext> (new DrawContext (surface, rect, scaleFactor, nullptr));
}

SharedPointer<COffscreenContext> createOffscreenContext (CCoord width, CCoord height, double scaleFactor)
{
	// The product test rejects an infinite or NaN input in a single check. For example, width 100
	// at scale 1e308 overflows to infinity and is refused.
	if (!(width >= 1.) || !(height >= 1.) || !(scaleFactor >= 0.01) || !std::isfinite (width * height * scaleFactor))
		return nullptr;
	// A hair's tolerance so that 100 points at scale 2 make 200 pixels, not 201.
	const double pixelWidth = std::ceil (width * scaleFactor - 1e-6);
	const double pixelHeight = std::ceil (height * scaleFactor - 1e-6);
	// Sizes above 32767 pixels are refused before the int casts, so the casts cannot overflow.
	if (pixelWidth > 32767. || pixelHeight > 32767.)
		return nullptr;
	auto image = Bitmap::create (static_cast<int> (pixelWidth), static_cast<int> (pixelHeight));
	if (!image)
		return nullptr;
	image->setScaleFactor (scaleFactor);
	// The context gets the CBitmap that wraps its own surface, so drawing into the context changes
	// that bitmap's pixels.
	auto bitmap = makeOwned<CBitmap> (PlatformBitmapPtr (image));
	return owned<COffscreenContext> (
	    new DrawContext (image->getSurface (), CRect (0., 0., width, height), scaleFactor, bitmap.get ()));
}

bool writePNGFile (CBitmap* bitmap, const std::string& path)
{
	if (!bitmap)
		return false;
	// Only a bitmap backed by this cairo Bitmap can be written; any other platform bitmap gives
	// false.
	auto* image = dynamic_cast<Bitmap*> (bitmap->getPlatformBitmap ().get ());
	return image && image->writePNGFile (path.c_str ());
}

SharedPointer<CBitmap> readPNGFile (const std::string& path, double scaleFactor)
{
	if (!(scaleFactor > 0.) || !std::isfinite (scaleFactor))
		return nullptr;
	std::ifstream file (path, std::ios::binary);
	if (!file)
		return nullptr;
	const std::vector<char> bytes ((std::istreambuf_iterator<char> (file)), std::istreambuf_iterator<char> ());
	// createFromPNG takes a uint32_t size, so a larger file is refused rather than passed
	// truncated.
	if (bytes.size () > UINT32_MAX)
		return nullptr;
	auto image = Bitmap::createFromPNG (bytes.data (), static_cast<uint32_t> (bytes.size ()));
	if (!image)
		return nullptr;
	image->setScaleFactor (scaleFactor);
	return makeOwned<CBitmap> (PlatformBitmapPtr (image));
}

} // namespace Cairo
} // namespace VSTGUI
