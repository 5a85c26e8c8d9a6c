// A rectangle in points: left, top, right, bottom (doubles); y grows downwards.
#pragma once

#include "vstgui/lib/cpoint.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

struct CRect
{
	constexpr CRect (CCoord left = 0., CCoord top = 0., CCoord right = 0., CCoord bottom = 0.)
	: left (left), top (top), right (right), bottom (bottom)
	{
	}
	constexpr CRect (const CPoint& origin, const CPoint& size)
	: left (origin.x), top (origin.y), right (origin.x + size.x), bottom (origin.y + size.y)
	{
	}

	CRect& operator() (CCoord l, CCoord t, CCoord r, CCoord b)
	{
		left = l;
		top = t;
		right = r;
		bottom = b;
		return *this;
	}

	CCoord getWidth () const { return right - left; }
	CCoord getHeight () const { return bottom - top; }
	CRect& setWidth (CCoord w)
	{
		right = left + w;
		return *this;
	}
	CRect& setHeight (CCoord h)
	{
		bottom = top + h;
		return *this;
	}
	CPoint getSize () const { return {getWidth (), getHeight ()}; }
	CRect& setSize (const CPoint& size)
	{
		setWidth (size.x);
		return setHeight (size.y);
	}

	CPoint getTopLeft () const { return {left, top}; }
	CPoint getTopRight () const { return {right, top}; }
	CPoint getBottomLeft () const { return {left, bottom}; }
	CPoint getBottomRight () const { return {right, bottom}; }
	CPoint getCenter () const { return {left + getWidth () / 2., top + getHeight () / 2.}; }
	CRect& setTopLeft (const CPoint& p)
	{
		left = p.x;
		top = p.y;
		return *this;
	}
	CRect& setBottomRight (const CPoint& p)
	{
		right = p.x;
		bottom = p.y;
		return *this;
	}

	CRect& offset (CCoord dx, CCoord dy)
	{
		left += dx;
		right += dx;
		top += dy;
		bottom += dy;
		return *this;
	}
	CRect& offset (const CPoint& d) { return offset (d.x, d.y); }
	CRect& offsetInverse (const CPoint& d) { return offset (-d.x, -d.y); }
	// Keeps the size, puts the top-left corner at (x, y).
	CRect& moveTo (CCoord x, CCoord y)
	{
		return offset (x - left, y - top);
	}
	CRect& moveTo (const CPoint& p) { return moveTo (p.x, p.y); }
	// Top-left corner to (0, 0), size kept.
	CRect& originize () { return moveTo (0., 0.); }

	CRect& inset (CCoord dx, CCoord dy)
	{
		left += dx;
		right -= dx;
		top += dy;
		bottom -= dy;
		return *this;
	}
	CRect& inset (const CPoint& d) { return inset (d.x, d.y); }
	CRect& extend (CCoord dx, CCoord dy) { return inset (-dx, -dy); }
	CRect& extend (const CPoint& d) { return inset (-d.x, -d.y); }

	// Left <= right and top <= bottom afterwards.
	CRect& normalize ()
	{
		if (left > right)
			std::swap (left, right);
		if (top > bottom)
			std::swap (top, bottom);
		return *this;
	}
	bool isEmpty () const { return right <= left || bottom <= top; }

	// Half-open: the left and top edges are inside, the right and bottom edges are not.
	bool pointInside (const CPoint& p) const
	{
		return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
	}
	bool rectOverlap (const CRect& r) const
	{
		return r.right > left && r.left < right && r.bottom > top && r.top < bottom;
	}
	// Intersection with r; an empty rectangle when they do not meet.
	CRect& bound (const CRect& r)
	{
		left = std::max (left, r.left);
		top = std::max (top, r.top);
		right = std::min (right, r.right);
		bottom = std::min (bottom, r.bottom);
		if (right < left)
			right = left;
		if (bottom < top)
			bottom = top;
		return *this;
	}
	// Smallest rectangle holding both; an empty side is ignored.
	CRect& unite (const CRect& r)
	{
		if (r.isEmpty ())
			return *this;
		if (isEmpty ())
			return *this = r;
		left = std::min (left, r.left);
		top = std::min (top, r.top);
		right = std::max (right, r.right);
		bottom = std::max (bottom, r.bottom);
		return *this;
	}
	// Grows outwards to whole numbers.
	CRect& makeIntegral ()
	{
		left = std::floor (left);
		top = std::floor (top);
		right = std::ceil (right);
		bottom = std::ceil (bottom);
		return *this;
	}

	bool operator== (const CRect& r) const
	{
		return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
	}
	bool operator!= (const CRect& r) const { return !(*this == r); }

	CCoord left;
	CCoord top;
	CCoord right;
	CCoord bottom;
};

} // namespace VSTGUI
