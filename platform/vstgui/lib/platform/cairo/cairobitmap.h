// A bitmap's pixels as a cairo image surface (32-bit premultiplied ARGB).
#pragma once

#include "vstgui/lib/platform/iplatformbitmap.h"

#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace VSTGUI {
namespace Cairo {

class Bitmap : public IPlatformBitmap
{
public:
	// A transparent bitmap; null when the size is below 1 pixel, too large, or memory runs out.
	static SharedPointer<Bitmap> create (int width, int height);
	// Decodes PNG bytes; null when they are no PNG image.
	static SharedPointer<Bitmap> createFromPNG (const void* data, uint32_t size);

	CPoint getSize () const override;
	double getScaleFactor () const override { return scaleFactor; }
	void setScaleFactor (double factor) override;
	SharedPointer<IPlatformBitmapPixelAccess> lockPixels (bool alphaPremultiplied, bool readOnly = false) override;

	// The PNG encoding of the pixels; empty on failure.
	std::vector<uint8_t> encodePNG () const;
	bool writePNGFile (const char* path) const;

	cairo_surface_t* getSurface () const { return surface; }

private:
	explicit Bitmap (cairo_surface_t* surface);
	~Bitmap () noexcept override;

	cairo_surface_t* surface;
	double scaleFactor {1.};
};

} // namespace Cairo
} // namespace VSTGUI
