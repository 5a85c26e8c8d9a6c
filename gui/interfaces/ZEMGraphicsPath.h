// A path made by a draw context; not counted: its one owner calls release once.
// Angles are degrees, 0 at three o'clock, growing clockwise on the screen.
#pragma once

#include "gui/interfaces/ZEMGeometry.h"

class ZEMGraphicsPath
{
public:
  virtual ~ZEMGraphicsPath() {}
  virtual void addArc(const ZEMRect& rect, double startAngle, double endAngle, bool clockwise) = 0;
  virtual void addEllipse(const ZEMRect& rect) = 0;
  virtual void addRect(const ZEMRect& rect) = 0;
  // Appends the other path's elements unchanged; a path of another implementation is ignored.
  virtual void addPath(const ZEMGraphicsPath& other) = 0;
  virtual void addLine(const ZEMPoint& to) = 0;
  virtual void addBezierCurve(const ZEMPoint& control1, const ZEMPoint& control2, const ZEMPoint& end) = 0;
  virtual void beginSubpath(const ZEMPoint& start) = 0;
  virtual void closeSubpath() = 0;
  virtual void addRoundRect(const ZEMRect& rect, double radius) = 0;
  virtual bool hitTest(const ZEMPoint& point, bool evenOdd) = 0;
  virtual ZEMPoint getCurrentPosition() = 0;
  virtual ZEMRect getBoundingBox() = 0;
  virtual void release() = 0;
};
