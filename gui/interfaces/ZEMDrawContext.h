// The drawing surface handed to a control's draw. Coordinates are points in the control's
// container coordinates. Each context keeps its own pen, used only by moveTo, lineTo and
// drawLinePoints. Without a kit surface every operation draws nothing (the pen still moves) and
// the getters answer neutral values: alpha 1.0, an empty clip, string width 0, no path.
#pragma once

#include "gui/interfaces/ColourRecord.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "gui/interfaces/ZEMGeometry.h"

class ZEMBitmap;
class ZEMFont;
class ZEMGradient;
class ZEMGraphicsPath;

class ZEMDrawContext
{
public:
  virtual ~ZEMDrawContext() {}

  virtual void setLineWidth(double width) = 0;
  // cap and join are the kit's line-cap and line-join codes; dashLengths holds dashCount values.
  virtual void setLineStyle(int cap, int join, double dashPhase, int dashCount, const double* dashLengths) = 0;
  virtual void setSolidLineStyle() = 0;
  virtual void moveTo(const ZEMPoint& point) = 0;
  virtual void lineTo(const ZEMPoint& point) = 0;
  virtual void drawLineXY(const double& x1, const double& y1, const double& x2, const double& y2) = 0;
  virtual void drawLinePoints(const ZEMPoint& from, const ZEMPoint& to) = 0;
  virtual void drawRect(const ZEMRect& rect, int style) = 0;
  virtual void drawArc(const ZEMRect& rect, float startAngle, float endAngle, int style) = 0;
  virtual void drawEllipse(const ZEMRect& rect, int style) = 0;
  // Filled square p ± size/4 in the current fill colour.
  virtual void drawDot(const ZEMPoint& p, double size) = 0;
  // Filled square p ± 0.5 in the colour, as a filled rectangle would be; the fill colour is
  // left as it was.
  virtual void drawPoint(const ZEMPoint& p, const ColourRecord& colour) = 0;
  // Filled square p ± 0.25 in the colour; the fill colour is left as it was.
  virtual void setPixel(const ZEMPoint& p, const ColourRecord& colour) = 0;
  virtual void drawPolygon(const ZEMPoint* points, int count, int style) = 0;
  virtual void drawBitmap(ZEMBitmap* bitmap, const ZEMRect& dest, const ZEMPoint& offset, float alpha) = 0;
  // p is on the baseline at the text's start.
  virtual void drawStringAt(const char* text, const ZEMPoint& p) = 0;
  virtual void drawStringInRect(const char* text, const ZEMRect& rect, int align) = 0;
  virtual void setFont(ZEMFont* font) = 0;
  virtual void clearRect(const ZEMRect& rect) = 0;
  // Text on a background box (0, -h, w, 0) rotated by angle degrees about p.
  virtual void drawRotatedString(const char* text, const ZEMPoint& p, const double& angle, double height,
                                 const ColourRecord& background) = 0;
  virtual void setFillColor(const ColourRecord& colour) = 0;
  virtual void setFrameColor(const ColourRecord& colour) = 0;
  virtual void setFontColor(const ColourRecord& colour) = 0;
  virtual void setGlobalAlpha(double alpha) = 0;
  virtual double getGlobalAlpha() = 0;
  virtual void setClipRect(const ZEMRect& rect) = 0;
  // Writes the current clip, normalised, into out and returns out.
  virtual ZEMRect& getClipRect(ZEMRect& out) = 0;
  virtual void resetClipRect() = 0;
  virtual void beginDraw() = 0;
  virtual void endDraw() = 0;
  virtual void setDrawMode(int mode) = 0;
  virtual double getStringWidth(const char* text) = 0;
  // A new two-colour gradient owned by the caller (release once); works outside a draw.
  virtual ZEMGradient* createGradient(double start1, double start2, const ColourRecord& c1, const ColourRecord& c2) = 0;
  // A new empty path owned by the caller (release once); null without a kit surface.
  virtual ZEMGraphicsPath* createGraphicsPath() = 0;
  virtual void drawGraphicsPath(ZEMGraphicsPath* path, int mode) = 0;
  virtual void fillLinearGradientTransformed(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& start,
                                             const ZEMPoint& end, bool evenOdd, const ZEMTransform& m) = 0;
  virtual void fillLinearGradient(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& start,
                                  const ZEMPoint& end, bool evenOdd) = 0;
  virtual void fillRadialGradientTransformed(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& centre,
                                             double radius, const ZEMPoint& originOffset, bool evenOdd,
                                             const ZEMTransform& m) = 0;
  virtual void fillRadialGradient(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& centre,
                                  double radius, const ZEMPoint& originOffset, bool evenOdd) = 0;
};
