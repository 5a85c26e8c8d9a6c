// Path replay into cairo. Ellipses and arcs are drawn as unit circles in a scaled space;
// a degenerate (zero-sized) ellipse is skipped, since a singular matrix would put the cairo
// context into a permanent error state.
#include "vstgui/lib/platform/cairo/cairopath.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace VSTGUI {
namespace Cairo {
namespace {

// Arc angles in path elements are in degrees; this factor turns them into the radians cairo takes.
constexpr double kDegrees = M_PI / 180.;

// A transform is used only when its determinant is finite and non-zero; a singular or non-finite
// matrix would leave no inverse for cairo to work with.
bool usable (const CGraphicsTransform& t)
{
	return std::isfinite (t.determinant ()) && t.determinant () != 0.;
}

// Draws the arc on a unit circle after moving to the rect's centre and scaling by half its width
// and height: a 20×10 rect gives radii 10 and 5.
void ellipseArc (cairo_t* cr, const CRect& r, double startRad, double endRad, bool clockwise)
{
	if (r.getWidth () <= 0. || r.getHeight () <= 0.)
		return;
	// Only the matrix is put back afterwards: cairo stores the arc's segments in device space, so
	// they keep the ellipse shape while later elements use the caller's user space.
	cairo_matrix_t saved;
	cairo_get_matrix (cr, &saved);
	cairo_translate (cr, r.left + r.getWidth () / 2., r.top + r.getHeight () / 2.);
	cairo_scale (cr, r.getWidth () / 2., r.getHeight () / 2.);
	if (clockwise)
		cairo_arc (cr, 0., 0., 1., startRad, endRad);
	else
		cairo_arc_negative (cr, 0., 0., 1., startRad, endRad);
	cairo_set_matrix (cr, &saved);
}

void roundRect (cairo_t* cr, const CRect& r, double radius)
{
	// The radius is clamped to half the shorter side so the corner arcs never overlap: a 40×10
	// rect with radius 8 gets radius 5, and a negative radius becomes 0.
	radius = std::clamp (radius, 0., std::min (r.getWidth (), r.getHeight ()) / 2.);
	if (radius <= 0.)
	{
		cairo_rectangle (cr, r.left, r.top, r.getWidth (), r.getHeight ());
		return;
	}
	// A new sub-path keeps the first arc from being joined by a line to the previous current
	// point.
	cairo_new_sub_path (cr);
	// Corners run clockwise from the top-right; each cairo_arc adds the straight edge from the
	// previous arc's end to its own start.
	cairo_arc (cr, r.right - radius, r.top + radius, radius, -M_PI / 2., 0.);
	cairo_arc (cr, r.right - radius, r.bottom - radius, radius, 0., M_PI / 2.);
	cairo_arc (cr, r.left + radius, r.bottom - radius, radius, M_PI / 2., M_PI);
	cairo_arc (cr, r.left + radius, r.top + radius, radius, M_PI, 3. * M_PI / 2.);
	cairo_close_path (cr);
}

void appendElement (cairo_t* cr, const CGraphicsPath::Element& e)
{
	using E = CGraphicsPath::Element;
	switch (e.type)
	{
		case E::kArc:
			ellipseArc (cr, e.rect, e.startAngle * kDegrees, e.endAngle * kDegrees, e.clockwise);
			break;
		case E::kEllipse:
			// Checked here as well, so no empty sub-path is opened and closed for a degenerate
			// ellipse.
			if (e.rect.getWidth () > 0. && e.rect.getHeight () > 0.)
			{
				cairo_new_sub_path (cr);
				ellipseArc (cr, e.rect, 0., 2. * M_PI, true);
				cairo_close_path (cr);
			}
			break;
		case E::kRect:
			cairo_rectangle (cr, e.rect.left, e.rect.top, e.rect.getWidth (), e.rect.getHeight ());
			break;
		case E::kRoundRect:
			roundRect (cr, e.rect, e.radius);
			break;
		case E::kLine:
			// With no current point, cairo treats this line_to as a move_to.
			cairo_line_to (cr, e.points[0].x, e.points[0].y);
			break;
		case E::kBezierCurve:
			cairo_curve_to (cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
			                e.points[2].y);
			break;
		case E::kBeginSubpath:
			cairo_move_to (cr, e.points[0].x, e.points[0].y);
			break;
		case E::kCloseSubpath:
			// A close with nothing before it adds nothing to the path.
			if (cairo_has_current_point (cr))
				cairo_close_path (cr);
			break;
	}
}

// A context of its own for the queries (geometry only, nothing is drawn).
struct ScratchContext
{
	// A 1×1 alpha-only surface is the smallest target a context needs; only the path machinery is
	// used.
	ScratchContext ()
	{
		surface = cairo_image_surface_create (CAIRO_FORMAT_A8, 1, 1);
		cr = cairo_create (surface);
	}
	~ScratchContext ()
	{
		cairo_destroy (cr);
		cairo_surface_destroy (surface);
	}
	cairo_surface_t* surface;
	cairo_t* cr;
};

} // namespace

// An element with its own transform is composed onto the current matrix, appended, and the matrix
// restored; elements whose transform is not usable are dropped.
void appendPath (cairo_t* cr, const CGraphicsPath& path)
{
	for (const auto& e : path.getElements ())
	{
		if (e.transform.isInvariant ())
		{
			appendElement (cr, e);
			continue;
		}
		if (!usable (e.transform))
			continue;
		cairo_matrix_t saved;
		cairo_get_matrix (cr, &saved);
		cairo_matrix_t m;
		// cairo_matrix_init takes xx, yx, xy, yy, x0, y0, so m21 goes second as the yx term and
		// m12 third as the xy term.
		cairo_matrix_init (&m, e.transform.m11, e.transform.m21, e.transform.m12, e.transform.m22, e.transform.dx,
		                   e.transform.dy);
		cairo_transform (cr, &m);
		appendElement (cr, e);
		cairo_set_matrix (cr, &saved);
	}
}

// An empty path contains nothing; an unusable transformation also answers false.
bool pathContains (const CGraphicsPath& path, const CPoint& p, bool evenOdd, const CGraphicsTransform* transformation)
{
	if (path.isEmpty ())
		return false;
	ScratchContext scratch;
	// The transformation becomes the context's matrix before the path is appended, so the path is
	// stored already mapped by it.
	if (transformation && !transformation->isInvariant ())
	{
		if (!usable (*transformation))
			return false;
		cairo_matrix_t m;
		cairo_matrix_init (&m, transformation->m11, transformation->m21, transformation->m12, transformation->m22,
		                   transformation->dx, transformation->dy);
		cairo_transform (scratch.cr, &m);
	}
	appendPath (scratch.cr, path);
	cairo_set_fill_rule (scratch.cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
	// The point is taken in the space the transformation maps the path into.
	cairo_identity_matrix (scratch.cr);
	return cairo_in_fill (scratch.cr, p.x, p.y) != 0;
}

// Yields (0, 0) when the path leaves no current point, e.g. an empty path.
CPoint pathCurrentPoint (const CGraphicsPath& path)
{
	ScratchContext scratch;
	appendPath (scratch.cr, path);
	if (!cairo_has_current_point (scratch.cr))
		return {};
	double x = 0., y = 0.;
	cairo_get_current_point (scratch.cr, &x, &y);
	return {x, y};
}

// The result is (left, top, right, bottom) of the path's geometry alone, with no stroke width
// added; an empty path gives an empty rect.
CRect pathExtents (const CGraphicsPath& path)
{
	if (path.isEmpty ())
		return {};
	ScratchContext scratch;
	appendPath (scratch.cr, path);
	double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
	cairo_path_extents (scratch.cr, &x1, &y1, &x2, &y2);
	return {x1, y1, x2, y2};
}

} // namespace Cairo
} // namespace VSTGUI
