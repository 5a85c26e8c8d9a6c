// A ZEMDrawContext that draws nothing and records every call with the drawing state in force
// (colours, line width, font, alpha, clip), for exact, font-independent geometry tests.
// The pen follows the same rules as the real contexts. String widths are
// characterWidth x number of bytes, so text layout is predictable.
#pragma once

#include <string>
#include <vector>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMGradient.h"
#include "gui/interfaces/ZEMGraphicsPath.h"

namespace zemtest
{

struct DrawRecord
{
  std::string op;                 // the ZEMDrawContext operation's name
  ZEMRect rect;                   // rectangle argument (shapes, clip, string box, bitmap dest)
  ZEMPoint from;                  // first point (line start, string position, bitmap offset, dot)
  ZEMPoint to;                    // second point (line end)
  std::vector<ZEMPoint> points;   // polygon points
  int style = -1;                 // draw style, text alignment, path mode or draw mode
  std::string text;
  double number = 0.0;            // size, width, angle, alpha or radius argument
  double number2 = 0.0;           // second numeric argument (end angle, height)
  ColourRecord colour;            // explicit colour argument
  void* object = nullptr;         // bitmap, font, path or gradient argument

  // The state in force when the call was made.
  ColourRecord fillColour;
  ColourRecord frameColour;
  ColourRecord fontColour;
  double lineWidth = 1.0;
  double globalAlpha = 1.0;
  ZEMFont* font = nullptr;
  ZEMRect clip;
};

class RecordingGradient : public ZEMGradient
{
public:
  struct Stop { double position; ColourRecord colour; };
  std::vector<Stop> stops;
  void addColorStop(double position, const ColourRecord& colour) override;
  void release() override { delete this; }
  void resetColors(double start1, double start2, const ColourRecord& c1, const ColourRecord& c2) override;
};

class RecordingPath : public ZEMGraphicsPath
{
public:
  std::vector<std::string> elements;  // "arc", "ellipse", "rect", "line", …, in order
  ZEMPoint current;
  void addArc(const ZEMRect& rect, double startAngle, double endAngle, bool clockwise) override;
  void addEllipse(const ZEMRect& rect) override;
  void addRect(const ZEMRect& rect) override;
  void addPath(const ZEMGraphicsPath& other) override;
  void addLine(const ZEMPoint& to) override;
  void addBezierCurve(const ZEMPoint& c1, const ZEMPoint& c2, const ZEMPoint& end) override;
  void beginSubpath(const ZEMPoint& start) override;
  void closeSubpath() override;
  void addRoundRect(const ZEMRect& rect, double radius) override;
  bool hitTest(const ZEMPoint&, bool) override { return false; }
  ZEMPoint getCurrentPosition() override { return current; }
  ZEMRect getBoundingBox() override { return ZEMRect(); }
  void release() override { delete this; }
};

class RecordingDrawContext : public ZEMDrawContext
{
public:
  RecordingDrawContext();

  std::vector<DrawRecord> records;
  double characterWidth = 6.0;
  ZEMRect surface{0.0, 0.0, 1000.0, 1000.0};  // what resetClipRect restores

  // The current drawing state, as a test may also read it after the draw.
  ColourRecord fillColour;
  ColourRecord frameColour;
  ColourRecord fontColour;
  double lineWidth = 1.0;
  double globalAlpha = 1.0;
  ZEMFont* font = nullptr;
  ZEMRect clip;
  ZEMPoint pen;

  // Records whose op is the given name, in order.
  std::vector<DrawRecord> calls(const std::string& op) const;
  int count(const std::string& op) const;
  // Every drawn line (lineTo, drawLineXY, drawLinePoints) with its from and to points.
  std::vector<DrawRecord> lines() const;
  // Every text drawn (drawStringAt, drawStringInRect, drawRotatedString).
  std::vector<DrawRecord> strings() const;
  void clear() { records.clear(); }

  void setLineWidth(double width) override;
  void setLineStyle(int cap, int join, double dashPhase, int dashCount, const double* dashLengths) override;
  void setSolidLineStyle() override;
  void moveTo(const ZEMPoint& point) override;
  void lineTo(const ZEMPoint& point) override;
  void drawLineXY(const double& x1, const double& y1, const double& x2, const double& y2) override;
  void drawLinePoints(const ZEMPoint& from, const ZEMPoint& to) override;
  void drawRect(const ZEMRect& rect, int style) override;
  void drawArc(const ZEMRect& rect, float startAngle, float endAngle, int style) override;
  void drawEllipse(const ZEMRect& rect, int style) override;
  void drawDot(const ZEMPoint& p, double size) override;
  void drawPoint(const ZEMPoint& p, const ColourRecord& colour) override;
  void setPixel(const ZEMPoint& p, const ColourRecord& colour) override;
  void drawPolygon(const ZEMPoint* points, int count, int style) override;
  void drawBitmap(ZEMBitmap* bitmap, const ZEMRect& dest, const ZEMPoint& offset, float alpha) override;
  void drawStringAt(const char* text, const ZEMPoint& p) override;
  void drawStringInRect(const char* text, const ZEMRect& rect, int align) override;
  void setFont(ZEMFont* newFont) override;
  void clearRect(const ZEMRect& rect) override;
  void drawRotatedString(const char* text, const ZEMPoint& p, const double& angle, double height,
                         const ColourRecord& background) override;
  void setFillColor(const ColourRecord& colour) override;
  void setFrameColor(const ColourRecord& colour) override;
  void setFontColor(const ColourRecord& colour) override;
  void setGlobalAlpha(double alpha) override;
  double getGlobalAlpha() override;
  void setClipRect(const ZEMRect& rect) override;
  ZEMRect& getClipRect(ZEMRect& out) override;
  void resetClipRect() override;
  void beginDraw() override;
  void endDraw() override;
  void setDrawMode(int mode) override;
  double getStringWidth(const char* text) override;
  ZEMGradient* createGradient(double start1, double start2, const ColourRecord& c1, const ColourRecord& c2) override;
  ZEMGraphicsPath* createGraphicsPath() override;
  void drawGraphicsPath(ZEMGraphicsPath* path, int mode) override;
  void fillLinearGradientTransformed(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& start,
                                     const ZEMPoint& end, bool evenOdd, const ZEMTransform& m) override;
  void fillLinearGradient(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& start, const ZEMPoint& end,
                          bool evenOdd) override;
  void fillRadialGradientTransformed(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& centre,
                                     double radius, const ZEMPoint& originOffset, bool evenOdd,
                                     const ZEMTransform& m) override;
  void fillRadialGradient(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& centre, double radius,
                          const ZEMPoint& originOffset, bool evenOdd) override;

private:
  DrawRecord& record(const char* op);
};

}  // namespace zemtest
