// Points, rectangles and transforms of the GUI code: doubles in points, y growing downwards.
// A control draws in its container's coordinates; the kit applies display scale and zoom.
#pragma once

struct ZEMPoint
{
  double x = 0.0;
  double y = 0.0;
};

struct ZEMRect
{
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;

  double getWidth() const { return right - left; }
  double getHeight() const { return bottom - top; }

  // The same rectangle with left <= right and top <= bottom.
  ZEMRect normalised() const
  {
    ZEMRect r = *this;
    if (r.left > r.right) { double t = r.left; r.left = r.right; r.right = t; }
    if (r.top > r.bottom) { double t = r.top; r.top = r.bottom; r.bottom = t; }
    return r;
  }
};

inline bool operator==(const ZEMPoint& a, const ZEMPoint& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const ZEMPoint& a, const ZEMPoint& b) { return !(a == b); }
inline bool operator==(const ZEMRect& a, const ZEMRect& b)
{
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator!=(const ZEMRect& a, const ZEMRect& b) { return !(a == b); }

// An affine transform m11, m12, m21, m22, dx, dy; the identity is 1, 0, 0, 1, 0, 0.
struct ZEMTransform
{
  double m11 = 1.0;
  double m12 = 0.0;
  double m21 = 0.0;
  double m22 = 1.0;
  double dx = 0.0;
  double dy = 0.0;

  bool isIdentity() const
  {
    return m11 == 1.0 && m12 == 0.0 && m21 == 0.0 && m22 == 1.0 && dx == 0.0 && dy == 0.0;
  }
};
