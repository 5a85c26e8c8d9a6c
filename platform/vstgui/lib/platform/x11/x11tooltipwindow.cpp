// The X11 tooltip window, drawn with cairo.
#include "vstgui/lib/platform/x11/x11tooltipwindow.h"

#include <X11/extensions/shape.h>
#include <cairo/cairo-xlib.h>
#include <cairo/cairo.h>
#include <algorithm>
#include <cmath>

namespace VSTGUI {
namespace X11 {

namespace {

constexpr double kFontSize = 12.;
constexpr int kPadding = 4;

void setTooltipFont (cairo_t* cr)
{
	cairo_select_font_face (cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
	cairo_set_font_size (cr, kFontSize);
}

// Input regions came with version 1.1 of the SHAPE extension; older servers refuse them.
bool serverTakesInputRegions (Display* display)
{
	int eventBase = 0, errorBase = 0, major = 0, minor = 0;
	return XShapeQueryExtension (display, &eventBase, &errorBase) && XShapeQueryVersion (display, &major, &minor) &&
	       (major > 1 || (major == 1 && minor >= 1));
}

// The top-left corner of a window of outer size (border included) w x h for an area, on a screen
// of screenW x screenH pixels.
CPoint placement (const CRect& area, int w, int h, int screenW, int screenH)
{
	const double lastX = static_cast<double> (screenW - w);
	const double lastY = static_cast<double> (screenH - h);
	// Cut by the right edge: moved left, as far as the left edge allows.
	const double x = std::max (0., std::min (std::floor (area.left), lastX));
	double y = std::floor (area.bottom);
	if (y > lastY)
	{
		// No room below: above the area, or, with no room there either, as low as the screen
		// allows (over the area rather than cut).
		const double above = std::ceil (area.top) - h;
		y = above >= 0. ? above : lastY;
	}
	return CPoint (x, std::max (0., y));
}

} // namespace

std::vector<std::string> TooltipWindow::splitLines (const std::string& text)
{
	// cairo draws a line break as a missing glyph, so each line is drawn on its own. Carriage
	// returns (Windows line ends in help texts) go; a final break adds no empty line.
	std::vector<std::string> lines (1);
	for (char c : text)
	{
		if (c == '\n')
			lines.emplace_back ();
		else if (c != '\r')
			lines.back () += c;
	}
	if (lines.size () > 1 && lines.back ().empty ())
		lines.pop_back ();
	return lines;
}

void TooltipWindow::show (int x, int y, const std::string& newText)
{
	show (CRect (x, y, x, y), newText);
}

void TooltipWindow::show (const CRect& area, const std::string& newText)
{
	hide ();
	lines = splitLines (newText);
	// Measure on a scratch surface: the widest line, and one font height per line.
	cairo_surface_t* scratch = cairo_image_surface_create (CAIRO_FORMAT_ARGB32, 1, 1);
	cairo_t* cr = cairo_create (scratch);
	setTooltipFont (cr);
	double widest = 0.;
	for (const auto& line : lines)
	{
		cairo_text_extents_t extents;
		cairo_text_extents (cr, line.c_str (), &extents);
		widest = std::max (widest, extents.x_advance);
	}
	cairo_font_extents_t fontExtents;
	cairo_font_extents (cr, &fontExtents);
	cairo_destroy (cr);
	cairo_surface_destroy (scratch);
	width = static_cast<int> (std::ceil (widest)) + 2 * kPadding;
	height = static_cast<int> (std::ceil (fontExtents.height * static_cast<double> (lines.size ()))) + 2 * kPadding;

	const int screen = DefaultScreen (display);
	const CPoint place = placement (area, width + 2 * kBorder, height + 2 * kBorder, DisplayWidth (display, screen),
	                                DisplayHeight (display, screen));
	XSetWindowAttributes attributes {};
	attributes.override_redirect = True;
	attributes.background_pixel = 0xFFFFE1;
	attributes.border_pixel = 0x000000;
	attributes.event_mask = ExposureMask;
	window = XCreateWindow (display, RootWindow (display, screen), static_cast<int> (place.x),
	                        static_cast<int> (place.y), static_cast<unsigned> (width),
	                        static_cast<unsigned> (height), kBorder, CopyFromParent, InputOutput, CopyFromParent,
	                        CWOverrideRedirect | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
	// The tooltip sits near the pointer, often over the next control the user goes for: with an
	// empty input region the pointer passes through it, so a press there reaches the window
	// beneath instead of being lost on the tooltip.
	if (serverTakesInputRegions (display))
		XShapeCombineRectangles (display, window, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
	XMapRaised (display, window);
	redraw ();
	XSync (display, False);
}

void TooltipWindow::redraw ()
{
	if (!window)
		return;
	// The text is drawn on an image, which then goes to the window: text drawn on the window's
	// own surface makes cairo keep the glyphs for the display, and that keeps cairo's state for
	// the display alive after the display has closed (each editor that showed a tooltip would
	// leave it behind).
	cairo_surface_t* image = cairo_image_surface_create (CAIRO_FORMAT_RGB24, width, height);
	cairo_t* cr = cairo_create (image);
	cairo_set_source_rgb (cr, 1., 1., 225. / 255.);
	cairo_paint (cr);
	setTooltipFont (cr);
	cairo_font_extents_t fontExtents;
	cairo_font_extents (cr, &fontExtents);
	cairo_set_source_rgb (cr, 0., 0., 0.);
	double baseline = kPadding + fontExtents.ascent;
	for (const auto& line : lines)
	{
		cairo_move_to (cr, kPadding, baseline);
		cairo_show_text (cr, line.c_str ());
		baseline += fontExtents.height;
	}
	cairo_destroy (cr);

	const int screen = DefaultScreen (display);
	cairo_surface_t* surface = cairo_xlib_surface_create (display, window, DefaultVisual (display, screen), width, height);
	cr = cairo_create (surface);
	cairo_set_source_surface (cr, image, 0., 0.);
	cairo_paint (cr);
	cairo_destroy (cr);
	cairo_surface_flush (surface);
	cairo_surface_destroy (surface);
	cairo_surface_destroy (image);
}

void TooltipWindow::hide ()
{
	if (!window)
		return;
	XDestroyWindow (display, window);
	XFlush (display);
	window = 0;
}

} // namespace X11
} // namespace VSTGUI
