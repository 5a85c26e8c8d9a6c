// Drawing on cairo. Coordinates are points; the base matrix scales them to device pixels, the
// kit's current transform is concatenated on top, and the clip (kept in surface points) is
// applied under the transform. Line widths are in user space, so a zoom transform scales them.
#include "vstgui/lib/platform/cairo/cairodrawcontext.h"

#include "vstgui/lib/cgradient.h"
#include "vstgui/lib/cgraphicspath.h"
#include "vstgui/lib/platform/cairo/cairobitmap.h"
#include "vstgui/lib/platform/cairo/cairofont.h"
#include "vstgui/lib/platform/cairo/cairoutf8.h"
#include "vstgui/lib/platform/cairo/cairopath.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace VSTGUI {
namespace Cairo {
namespace {

// The degrees-to-radians factor: 90 * kDegrees is π/2.
constexpr double kDegrees = M_PI / 180.;

// Cairo puts a context into a sticky error state on a non-invertible matrix, so a zero or
// non-finite determinant (a zero scale, for example) or a non-finite offset is refused before it
// reaches cairo.
bool isUsable (const CGraphicsTransform& t)
{
	const double det = t.determinant ();
	return std::isfinite (det) && det != 0. && std::isfinite (t.dx) && std::isfinite (t.dy);
}

cairo_matrix_t toCairo (const CGraphicsTransform& t)
{
	cairo_matrix_t m;
	// Cairo's order is xx, yx, xy, yy, x0, y0, so the result maps x' = m11·x + m12·y + dx and y' =
	// m21·x + m22·y + dy.
	cairo_matrix_init (&m, t.m11, t.m21, t.m12, t.m22, t.dx, t.dy);
	return m;
}

} // namespace

// The surface gets an extra reference here, which the destructor releases. This lets end ()
// recreate cr from the same surface at any time.
DrawContext::DrawContext (cairo_surface_t* surface, const CRect& surfaceRect, double scaleFactor, CBitmap* bitmap)
: COffscreenContext (surfaceRect, scaleFactor, bitmap), surface (cairo_surface_reference (surface)), cr (cairo_create (surface))
{
}

DrawContext::~DrawContext () noexcept
{
	cairo_destroy (cr);
	cairo_surface_destroy (surface);
}

bool DrawContext::begin ()
{
	const auto& t = getCurrentTransform ();
	const auto& state = getCurrentState ();
	if (!isUsable (t) || state.clipRect.isEmpty ())
		return false;
	// Paired with cairo_restore in end (). Every change made below, and by the drawing operation
	// itself (matrix, clip, operator, dash, source), is undone before the next operation.
	cairo_save (cr);
	// Starting from identity makes each operation's matrix independent of the one before it.
	cairo_identity_matrix (cr);
	cairo_scale (cr, getScaleFactor (), getScaleFactor ());
	const CRect& clip = state.clipRect;
	// The clip is set before the kit transform, so it stays in surface points. At scale 2, a clip
	// of (0, 0, 50, 50) covers device pixels 0 to 99.
	cairo_rectangle (cr, clip.left, clip.top, clip.getWidth (), clip.getHeight ());
	cairo_clip (cr);
	const cairo_matrix_t m = toCairo (t);
	cairo_transform (cr, &m);
	cairo_set_antialias (cr, state.drawMode.antiAliasing () ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
	// Discards any path left over, so the operation starts with an empty path.
	cairo_new_path (cr);
	return true;
}

void DrawContext::end ()
{
	cairo_restore (cr);
	// Cairo errors are sticky: a context in error draws nothing ever again. Start afresh.
	if (cairo_status (cr) != CAIRO_STATUS_SUCCESS)
	{
		cairo_destroy (cr);
		// The new cr starts from cairo's defaults; begin () sets up everything a drawing needs
		// anyway.
		cr = cairo_create (surface);
	}
}

bool DrawContext::applyTransformation (const CGraphicsTransform* transformation)
{
	// A null or identity transform needs no change and counts as success.
	if (!transformation || transformation->isInvariant ())
		return true;
	// False makes the caller skip drawing. The caller still calls end (), because begin () has
	// already saved the state.
	if (!isUsable (*transformation))
		return false;
	const cairo_matrix_t m = toCairo (*transformation);
	cairo_transform (cr, &m);
	return true;
}

void DrawContext::setSourceColor (const CColor& color)
{
	// The global alpha multiplies the colour's own alpha. A colour at 0.5 under a global alpha of
	// 0.5 draws at 0.25.
	cairo_set_source_rgba (cr, color.normRed (), color.normGreen (), color.normBlue (),
	                       color.normAlpha () * getGlobalAlpha ());
}

void DrawContext::applyStroke ()
{
	const auto& state = getCurrentState ();
	const CCoord width = state.frameWidth;
	cairo_set_line_width (cr, width);
	switch (state.lineStyle.getLineCap ())
	{
		case CLineStyle::kLineCapRound: cairo_set_line_cap (cr, CAIRO_LINE_CAP_ROUND); break;
		case CLineStyle::kLineCapSquare: cairo_set_line_cap (cr, CAIRO_LINE_CAP_SQUARE); break;
		default: cairo_set_line_cap (cr, CAIRO_LINE_CAP_BUTT); break;
	}
	switch (state.lineStyle.getLineJoin ())
	{
		case CLineStyle::kLineJoinRound: cairo_set_line_join (cr, CAIRO_LINE_JOIN_ROUND); break;
		case CLineStyle::kLineJoinBevel: cairo_set_line_join (cr, CAIRO_LINE_JOIN_BEVEL); break;
		default: cairo_set_line_join (cr, CAIRO_LINE_JOIN_MITER); break;
	}
	// Dash lengths count in line widths. A pattern cairo would refuse (negative or all zero)
	// draws solid.
	const auto& lengths = state.lineStyle.getDashLengths ();
	std::vector<double> dashes;
	double sum = 0.;
	// An empty pattern or a zero line width makes the line draw solid.
	bool valid = !lengths.empty () && width > 0.;
	for (double length : lengths)
	{
		if (!(length >= 0.) || !std::isfinite (length))
			valid = false;
		// With lengths {2, 1} at width 3, the dashes are 6 on and 3 off. The phase is scaled by
		// the width in the same way.
		dashes.push_back (length * width);
		sum += length;
	}
	if (valid && sum > 0. && std::isfinite (state.lineStyle.getDashPhase ()))
		cairo_set_dash (cr, dashes.data (), static_cast<int> (dashes.size ()), state.lineStyle.getDashPhase () * width);
	else
		cairo_set_dash (cr, nullptr, 0, 0.);
	// The frame colour is set last, so a stroke that follows a fill uses the frame colour, not the
	// fill colour.
	setSourceColor (state.frameColor);
}

bool DrawContext::oddDeviceLineWidth () const
{
	double dx = getCurrentState ().frameWidth, dy = 0.;
	// Measuring the width as a device distance covers the scale factor and zoom. A width of 1 at
	// scale 2 gives 2 pixels (even); a width of 1.5 at scale 1 rounds to 2.
	cairo_user_to_device_distance (cr, &dx, &dy);
	const long pixels = std::lround (std::hypot (dx, dy));
	return pixels % 2 == 1;
}

// In integral mode a coordinate lands on a pixel edge, or on a pixel centre where an odd
// line width must cover whole pixels.
CPoint DrawContext::alignToPixels (const CPoint& p, bool centre) const
{
	// The point is rounded in device space and mapped back. At scale 2, x = 10.3 becomes 20.6,
	// which rounds to 21 and maps back to 10.5. With centre, it becomes 20.5 and maps back to
	// 10.25.
	double x = p.x, y = p.y;
	cairo_user_to_device (cr, &x, &y);
	if (centre)
	{
		x = std::floor (x) + 0.5;
		y = std::floor (y) + 0.5;
	}
	else
	{
		x = std::round (x);
		y = std::round (y);
	}
	cairo_device_to_user (cr, &x, &y);
	return {x, y};
}

void DrawContext::rectPath (const CRect& rect, bool stroke)
{
	CRect r (rect);
	r.normalize ();
	if (getDrawMode ().integralMode ())
	{
		if (stroke && oddDeviceLineWidth ())
		{
			// A one-pixel frame of (0, 0, 10, 10) covers pixels 0 to 9: the rectangle's own pixels.
			CPoint tl = alignToPixels (r.getTopLeft (), false);
			CPoint br = alignToPixels (r.getBottomRight (), false);
			// The edges are moved in device space, so the half pixel is a device pixel at any
			// scale or zoom.
			double x1 = tl.x, y1 = tl.y, x2 = br.x, y2 = br.y;
			cairo_user_to_device (cr, &x1, &y1);
			cairo_user_to_device (cr, &x2, &y2);
			// Both edges move half a pixel inwards.
			auto inwards = [] (double& low, double& high) {
				// Under a transform that flips an axis, the device order of the edges is reversed,
				// so the step changes sign and still points inwards.
				const double step = low <= high ? 0.5 : -0.5;
				low += step;
				high -= step;
			};
			inwards (x1, x2);
			inwards (y1, y2);
			cairo_device_to_user (cr, &x1, &y1);
			cairo_device_to_user (cr, &x2, &y2);
			r (x1, y1, x2, y2);
		}
		else
		{
			r.setTopLeft (alignToPixels (r.getTopLeft (), false));
			r.setBottomRight (alignToPixels (r.getBottomRight (), false));
		}
	}
	cairo_rectangle (cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void DrawContext::finishShape (CDrawStyle style)
{
	// kDrawFilledAndStroked keeps the path with fill_preserve so the same path can be stroked. Any
	// other style discards the path so it does not leak into the next operation.
	switch (style)
	{
		case kDrawFilled:
			setSourceColor (getFillColor ());
			cairo_fill (cr);
			break;
		case kDrawFilledAndStroked:
			setSourceColor (getFillColor ());
			cairo_fill_preserve (cr);
			applyStroke ();
			cairo_stroke (cr);
			break;
		case kDrawStroked:
			applyStroke ();
			cairo_stroke (cr);
			break;
		default: cairo_new_path (cr); break;
	}
}

static bool isDrawStyle (CDrawStyle style)
{
	// Callers check this before begin (), so an unknown style costs no set-up and draws nothing.
	return style == kDrawStroked || style == kDrawFilled || style == kDrawFilledAndStroked;
}

void DrawContext::drawLine (const LinePair& line)
{
	if (!begin ())
		return;
	CPoint a = line.first, b = line.second;
	if (getDrawMode ().integralMode ())
	{
		// Example: a line from (0, 5) to (10, 5) at width 1 and scale 1 is horizontal. Its y
		// becomes 5.5 and its x ends stay at 0 and 10, so it fills pixel row 5 exactly.
		const bool odd = oddDeviceLineWidth ();
		CPoint da = a, db = b;
		cairo_user_to_device (cr, &da.x, &da.y);
		cairo_user_to_device (cr, &db.x, &db.y);
		// Along a horizontal or vertical line the ends stay on pixel edges; across it the
		// line is centred on pixels when its width is odd.
		const bool horizontal = std::fabs (da.y - db.y) < 1e-9;
		const bool vertical = std::fabs (da.x - db.x) < 1e-9;
		auto alignCoord = [&] (double v, bool centre) { return centre ? std::floor (v) + 0.5 : std::round (v); };
		da.x = alignCoord (da.x, odd && !horizontal);
		db.x = alignCoord (db.x, odd && !horizontal);
		da.y = alignCoord (da.y, odd && !vertical);
		db.y = alignCoord (db.y, odd && !vertical);
		cairo_device_to_user (cr, &da.x, &da.y);
		cairo_device_to_user (cr, &db.x, &db.y);
		a = da;
		b = db;
	}
	cairo_move_to (cr, a.x, a.y);
	cairo_line_to (cr, b.x, b.y);
	applyStroke ();
	cairo_stroke (cr);
	end ();
}

void DrawContext::drawPolygon (const PointList& points, const CDrawStyle drawStyle)
{
	if (points.empty () || !isDrawStyle (drawStyle) || !begin ())
		return;
	cairo_move_to (cr, points.front ().x, points.front ().y);
	for (size_t i = 1; i < points.size (); ++i)
		cairo_line_to (cr, points[i].x, points[i].y);
	finishShape (drawStyle);
	end ();
}

void DrawContext::drawRect (const CRect& rect, const CDrawStyle drawStyle)
{
	if (!isDrawStyle (drawStyle) || !begin ())
		return;
	// The fill aligns its edges to pixel edges, while an odd-width stroke is pulled half a pixel
	// inwards. One shared path cannot serve both, so the rectangle is built twice.
	if (drawStyle == kDrawFilledAndStroked)
	{
		rectPath (rect, false);
		finishShape (kDrawFilled);
		rectPath (rect, true);
		finishShape (kDrawStroked);
	}
	else
	{
		rectPath (rect, drawStyle == kDrawStroked);
		finishShape (drawStyle);
	}
	end ();
}

void DrawContext::drawArc (const CRect& rect, const float startAngle1, const float endAngle2, const CDrawStyle drawStyle)
{
	CRect r (rect);
	r.normalize ();
	// A zero width or height would make the cairo_scale below singular and put the context into an
	// error state, so such rects are refused first.
	if (!isDrawStyle (drawStyle) || r.getWidth () <= 0. || r.getHeight () <= 0. || !begin ())
		return;
	const CPoint c = r.getCenter ();
	// A filled arc starts at the centre, so closing the path makes a pie slice. A stroked arc is
	// only the curve.
	if (drawStyle != kDrawStroked)
		cairo_move_to (cr, c.x, c.y);
	// Cairo keeps path points in device space. Restoring the matrix before the stroke means the
	// ellipse's radii scale the shape but not the line width.
	cairo_save (cr);
	cairo_translate (cr, c.x, c.y);
	cairo_scale (cr, r.getWidth () / 2., r.getHeight () / 2.);
	// Cairo's angles grow from +x towards +y, which is clockwise on a y-down screen.
	cairo_arc (cr, 0., 0., 1., startAngle1 * kDegrees, endAngle2 * kDegrees);
	cairo_restore (cr);
	if (drawStyle != kDrawStroked)
		cairo_close_path (cr);
	finishShape (drawStyle);
	end ();
}

void DrawContext::drawEllipse (const CRect& rect, const CDrawStyle drawStyle)
{
	CRect r (rect);
	r.normalize ();
	if (!isDrawStyle (drawStyle) || r.getWidth () <= 0. || r.getHeight () <= 0. || !begin ())
		return;
	const CPoint c = r.getCenter ();
	cairo_save (cr);
	cairo_translate (cr, c.x, c.y);
	cairo_scale (cr, r.getWidth () / 2., r.getHeight () / 2.);
	// A new sub-path keeps the arc from being joined by a line to any current point.
	cairo_new_sub_path (cr);
	cairo_arc (cr, 0., 0., 1., 0., 2. * M_PI);
	cairo_close_path (cr);
	cairo_restore (cr);
	finishShape (drawStyle);
	end ();
}

// A point is a filled square one point wide centred on it, drawn as drawRect would fill it
// (corners on whole device pixels in integral mode, partial coverage when anti-aliased). The
// goniometer draws a thousand points a frame, so on image surfaces under a transform without
// rotation the square is blended here, without the general set-up; the fill colour is kept.
void DrawContext::drawPoint (const CPoint& point, const CColor& color)
{
	const auto& t = getCurrentTransform ();
	if (!isUsable (t) || !std::isfinite (point.x) || !std::isfinite (point.y))
		return;
	// The fast path writes pixel memory directly, so it requires an ARGB32 image surface. Other
	// surfaces, rotation and shear go through drawRect.
	const bool imageSurface = cairo_surface_get_type (surface) == CAIRO_SURFACE_TYPE_IMAGE &&
	                          cairo_image_surface_get_format (surface) == CAIRO_FORMAT_ARGB32;
	if (!imageSurface || t.m12 != 0. || t.m21 != 0.)
	{
		const CColor fill = getFillColor ();
		// drawRect fills with the fill colour, so that colour is swapped for the point's colour
		// and then restored.
		setFillColor (color);
		drawRect (CRect (point.x - 0.5, point.y - 0.5, point.x + 0.5, point.y + 0.5), kDrawFilled);
		setFillColor (fill);
		return;
	}
	const double scale = getScaleFactor ();
	// Example: the point (10, 10) at scale 2 with identity gives corners (9.5, 9.5) and (10.5,
	// 10.5). These become device edges 19 and 21, so pixels 19 and 20 on each axis are covered
	// fully.
	CPoint a = t.transform (CPoint (point.x - 0.5, point.y - 0.5));
	CPoint b = t.transform (CPoint (point.x + 0.5, point.y + 0.5));
	double left = std::min (a.x, b.x) * scale, right = std::max (a.x, b.x) * scale;
	double top = std::min (a.y, b.y) * scale, bottom = std::max (a.y, b.y) * scale;
	const CDrawMode mode = getDrawMode ();
	if (mode.integralMode ())
	{
		left = std::round (left);
		right = std::round (right);
		top = std::round (top);
		bottom = std::round (bottom);
	}
	const CRect& clip = getCurrentState ().clipRect;
	// The square is cut to the clip, converted to device pixels, and to the surface bounds. This
	// keeps every write inside the pixel buffer.
	left = std::max ({left, clip.left * scale, 0.});
	top = std::max ({top, clip.top * scale, 0.});
	right = std::min ({right, clip.right * scale, double (cairo_image_surface_get_width (surface))});
	bottom = std::min ({bottom, clip.bottom * scale, double (cairo_image_surface_get_height (surface))});
	if (!(left < right && top < bottom))
		return;
	// Flush makes cairo finish pending drawing before the memory is touched. The dirty mark below
	// tells cairo the pixels changed outside its knowledge.
	cairo_surface_flush (surface);
	const int x0 = static_cast<int> (std::floor (left)), x1 = static_cast<int> (std::ceil (right));
	const int y0 = static_cast<int> (std::floor (top)), y1 = static_cast<int> (std::ceil (bottom));
	const bool antiAliased = mode.antiAliasing ();
	for (int y = y0; y < y1; ++y)
	{
		for (int x = x0; x < x1; ++x)
		{
			double coverage;
			// The coverage is the overlap area of the square and the pixel. Edges 19.25 to 20.25
			// give pixel 19 a coverage of 0.75 and pixel 20 a coverage of 0.25.
			if (antiAliased)
				coverage = (std::min (right, x + 1.) - std::max (left, double (x))) *
				           (std::min (bottom, y + 1.) - std::max (top, double (y)));
			else
				coverage = (x + 0.5 >= left && x + 0.5 < right && y + 0.5 >= top && y + 0.5 < bottom) ? 1. : 0.;
			if (coverage > 0.)
				blendPixel (x, y, color, coverage);
		}
	}
	cairo_surface_mark_dirty_rectangle (surface, x0, y0, x1 - x0, y1 - y0);
}

// Source over destination on one premultiplied ARGB pixel of the image surface, as cairo's own
// fill would do it; coverage (0..1) is the share of the pixel the shape covers.
void DrawContext::blendPixel (int ix, int iy, const CColor& color, double coverage)
{
	// The row is found by the stride (bytes per row, which may exceed width × 4), then the pixel
	// by its index in that row.
	auto* pixel = reinterpret_cast<uint32_t*> (cairo_image_surface_get_data (surface) +
	                                           static_cast<size_t> (iy) * cairo_image_surface_get_stride (surface)) +
	              ix;
	// This rounds v / 255 to the nearest integer for products of two bytes. For v = 32640 it gives
	// 128, equal to 32640 / 255.
	auto div255 = [] (unsigned v) { return (v + 128 + ((v + 128) >> 8)) >> 8; };
	// Rounded to the nearest step; the product is never negative.
	const unsigned alpha = static_cast<unsigned> (color.alpha * getGlobalAlpha () * coverage + 0.5);
	// The source is premultiplied in A, R, G, B order, matching the shifts 24, 16, 8 and 0 used
	// below.
	const unsigned src[4] = {alpha, div255 (color.red * alpha), div255 (color.green * alpha), div255 (color.blue * alpha)};
	const uint32_t dst = *pixel;
	// The destination keeps the share 255 - alpha. With alpha 255 the source replaces the pixel;
	// with alpha 0 the pixel is unchanged.
	const unsigned keep = 255 - alpha;
	uint32_t out = 0;
	for (int channel = 0; channel < 4; ++channel)
	{
		const int shift = 24 - 8 * channel;
		const unsigned d = (dst >> shift) & 0xff;
		out |= std::min (255u, src[channel] + div255 (d * keep)) << shift;
	}
	*pixel = out;
}

bool DrawContext::onPlainDevice () const
{
	double sx = 0., sy = 0., ox = 0., oy = 0.;
	cairo_surface_get_device_scale (surface, &sx, &sy);
	cairo_surface_get_device_offset (surface, &ox, &oy);
	// drawBitmap places a scaled copy at m.x0 and m.y0 with an identity matrix. Those are pixel
	// positions only when the surface adds no device scale or offset.
	return sx == 1. && sy == 1. && ox == 0. && oy == 0.;
}

void DrawContext::drawBitmap (CBitmap* bitmap, const CRect& dest, const CPoint& offset, float alpha)
{
	if (!bitmap)
		return;
	auto* image = dynamic_cast<Bitmap*> (bitmap->getPlatformBitmap ().get ());
	if (!image || !begin ())
		return;
	CRect d (dest);
	d.normalize ();
	// The bitmap's top-left is placed at dest minus offset, so the offset chooses which part of
	// the bitmap shows through dest.
	CPoint origin (d.left - offset.x, d.top - offset.y);
	if (getDrawMode ().integralMode ())
	{
		d.setTopLeft (alignToPixels (d.getTopLeft (), false));
		d.setBottomRight (alignToPixels (d.getBottomRight (), false));
		origin = alignToPixels (origin, false);
	}
	cairo_rectangle (cr, d.left, d.top, d.getWidth (), d.getHeight ());
	cairo_clip (cr);
	cairo_translate (cr, origin.x, origin.y);
	const double scale = image->getScaleFactor ();
	// Unscaling makes one bitmap pixel measure 1/scale points.
	cairo_scale (cr, 1. / scale, 1. / scale);
	// Pixels that land one to one on device pixels are copied exactly. A bitmap that lands
	// scaled alike on both axes on whole device pixels is drawn from its copy at that scale,
	// which gives the same pixels without resampling at every draw.
	cairo_matrix_t m;
	cairo_get_matrix (cr, &m);
	// Example: a bitmap at scale 1 drawn into a scale-2 context with an integral origin has m.xx =
	// 2. It is drawn from its copy scaled by 2. A scale-2 bitmap there has m.xx = 1 and is copied
	// exactly.
	const bool whole = m.xy == 0. && m.yx == 0. && m.x0 == std::floor (m.x0) && m.y0 == std::floor (m.y0);
	const bool oneToOne = whole && m.xx == 1. && m.yy == 1.;
	cairo_surface_t* scaled =
	    whole && !oneToOne && m.xx == m.yy && onPlainDevice () ? image->getScaledCopy (m.xx) : nullptr;
	if (scaled)
	{
		// The scaled copy is already in device pixels, so it is drawn with no matrix at the device
		// origin of the bitmap.
		cairo_identity_matrix (cr);
		cairo_set_source_surface (cr, scaled, m.x0, m.y0);
	}
	else
		cairo_set_source_surface (cr, image->getSurface (), 0., 0.);
	// Nearest-neighbour filtering copies pixels exactly when they land one to one. Any other case
	// resamples with the GOOD filter.
	cairo_pattern_set_filter (cairo_get_source (cr), oneToOne || scaled ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
	// The alpha is clamped to 0..1, and a NaN alpha counts as opaque.
	float a = std::isnan (alpha) ? 1.f : std::fmin (std::fmax (alpha, 0.f), 1.f);
	cairo_paint_with_alpha (cr, a * getGlobalAlpha ());
	end ();
}

void DrawContext::clearRect (const CRect& rect)
{
	if (!begin ())
		return;
	rectPath (rect, false);
	// The CLEAR operator sets the covered pixels to fully transparent. end () restores the
	// previous operator.
	cairo_set_operator (cr, CAIRO_OPERATOR_CLEAR);
	cairo_fill (cr);
	end ();
}

Font* DrawContext::currentFont () const
{
	const CFontRef font = getFont ();
	if (!font)
		return nullptr;
	return static_cast<Font*> (font->getPlatformFont ().get ());
}

void DrawContext::drawString (UTF8StringPtr string, const CPoint& position, bool antialias)
{
	Font* font = currentFont ();
	if (!font || !string || !*string || !begin ())
		return;
	const std::string text = validUTF8 (string);
	font->select (cr, antialias);
	setSourceColor (getFontColor ());
	// Cairo draws text from the current point, so the position is the left end of the baseline.
	cairo_move_to (cr, position.x, position.y);
	cairo_show_text (cr, text.c_str ());
	end ();
}

void DrawContext::drawString (UTF8StringPtr string, const CRect& rect, const CHoriTxtAlign hAlign, bool antialias)
{
	Font* font = currentFont ();
	if (!font || !string || !*string)
		return;
	CRect r (rect);
	r.normalize ();
	if (r.isEmpty () || !begin ())
		return;
	const std::string text = validUTF8 (string);
	const CCoord width = font->getStringWidth (text.c_str (), antialias);
	// Text is centred by default. A rect 100 wide with text 40 wide starts 30 from the left.
	double x = r.left + (r.getWidth () - width) / 2.;
	if (hAlign == kLeftText)
		x = r.left;
	else if (hAlign == kRightText)
		x = r.right - width;
	// This puts the baseline so the text's ascent and descent sit centred. With height 20, ascent
	// 10 and descent 2, the baseline is top + 14.
	const double y = r.top + r.getHeight () / 2. + (font->getAscent () - font->getDescent ()) / 2.;
	// The clip keeps text that overflows the rect from drawing outside it.
	cairo_rectangle (cr, r.left, r.top, r.getWidth (), r.getHeight ());
	cairo_clip (cr);
	font->select (cr, antialias);
	setSourceColor (getFontColor ());
	cairo_move_to (cr, x, y);
	cairo_show_text (cr, text.c_str ());
	end ();
}

CCoord DrawContext::getStringWidth (UTF8StringPtr string)
{
	Font* font = currentFont ();
	// Returns zero when no font is set.
	return font ? font->getStringWidth (string) : 0.;
}

CGraphicsPath* DrawContext::createGraphicsPath ()
{
	return new CGraphicsPath ();
}

void DrawContext::drawGraphicsPath (CGraphicsPath* path, PathDrawMode mode, CGraphicsTransform* transformation)
{
	if (!path || !begin ())
		return;
	// A transform that cannot be used draws nothing, but end () still runs to balance begin ().
	if (applyTransformation (transformation))
	{
		appendPath (cr, *path);
		if (mode == kPathFilled || mode == kPathFilledEvenOdd)
		{
			cairo_set_fill_rule (cr, mode == kPathFilledEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
			setSourceColor (getFillColor ());
			cairo_fill (cr);
		}
		else
		{
			applyStroke ();
			cairo_stroke (cr);
		}
	}
	end ();
}

bool DrawContext::fillPathWith (CGraphicsPath* path, bool evenOdd, const CGraphicsTransform* transformation,
                                const CGradient& gradient, void* patternPtr)
{
	// Stops are added before the checks below. A pattern whose creation failed is caught by its
	// status, and nothing is drawn.
	auto* pattern = static_cast<cairo_pattern_t*> (patternPtr);
	for (const auto& stop : gradient.getColorStops ())
	{
		const CColor& c = stop.second;
		cairo_pattern_add_color_stop_rgba (pattern, stop.first, c.normRed (), c.normGreen (), c.normBlue (),
		                                   c.normAlpha () * getGlobalAlpha ());
	}
	if (!path || cairo_pattern_status (pattern) != CAIRO_STATUS_SUCCESS || !begin ())
		return false;
	if (applyTransformation (transformation))
	{
		appendPath (cr, *path);
		cairo_set_fill_rule (cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
		cairo_set_source (cr, pattern);
		cairo_fill (cr);
	}
	end ();
	return true;
}

void DrawContext::fillLinearGradient (CGraphicsPath* path, const CGradient& gradient, const CPoint& startPoint,
                                      const CPoint& endPoint, bool evenOdd, CGraphicsTransform* transformation)
{
	cairo_pattern_t* pattern = cairo_pattern_create_linear (startPoint.x, startPoint.y, endPoint.x, endPoint.y);
	fillPathWith (path, evenOdd, transformation, gradient, pattern);
	// The pattern is destroyed here whatever fillPathWith returned.
	cairo_pattern_destroy (pattern);
}

void DrawContext::fillRadialGradient (CGraphicsPath* path, const CGradient& gradient, const CPoint& center,
                                      CCoord radius, const CPoint& originOffset, bool evenOdd,
                                      CGraphicsTransform* transformation)
{
	if (!(radius > 0.) || !std::isfinite (radius))
		return;
	// The gradient runs from a point at the centre moved by originOffset (radius 0) out to the
	// circle of the given radius around the centre.
	cairo_pattern_t* pattern = cairo_pattern_create_radial (center.x + originOffset.x, center.y + originOffset.y, 0.,
	                                                        center.x, center.y, radius);
	fillPathWith (path, evenOdd, transformation, gradient, pattern);
	cairo_pattern_destroy (pattern);
}

void DrawContext::endDraw ()
{
	// Flushing makes all pending drawing land in the surface's pixels before anyone reads them
	// directly.
	cairo_surface_flush (surface);
}

} // namespace Cairo
} // namespace VSTGUI
