// A 2-D affine transform: x' = m11·x + m12·y + dx, y' = m21·x + m22·y + dy.
// Each builder (translate, scale, rotate) applies its step after the steps already held, so
// CGraphicsTransform ().translate (10, 0).scale (2, 2) maps p to 2·(p + (10, 0)).
// Angles are degrees; a positive angle turns clockwise on the screen (y grows downwards).
#pragma once

#include "vstgui/lib/crect.h"

#include <cmath>

namespace VSTGUI {

struct CGraphicsTransform
{
	constexpr CGraphicsTransform (double m11 = 1., double m12 = 0., double m21 = 0., double m22 = 1.,
	                              double dx = 0., double dy = 0.)
	: m11 (m11), m12 (m12), m21 (m21), m22 (m22), dx (dx), dy (dy)
	{
	}

	// The transform that applies `first`, then `second`.
	static CGraphicsTransform concat (const CGraphicsTransform& first, const CGraphicsTransform& second)
	{
		const auto& a = second;
		const auto& b = first;
		return {a.m11 * b.m11 + a.m12 * b.m21, a.m11 * b.m12 + a.m12 * b.m22,
		        a.m21 * b.m11 + a.m22 * b.m21, a.m21 * b.m12 + a.m22 * b.m22,
		        a.m11 * b.dx + a.m12 * b.dy + a.dx, a.m21 * b.dx + a.m22 * b.dy + a.dy};
	}

	// Appends `next`: afterwards this transform applies its old steps, then `next`.
	CGraphicsTransform& then (const CGraphicsTransform& next) { return *this = concat (*this, next); }

	CGraphicsTransform& translate (double x, double y) { return then ({1., 0., 0., 1., x, y}); }
	CGraphicsTransform& translate (const CPoint& p) { return translate (p.x, p.y); }
	CGraphicsTransform& scale (double x, double y) { return then ({x, 0., 0., y, 0., 0.}); }
	CGraphicsTransform& scale (const CPoint& p) { return scale (p.x, p.y); }
	CGraphicsTransform& rotate (double angleDegrees)
	{
		const double a = angleDegrees * M_PI / 180.;
		const double c = std::cos (a);
		const double s = std::sin (a);
		return then ({c, -s, s, c, 0., 0.});
	}
	// Rotation about a centre: the centre stays where it is.
	CGraphicsTransform& rotate (double angleDegrees, const CPoint& center)
	{
		translate (-center.x, -center.y);
		rotate (angleDegrees);
		return translate (center.x, center.y);
	}

	bool isInvariant () const { return *this == CGraphicsTransform (); }

	double determinant () const { return m11 * m22 - m12 * m21; }

	// Inverse; a singular transform (determinant 0) answers the identity.
	CGraphicsTransform inverse () const
	{
		const double det = determinant ();
		if (det == 0.)
			return {};
		const double i11 = m22 / det;
		const double i12 = -m12 / det;
		const double i21 = -m21 / det;
		const double i22 = m11 / det;
		return {i11, i12, i21, i22, -(i11 * dx + i12 * dy), -(i21 * dx + i22 * dy)};
	}
	CGraphicsTransform& invert () { return *this = inverse (); }

	CPoint& transform (CPoint& p) const
	{
		const double x = m11 * p.x + m12 * p.y + dx;
		const double y = m21 * p.x + m22 * p.y + dy;
		p.x = x;
		p.y = y;
		return p;
	}
	// The rectangle that bounds the four transformed corners (exact for scale and translation).
	CRect& transform (CRect& r) const
	{
		CPoint a = r.getTopLeft (), b = r.getTopRight (), c = r.getBottomLeft (), d = r.getBottomRight ();
		transform (a);
		transform (b);
		transform (c);
		transform (d);
		r.left = std::min (std::min (a.x, b.x), std::min (c.x, d.x));
		r.right = std::max (std::max (a.x, b.x), std::max (c.x, d.x));
		r.top = std::min (std::min (a.y, b.y), std::min (c.y, d.y));
		r.bottom = std::max (std::max (a.y, b.y), std::max (c.y, d.y));
		return r;
	}
	CPoint transform (const CPoint& p) const
	{
		CPoint q (p);
		return transform (q);
	}

	// a * b applies b first, then a (matrix order).
	CGraphicsTransform operator* (const CGraphicsTransform& b) const { return concat (b, *this); }

	bool operator== (const CGraphicsTransform& t) const
	{
		return m11 == t.m11 && m12 == t.m12 && m21 == t.m21 && m22 == t.m22 && dx == t.dx && dy == t.dy;
	}
	bool operator!= (const CGraphicsTransform& t) const { return !(*this == t); }

	double m11;
	double m12;
	double m21;
	double m22;
	double dx;
	double dy;
};

} // namespace VSTGUI
