// Cairo image surfaces as bitmaps. Premultiplied pixel access works on the surface's memory;
// straight pixel access converts cairo's native-endian premultiplied ARGB words to RGBA bytes and
// back when released.
#include "vstgui/lib/platform/cairo/cairobitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VSTGUI {
namespace Cairo {
namespace {

// Cairo's own limit for image surfaces.
constexpr int kMaxPixels = 32767;

// Cairo keeps premultiplied ARGB in native-endian 32-bit words.
constexpr IPlatformBitmapPixelAccess::PixelFormat kNativeFormat =
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    IPlatformBitmapPixelAccess::kARGB;
#else
    // On little-endian machines the bytes of each word lie in memory as blue, green, red, alpha.
    IPlatformBitmapPixelAccess::kBGRA;
#endif

// Premultiplied pixels are the surface's own memory: nothing is copied or converted, and a
// writable access only tells cairo, when released, that the pixels changed.
class DirectPixelAccess : public IPlatformBitmapPixelAccess
{
public:
	DirectPixelAccess (SharedPointer<Bitmap> bitmap, bool readOnly)
	: bitmap (std::move (bitmap)), readOnly (readOnly)
	{
		// Flushing first puts pending cairo drawing into memory before the caller reads it.
		cairo_surface_flush (this->bitmap->getSurface ());
	}

	~DirectPixelAccess () noexcept override
	{
		// Writes made through the address are announced to cairo, so it does not keep stale
		// pixels.
		if (!readOnly)
			cairo_surface_mark_dirty (bitmap->getSurface ());
	}

	uint8_t* getAddress () const override { return cairo_image_surface_get_data (bitmap->getSurface ()); }
	uint32_t getBytesPerRow () const override
	{
		return static_cast<uint32_t> (cairo_image_surface_get_stride (bitmap->getSurface ()));
	}
	PixelFormat getPixelFormat () const override { return kNativeFormat; }

private:
	SharedPointer<Bitmap> bitmap;
	bool readOnly;
};

// Straight (not premultiplied) pixels: a converted RGBA copy, written back when released
// unless the access is read-only.
class ConvertedPixelAccess : public IPlatformBitmapPixelAccess
{
public:
	ConvertedPixelAccess (SharedPointer<Bitmap> bitmap, bool readOnly)
	: bitmap (std::move (bitmap)), readOnly (readOnly)
	{
		cairo_surface_t* s = this->bitmap->getSurface ();
		cairo_surface_flush (s);
		width = cairo_image_surface_get_width (s);
		height = cairo_image_surface_get_height (s);
		// The copy packs rows at width * 4 bytes, without the surface's stride padding.
		bytes.resize (static_cast<size_t> (width) * height * 4);
		const unsigned char* data = cairo_image_surface_get_data (s);
		const int stride = cairo_image_surface_get_stride (s);
		for (int y = 0; y < height; ++y)
		{
			const auto* row = reinterpret_cast<const uint32_t*> (data + static_cast<size_t> (y) * stride);
			uint8_t* out = bytes.data () + static_cast<size_t> (y) * width * 4;
			for (int x = 0; x < width; ++x, out += 4)
			{
				// Each word holds alpha in its top byte, then red, green and blue; out is written
				// as R, G, B, A.
				const uint32_t argb = row[x];
				const uint8_t a = argb >> 24;
				out[0] = unpremultiply ((argb >> 16) & 0xff, a);
				out[1] = unpremultiply ((argb >> 8) & 0xff, a);
				out[2] = unpremultiply (argb & 0xff, a);
				out[3] = a;
			}
		}
	}

	~ConvertedPixelAccess () noexcept override
	{
		// A read-only access leaves the surface untouched; otherwise every pixel is premultiplied
		// and packed back into native words.
		if (readOnly)
			return;
		cairo_surface_t* s = bitmap->getSurface ();
		cairo_surface_flush (s);
		unsigned char* data = cairo_image_surface_get_data (s);
		const int stride = cairo_image_surface_get_stride (s);
		for (int y = 0; y < height; ++y)
		{
			auto* row = reinterpret_cast<uint32_t*> (data + static_cast<size_t> (y) * stride);
			const uint8_t* in = bytes.data () + static_cast<size_t> (y) * width * 4;
			for (int x = 0; x < width; ++x, in += 4)
			{
				const uint8_t a = in[3];
				const uint8_t r = premultiply (in[0], a), g = premultiply (in[1], a), b = premultiply (in[2], a);
				row[x] = (uint32_t (a) << 24) | (uint32_t (r) << 16) | (uint32_t (g) << 8) | b;
			}
		}
		cairo_surface_mark_dirty (s);
	}

	uint8_t* getAddress () const override { return const_cast<uint8_t*> (bytes.data ()); }
	uint32_t getBytesPerRow () const override { return static_cast<uint32_t> (width) * 4; }
	PixelFormat getPixelFormat () const override { return kRGBA; }

private:
	// Reverses premultiplication with rounding: colour 64 at alpha 128 gives (64 * 255 + 64) / 128
	// = 128. Alpha 0 yields 0. A colour above its alpha is clamped, e.g. 200 at alpha 100 would
	// give 510 and becomes 255.
	static uint8_t unpremultiply (uint8_t c, uint8_t a)
	{
		if (a == 0)
			return 0;
		const unsigned v = (unsigned (c) * 255 + a / 2) / a;
		return static_cast<uint8_t> (std::min (v, 255u));
	}
	// Rounds to nearest: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
	static uint8_t premultiply (uint8_t c, uint8_t a) { return static_cast<uint8_t> ((unsigned (c) * a + 127) / 255); }

	SharedPointer<Bitmap> bitmap;
	bool readOnly;
	int width {0};
	int height {0};
	std::vector<uint8_t> bytes;
};

struct ReadCursor
{
	const unsigned char* data;
	size_t size;
	size_t pos;
};

cairo_status_t readFromMemory (void* closure, unsigned char* out, unsigned int length)
{
	auto* cursor = static_cast<ReadCursor*> (closure);
	// Compares the remaining bytes against length, so pos + length cannot overflow. A read past
	// the end is reported as an error, and pos never passes size.
	if (cursor->size - cursor->pos < length)
		return CAIRO_STATUS_READ_ERROR;
	std::memcpy (out, cursor->data + cursor->pos, length);
	cursor->pos += length;
	return CAIRO_STATUS_SUCCESS;
}

// Collects the encoded stream and never reports failure.
cairo_status_t appendToVector (void* closure, const unsigned char* data, unsigned int length)
{
	auto* out = static_cast<std::vector<uint8_t>*> (closure);
	out->insert (out->end (), data, data + length);
	return CAIRO_STATUS_SUCCESS;
}

} // namespace

SharedPointer<Bitmap> Bitmap::create (int width, int height)
{
	// Accepts 1 to 32767 pixels per side; a surface cairo fails to create also gives null.
	if (width < 1 || height < 1 || width > kMaxPixels || height > kMaxPixels)
		return nullptr;
	cairo_surface_t* s = cairo_image_surface_create (CAIRO_FORMAT_ARGB32, width, height);
	if (cairo_surface_status (s) != CAIRO_STATUS_SUCCESS)
	{
		cairo_surface_destroy (s);
		return nullptr;
	}
	return owned (new Bitmap (s));
}

SharedPointer<Bitmap> Bitmap::createFromPNG (const void* data, uint32_t size)
{
	static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
	// Checks the PNG signature before cairo sees the data, so other data is refused without
	// decoding.
	if (!data || size < sizeof (kSignature) || std::memcmp (data, kSignature, sizeof (kSignature)) != 0)
		return nullptr;
	ReadCursor cursor {static_cast<const unsigned char*> (data), size, 0};
	cairo_surface_t* s = cairo_image_surface_create_from_png_stream (readFromMemory, &cursor);
	if (cairo_surface_status (s) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width (s) < 1 ||
	    cairo_image_surface_get_height (s) < 1)
	{
		cairo_surface_destroy (s);
		return nullptr;
	}
	// Grey or RGB PNGs decode to other formats; every bitmap here is ARGB32.
	if (cairo_image_surface_get_format (s) != CAIRO_FORMAT_ARGB32)
	{
		// Painting the decoded image onto a fresh ARGB32 bitmap converts it; if that bitmap cannot
		// be made, the result is null.
		auto converted = create (cairo_image_surface_get_width (s), cairo_image_surface_get_height (s));
		if (converted)
		{
			cairo_t* cr = cairo_create (converted->getSurface ());
			cairo_set_source_surface (cr, s, 0., 0.);
			cairo_paint (cr);
			cairo_destroy (cr);
		}
		cairo_surface_destroy (s);
		if (converted)
			converted->changeable = false;
		return converted;
	}
	auto decoded = owned (new Bitmap (s));
	// Decoded bitmaps start as not changeable, which lets getScaledCopy cache a copy until a
	// writable lock.
	decoded->changeable = false;
	return decoded;
}

Bitmap::Bitmap (cairo_surface_t* surface) : surface (surface) {}

Bitmap::~Bitmap () noexcept
{
	// The scaled copy is destroyed along with the surface.
	dropScaledCopy ();
	cairo_surface_destroy (surface);
}

void Bitmap::dropScaledCopy ()
{
	if (scaledCopy)
		cairo_surface_destroy (scaledCopy);
	scaledCopy = nullptr;
	scaledCopyFactor = 0.;
}

cairo_surface_t* Bitmap::getScaledCopy (double factor)
{
	// Only unchangeable bitmaps get a copy. isfinite rejects infinities, and !(factor > 0.) also
	// rejects NaN, zero and negatives.
	if (changeable || !std::isfinite (factor) || !(factor > 0.))
		return nullptr;
	// One copy is cached, for the last factor asked; a different factor replaces it.
	if (scaledCopy && scaledCopyFactor == factor)
		return scaledCopy;
	dropScaledCopy ();
	// Sizes round up: 33 x 33 pixels at 1.5 become 50 x 50, from 49.5 rounded up.
	const double width = std::ceil (cairo_image_surface_get_width (surface) * factor);
	const double height = std::ceil (cairo_image_surface_get_height (surface) * factor);
	constexpr double kMaxCopyBytes = 64. * 1024. * 1024.;
	// Also refused above 64 MiB of pixels: 4096 x 4096 at four bytes per pixel is exactly the
	// limit and passes.
	if (width < 1. || height < 1. || width > kMaxPixels || height > kMaxPixels || width * height * 4. > kMaxCopyBytes)
		return nullptr;
	cairo_surface_t* copy =
	    cairo_image_surface_create (CAIRO_FORMAT_ARGB32, static_cast<int> (width), static_cast<int> (height));
	if (cairo_surface_status (copy) != CAIRO_STATUS_SUCCESS)
	{
		cairo_surface_destroy (copy);
		return nullptr;
	}
	cairo_t* cr = cairo_create (copy);
	cairo_scale (cr, factor, factor);
	cairo_set_source_surface (cr, surface, 0., 0.);
	cairo_pattern_set_filter (cairo_get_source (cr), CAIRO_FILTER_GOOD);
	// SOURCE replaces the copy's pixels, alpha included, instead of blending onto them.
	cairo_set_operator (cr, CAIRO_OPERATOR_SOURCE);
	cairo_paint (cr);
	cairo_destroy (cr);
	cairo_surface_flush (copy);
	scaledCopy = copy;
	scaledCopyFactor = factor;
	return scaledCopy;
}

CPoint Bitmap::getSize () const
{
	// Pixels of the surface, not divided by the scale factor.
	return {double (cairo_image_surface_get_width (surface)), double (cairo_image_surface_get_height (surface))};
}

void Bitmap::setScaleFactor (double factor)
{
	// Non-finite or non-positive factors are ignored, and the previous factor stays.
	if (std::isfinite (factor) && factor > 0.)
		scaleFactor = factor;
}

SharedPointer<IPlatformBitmapPixelAccess> Bitmap::lockPixels (bool alphaPremultiplied, bool readOnly)
{
	if (!readOnly)
	{
		// A writable lock marks the bitmap changeable for good and drops its scaled copy, since
		// its pixels may change afterwards.
		changeable = true;
		dropScaledCopy ();
	}
	if (alphaPremultiplied)
		return owned (new DirectPixelAccess (shared (this), readOnly));
	return owned (new ConvertedPixelAccess (shared (this), readOnly));
}

std::vector<uint8_t> Bitmap::encodePNG () const
{
	std::vector<uint8_t> out;
	cairo_surface_flush (surface);
	if (cairo_surface_write_to_png_stream (surface, appendToVector, &out) != CAIRO_STATUS_SUCCESS)
		out.clear ();
	return out;
}

bool Bitmap::writePNGFile (const char* path) const
{
	if (!path)
		return false;
	cairo_surface_flush (surface);
	return cairo_surface_write_to_png (surface, path) == CAIRO_STATUS_SUCCESS;
}

} // namespace Cairo
} // namespace VSTGUI
