// Path elements; geometric queries replay the path through the cairo backend.
#include "vstgui/lib/cgraphicspath.h"

#include "vstgui/lib/platform/cairo/cairopath.h"

namespace VSTGUI {

void CGraphicsPath::addArc (const CRect& rect, double startAngle, double endAngle, bool clockwise)
{
	// Fields in declaration order are type, rect, points, start and end angles, clockwise, radius
	// and transform; the empty transform is the identity.
	Element e {Element::kArc, rect, {}, startAngle, endAngle, clockwise, 0., {}};
	e.rect.normalize ();
	elements.push_back (e);
}

void CGraphicsPath::addEllipse (const CRect& rect)
{
	Element e {Element::kEllipse, rect, {}, 0., 0., true, 0., {}};
	e.rect.normalize ();
	elements.push_back (e);
}

void CGraphicsPath::addRect (const CRect& rect)
{
	Element e {Element::kRect, rect, {}, 0., 0., true, 0., {}};
	e.rect.normalize ();
	elements.push_back (e);
}

void CGraphicsPath::addRoundRect (const CRect& rect, CCoord radius)
{
	Element e {Element::kRoundRect, rect, {}, 0., 0., true, radius, {}};
	e.rect.normalize ();
	elements.push_back (e);
}

void CGraphicsPath::addPath (const CGraphicsPath& path, CGraphicsTransform* transformation)
{
	// Appending a path to itself would push into the vector being iterated, and a reallocation
	// would invalidate the loop's iterators, so a copy is appended instead.
	if (&path == this)
	{
		const CGraphicsPath copy (path);
		addPath (copy, transformation);
		return;
	}
	// Each element is taken by value, so the transform is applied to the copy and the source path
	// stays as it was.
	for (auto e : path.elements)
	{
		if (transformation)
			e.transform = CGraphicsTransform::concat (e.transform, *transformation);
		elements.push_back (e);
	}
}

void CGraphicsPath::addLine (const CPoint& to)
{
	// A line keeps only its end point in points[0]; its start is wherever the path currently is.
	elements.push_back ({Element::kLine, {}, {to, {}, {}}, 0., 0., true, 0., {}});
}

void CGraphicsPath::addBezierCurve (const CPoint& control1, const CPoint& control2, const CPoint& end)
{
	elements.push_back ({Element::kBezierCurve, {}, {control1, control2, end}, 0., 0., true, 0., {}});
}

void CGraphicsPath::beginSubpath (const CPoint& start)
{
	elements.push_back ({Element::kBeginSubpath, {}, {start, {}, {}}, 0., 0., true, 0., {}});
}

void CGraphicsPath::closeSubpath ()
{
	elements.push_back ({Element::kCloseSubpath, {}, {}, 0., 0., true, 0., {}});
}

// Each query hands the whole element list to the cairo backend; nothing is cached here, so the
// work grows with the number of elements.
bool CGraphicsPath::hitTest (const CPoint& p, bool evenOddFilled, CGraphicsTransform* transformation) const
{
	return Cairo::pathContains (*this, p, evenOddFilled, transformation);
}

CPoint CGraphicsPath::getCurrentPosition () const
{
	return Cairo::pathCurrentPoint (*this);
}

CRect CGraphicsPath::getBoundingBox () const
{
	return Cairo::pathExtents (*this);
}

} // namespace VSTGUI
