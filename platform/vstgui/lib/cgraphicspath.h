// A vector path: sub-paths of lines, Béziers, arcs, ellipses and rectangles, drawn or filled
// by a CDrawContext. Kept as a list of elements so any backend can replay it.
#pragma once

#include "vstgui/lib/cgraphicstransform.h"

#include <vector>

namespace VSTGUI {

class CGraphicsPath : public CBaseObject
{
public:
	struct Element
	{
		enum Type
		{
			kArc,
			kEllipse,
			kRect,
			kLine,
			kBezierCurve,
			kBeginSubpath,
			kCloseSubpath,
			kRoundRect
		};
		Type type;
		CRect rect;                   // kArc, kEllipse, kRect, kRoundRect
		CPoint points[3];             // kLine, kBeginSubpath: [0]; kBezierCurve: control1, control2, end
		double startAngle {0.};       // kArc, degrees
		double endAngle {0.};         // kArc, degrees
		bool clockwise {true};        // kArc
		CCoord radius {0.};           // kRoundRect
		CGraphicsTransform transform; // maps the element's coordinates (set by addPath)
	};
	using ElementList = std::vector<Element>;

	CGraphicsPath () = default;

	// Arc of the ellipse inscribed in rect, degrees, 0 at three o'clock; clockwise on screen
	// when clockwise is true. Joined by a line to the current sub-path, if there is one.
	void addArc (const CRect& rect, double startAngle, double endAngle, bool clockwise);
	// Closed shapes; each is a sub-path of its own.
	void addEllipse (const CRect& rect);
	void addRect (const CRect& rect);
	void addRoundRect (const CRect& rect, CCoord radius);
	// Appends the other path's elements, mapped by transformation when one is given.
	void addPath (const CGraphicsPath& path, CGraphicsTransform* transformation = nullptr);
	// From the current position.
	void addLine (const CPoint& to);
	void addBezierCurve (const CPoint& control1, const CPoint& control2, const CPoint& end);
	void beginSubpath (const CPoint& start);
	void closeSubpath ();

	// Whether the point lies inside the filled path (non-zero or even-odd rule).
	bool hitTest (const CPoint& p, bool evenOddFilled = false, CGraphicsTransform* transformation = nullptr) const;
	// Where the next line would start; (0, 0) for an empty path.
	CPoint getCurrentPosition () const;
	// The smallest rectangle holding the path's geometry; empty for an empty path.
	CRect getBoundingBox () const;

	const ElementList& getElements () const { return elements; }
	bool isEmpty () const { return elements.empty (); }

private:
	ElementList elements;
};

} // namespace VSTGUI
