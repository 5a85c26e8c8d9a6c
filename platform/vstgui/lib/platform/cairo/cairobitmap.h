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

	// The pixels scaled by factor (device pixels per bitmap pixel) with a good filter, so a
	// bitmap drawn at one zoom again and again (a panel's background) is resampled once. Kept
	// for the last factor asked for. Only for a bitmap decoded from PNG whose pixels were never
	// locked for writing; null for others, for a factor that is not finite and above 0, or for
	// a copy above 64 MiB.
	cairo_surface_t* getScaledCopy (double factor);

private:
	explicit Bitmap (cairo_surface_t* surface);
	~Bitmap () noexcept override;
	void dropScaledCopy ();

	cairo_surface_t* surface;
	double scaleFactor {1.};
	// The pixels can change (drawn into, locked for writing): no scaled copy is kept.
	bool changeable {true};
	cairo_surface_t* scaledCopy {nullptr};
	double scaledCopyFactor {0.};
};

} // namespace Cairo
} // namespace VSTGUI
