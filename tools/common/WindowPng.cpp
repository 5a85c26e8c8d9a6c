// What an X window shows, written to a PNG file.
#include "tools/common/WindowPng.h"

#include <X11/Xutil.h>
#include <cairo.h>

#include <cstdint>

namespace zemtools {

namespace {
// Xlib's default answer to an error ends the process; while the picture is read, an error (a
// window partly off the screen) is only noted.
bool xErrorSeen = false;
// Returning leaves the process running; the flag tells writeWindowPng that the read failed.
int noteXError (Display*, XErrorEvent*)
{
	xErrorSeen = true;
	return 0;
}
} // namespace

bool writeWindowPng (Display* display, Window window, int width, int height, const std::string& path, std::string& error)
{
	// Sends and answers earlier requests first, so their errors reach the previous handler and not
	// noteXError.
	XSync (display, False);
	xErrorSeen = false;
	XErrorHandler previousHandler = XSetErrorHandler (&noteXError);
	XImage* image = XGetImage (display, window, 0, 0, static_cast<unsigned> (width), static_cast<unsigned> (height), AllPlanes,
	                           ZPixmap);
	// Makes sure any error from XGetImage arrives while noteXError is still installed.
	XSync (display, False);
	XSetErrorHandler (previousHandler);
	if (!image || xErrorSeen)
	{
		if (image)
			XDestroyImage (image);
		error = "the window's picture could not be read (is the whole window on the screen?)";
		return false;
	}
	// Shifting by mask bits needs a true-colour visual; a mask of 0 would leave no bits to shift.
	if (image->red_mask == 0 || image->green_mask == 0 || image->blue_mask == 0)
	{
		XDestroyImage (image);
		error = "the display has no true-colour visual";
		return false;
	}
	cairo_surface_t* surface = cairo_image_surface_create (CAIRO_FORMAT_RGB24, width, height);
	unsigned char* pixels = cairo_image_surface_get_data (surface);
	const int stride = cairo_image_surface_get_stride (surface);
	// Cairo needs a flush before its pixels are written directly and mark_dirty afterwards.
	cairo_surface_flush (surface);
	for (int y = 0; y < height; ++y)
	{
		auto* row = reinterpret_cast<uint32_t*> (pixels + static_cast<size_t> (y) * static_cast<size_t> (stride));
		for (int x = 0; x < width; ++x)
		{
			const unsigned long pixel = XGetPixel (image, x, y);
			// Each channel is masked and shifted down by its mask's trailing zeros: red_mask
			// 0xff0000 gives a shift of 16 and a red value of 0..255.
			const uint32_t red = static_cast<uint32_t> ((pixel & image->red_mask) >> __builtin_ctzl (image->red_mask));
			const uint32_t green = static_cast<uint32_t> ((pixel & image->green_mask) >> __builtin_ctzl (image->green_mask));
			const uint32_t blue = static_cast<uint32_t> ((pixel & image->blue_mask) >> __builtin_ctzl (image->blue_mask));
			// RGB24 ignores the top byte; the byte order matches cairo's native 32-bit words.
			row[x] = 0xff000000u | (red << 16) | (green << 8) | blue;
		}
	}
	cairo_surface_mark_dirty (surface);
	XDestroyImage (image);
	// The surface is destroyed whether or not the PNG was written.
	const cairo_status_t status = cairo_surface_write_to_png (surface, path.c_str ());
	cairo_surface_destroy (surface);
	if (status != CAIRO_STATUS_SUCCESS)
	{
		error = "cannot write " + path + ": " + cairo_status_to_string (status);
		return false;
	}
	return true;
}

} // namespace zemtools
