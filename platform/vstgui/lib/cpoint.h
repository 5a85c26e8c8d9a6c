// A point in points (doubles), x to the right, y downwards.
#pragma once

#include "vstgui/lib/vstguibase.h"

#include <cmath>

namespace VSTGUI {

struct CPoint
{
	// With no arguments the point is (0, 0).
	constexpr CPoint (CCoord x = 0., CCoord y = 0.) : x (x), y (y) {}

	CPoint& offset (CCoord dx, CCoord dy)
	{
		x += dx;
		y += dy;
		return *this;
	}
	CPoint& offset (const CPoint& d) { return offset (d.x, d.y); }
	CPoint& offsetInverse (const CPoint& d) { return offset (-d.x, -d.y); }
	// Sets both coordinates in place and returns the point, as in p (3., 4.).
	CPoint& operator() (CCoord nx, CCoord ny)
	{
		x = nx;
		y = ny;
		return *this;
	}
	// Rounds each coordinate to the nearest whole number, with halves going up: 2.5 becomes 3 and
	// -2.5 becomes -2.
	CPoint& makeIntegral ()
	{
		x = std::floor (x + 0.5);
		y = std::floor (y + 0.5);
		return *this;
	}

	CPoint& operator+= (const CPoint& p) { return offset (p); }
	CPoint& operator-= (const CPoint& p) { return offsetInverse (p); }
	// These operators return new points and leave this one unchanged, unlike offset and +=.
	CPoint operator+ (const CPoint& p) const { return {x + p.x, y + p.y}; }
	CPoint operator- (const CPoint& p) const { return {x - p.x, y - p.y}; }
	CPoint operator- () const { return {-x, -y}; }
	bool operator== (const CPoint& p) const { return x == p.x && y == p.y; }
	bool operator!= (const CPoint& p) const { return !(*this == p); }

	CCoord x;
	CCoord y;
};

} // namespace VSTGUI
