// Recording draw context for geometry tests.
#include "tests/gui/support/RecordingDrawContext.h"

#include <cstring>

namespace zemtest
{

void RecordingGradient::addColorStop(double position, const ColourRecord& colour)
{
  // Clamps the position into 0..1 before storing it, so -0.2 is stored as 0.0 and 1.5 as 1.0;
  // stops stay in call order and are never sorted.
  stops.push_back({position < 0.0 ? 0.0 : (position > 1.0 ? 1.0 : position), colour});
}

// Replaces every stop with exactly two, stored as given without the clamping that addColorStop
// applies; createGradient uses this to seed each new gradient.
void RecordingGradient::resetColors(double start1, double start2, const ColourRecord& c1, const ColourRecord& c2)
{
  stops.clear();
  stops.push_back({start1, c1});
  stops.push_back({start2, c2});
}

// Arc, ellipse and round-rectangle elements only record their name; they leave the current
// position where it was.
void RecordingPath::addArc(const ZEMRect&, double, double, bool) { elements.push_back("arc"); }
void RecordingPath::addEllipse(const ZEMRect&) { elements.push_back("ellipse"); }
void RecordingPath::addRect(const ZEMRect& r)
{
  elements.push_back("rect");
  // The current position moves to the rectangle's top-left corner, so getCurrentPosition after
  // addRect({5, 6, 20, 30}) answers (5, 6).
  current = {r.left, r.top};
}
void RecordingPath::addPath(const ZEMGraphicsPath& other)
{
  // Only another RecordingPath's elements can be appended; any other path type adds nothing and
  // leaves the current position unchanged.
  const RecordingPath* p = dynamic_cast<const RecordingPath*>(&other);
  if (p)
    elements.insert(elements.end(), p->elements.begin(), p->elements.end());
}
void RecordingPath::addLine(const ZEMPoint& to)
{
  elements.push_back("line");
  // Lines, curves and subpath starts move the current position to their end point, as a pen would.
  current = to;
}
void RecordingPath::addBezierCurve(const ZEMPoint&, const ZEMPoint&, const ZEMPoint& end)
{
  elements.push_back("bezier");
  current = end;
}
void RecordingPath::beginSubpath(const ZEMPoint& start)
{
  elements.push_back("begin");
  current = start;
}
void RecordingPath::closeSubpath() { elements.push_back("close"); }
void RecordingPath::addRoundRect(const ZEMRect&, double) { elements.push_back("roundrect"); }

// The clip starts equal to the surface, which is also what resetClipRect restores; changing
// surface afterwards does not move the clip until resetClipRect is called.
RecordingDrawContext::RecordingDrawContext() { clip = surface; }

// Snapshots the drawing state in force into a new record. The returned reference stays valid only
// until the next record call, because push_back may reallocate, so each caller fills in its
// argument fields before making any other recording call.
DrawRecord& RecordingDrawContext::record(const char* op)
{
  DrawRecord r;
  r.op = op;
  r.fillColour = fillColour;
  r.frameColour = frameColour;
  r.fontColour = fontColour;
  r.lineWidth = lineWidth;
  r.globalAlpha = globalAlpha;
  r.font = font;
  r.clip = clip;
  records.push_back(r);
  return records.back();
}

// Returns copies in call order, or an empty vector when no call had that name; count is built on
// this.
std::vector<DrawRecord> RecordingDrawContext::calls(const std::string& op) const
{
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : records)
    if (r.op == op)
      out.push_back(r);
  return out;
}

int RecordingDrawContext::count(const std::string& op) const { return static_cast<int>(calls(op).size()); }

// moveTo is left out because it draws nothing; only the three line-drawing operations count.
std::vector<DrawRecord> RecordingDrawContext::lines() const
{
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : records)
    if (r.op == "lineTo" || r.op == "drawLineXY" || r.op == "drawLinePoints")
      out.push_back(r);
  return out;
}

std::vector<DrawRecord> RecordingDrawContext::strings() const
{
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : records)
    if (r.op == "drawStringAt" || r.op == "drawStringInRect" || r.op == "drawRotatedString")
      out.push_back(r);
  return out;
}

// The state is updated before recording, so the setLineWidth record carries the new width both in
// number and in its lineWidth snapshot; the colour and alpha setters follow the same order.
void RecordingDrawContext::setLineWidth(double width)
{
  lineWidth = width;
  record("setLineWidth").number = width;
}

// Packs cap and join into one value, so cap 1 with join 2 is stored as 18; the dash count goes in
// number2, and the dash lengths are not recorded.
void RecordingDrawContext::setLineStyle(int cap, int join, double dashPhase, int dashCount, const double*)
{
  DrawRecord& r = record("setLineStyle");
  r.style = cap * 16 + join;
  r.number = dashPhase;
  r.number2 = dashCount;
}

void RecordingDrawContext::setSolidLineStyle() { record("setSolidLineStyle"); }

void RecordingDrawContext::moveTo(const ZEMPoint& point)
{
  pen = point;
  record("moveTo").from = point;
}

// The line runs from the pen, then the pen advances, so moveTo(0,0), lineTo(10,0), lineTo(10,5)
// records lines (0,0)-(10,0) and (10,0)-(10,5).
void RecordingDrawContext::lineTo(const ZEMPoint& point)
{
  DrawRecord& r = record("lineTo");
  r.from = pen;
  r.to = point;
  pen = point;
}

// Unlike drawLinePoints, which moves the pen to its end point, drawLineXY leaves the pen where it
// was.
void RecordingDrawContext::drawLineXY(const double& x1, const double& y1, const double& x2, const double& y2)
{
  DrawRecord& r = record("drawLineXY");
  r.from = {x1, y1};
  r.to = {x2, y2};
}

void RecordingDrawContext::drawLinePoints(const ZEMPoint& from, const ZEMPoint& to)
{
  DrawRecord& r = record("drawLinePoints");
  r.from = from;
  r.to = to;
  pen = to;
}

void RecordingDrawContext::drawRect(const ZEMRect& rect, int style)
{
  DrawRecord& r = record("drawRect");
  r.rect = rect;
  r.style = style;
}

void RecordingDrawContext::drawArc(const ZEMRect& rect, float startAngle, float endAngle, int style)
{
  DrawRecord& r = record("drawArc");
  r.rect = rect;
  r.number = startAngle;
  r.number2 = endAngle;
  r.style = style;
}

void RecordingDrawContext::drawEllipse(const ZEMRect& rect, int style)
{
  DrawRecord& r = record("drawEllipse");
  r.rect = rect;
  r.style = style;
}

void RecordingDrawContext::drawDot(const ZEMPoint& p, double size)
{
  DrawRecord& r = record("drawDot");
  r.from = p;
  r.number = size;
  // Records a square of half-width size/4 around the point, e.g. size 8 at (10,10) gives {8, 8,
  // 12, 12}.
  r.rect = {p.x - size * 0.25, p.y - size * 0.25, p.x + size * 0.25, p.y + size * 0.25};
}

void RecordingDrawContext::drawPoint(const ZEMPoint& p, const ColourRecord& colour)
{
  DrawRecord& r = record("drawPoint");
  r.from = p;
  r.colour = colour;
}

void RecordingDrawContext::setPixel(const ZEMPoint& p, const ColourRecord& colour)
{
  DrawRecord& r = record("setPixel");
  r.from = p;
  r.colour = colour;
  // A pixel is recorded as a half-unit square around its point, e.g. (3,4) gives {2.75, 3.75,
  // 3.25, 4.25}.
  r.rect = {p.x - 0.25, p.y - 0.25, p.x + 0.25, p.y + 0.25};
}

void RecordingDrawContext::drawPolygon(const ZEMPoint* points, int count, int style)
{
  DrawRecord& r = record("drawPolygon");
  r.style = style;
  // A null array, or a count of zero or less, records an empty point list.
  for (int i = 0; points && i < count; ++i)
    r.points.push_back(points[i]);
}

void RecordingDrawContext::drawBitmap(ZEMBitmap* bitmap, const ZEMRect& dest, const ZEMPoint& offset, float alpha)
{
  DrawRecord& r = record("drawBitmap");
  r.object = bitmap;
  r.rect = dest;
  r.from = offset;
  r.number = alpha;
}

void RecordingDrawContext::drawStringAt(const char* text, const ZEMPoint& p)
{
  DrawRecord& r = record("drawStringAt");
  // Null text is recorded as an empty string, so a test cannot tell a null string from "".
  r.text = text ? text : "";
  r.from = p;
}

void RecordingDrawContext::drawStringInRect(const char* text, const ZEMRect& rect, int align)
{
  DrawRecord& r = record("drawStringInRect");
  r.text = text ? text : "";
  r.rect = rect;
  r.style = align;
}

void RecordingDrawContext::setFont(ZEMFont* newFont)
{
  // Only the pointer is kept, both as the current font and in the record's object field.
  font = newFont;
  record("setFont").object = newFont;
}

void RecordingDrawContext::clearRect(const ZEMRect& rect) { record("clearRect").rect = rect; }

void RecordingDrawContext::drawRotatedString(const char* text, const ZEMPoint& p, const double& angle, double height,
                                             const ColourRecord& background)
{
  DrawRecord& r = record("drawRotatedString");
  r.text = text ? text : "";
  r.from = p;
  r.number = angle;
  r.number2 = height;
  // The background colour goes in colour, the angle in number and the height in number2.
  r.colour = background;
}

void RecordingDrawContext::setFillColor(const ColourRecord& colour)
{
  fillColour = colour;
  record("setFillColor").colour = colour;
}

void RecordingDrawContext::setFrameColor(const ColourRecord& colour)
{
  frameColour = colour;
  record("setFrameColor").colour = colour;
}

void RecordingDrawContext::setFontColor(const ColourRecord& colour)
{
  fontColour = colour;
  record("setFontColor").colour = colour;
}

void RecordingDrawContext::setGlobalAlpha(double alpha)
{
  globalAlpha = alpha;
  record("setGlobalAlpha").number = alpha;
}

double RecordingDrawContext::getGlobalAlpha() { return globalAlpha; }

void RecordingDrawContext::setClipRect(const ZEMRect& rect)
{
  // The rectangle is stored as given; getClipRect returns it normalised.
  clip = rect;
  record("setClipRect").rect = rect;
}

// This query adds no record; it writes the normalised clip into out and returns out itself.
ZEMRect& RecordingDrawContext::getClipRect(ZEMRect& out)
{
  out = clip.normalised();
  return out;
}

void RecordingDrawContext::resetClipRect()
{
  clip = surface;
  record("resetClipRect");
}

void RecordingDrawContext::beginDraw() { record("beginDraw"); }

void RecordingDrawContext::endDraw() { record("endDraw"); }

void RecordingDrawContext::setDrawMode(int mode) { record("setDrawMode").style = mode; }

double RecordingDrawContext::getStringWidth(const char* text)
{
  // Width is characterWidth times the byte count, so "0.50" measures 4 × 6 = 24 and a multi-byte
  // character counts once per byte; null text measures 0.
  return text ? characterWidth * static_cast<double>(std::strlen(text)) : 0.0;
}

ZEMGradient* RecordingDrawContext::createGradient(double start1, double start2, const ColourRecord& c1,
                                                  const ColourRecord& c2)
{
  // The caller owns the gradient and ends it with release(), which deletes it.
  RecordingGradient* g = new RecordingGradient;
  g->resetColors(start1, start2, c1, c2);
  return g;
}

ZEMGraphicsPath* RecordingDrawContext::createGraphicsPath() { return new RecordingPath; }

// Only the path pointer is kept, not its elements, so a test reading the path's elements through
// the record needs the path to still be alive.
void RecordingDrawContext::drawGraphicsPath(ZEMGraphicsPath* path, int mode)
{
  DrawRecord& r = record("drawGraphicsPath");
  r.object = path;
  r.style = mode;
}

void RecordingDrawContext::fillLinearGradientTransformed(ZEMGraphicsPath* path, ZEMGradient* gradient,
                                                         const ZEMPoint& start, const ZEMPoint& end, bool evenOdd,
                                                         const ZEMTransform&)
{
  DrawRecord& r = record("fillLinearGradientTransformed");
  r.object = path;
  r.from = start;
  r.to = end;
  // evenOdd is recorded as style 1 or 0; the gradient and transform are not recorded, so a test
  // can check only the path and geometry.
  r.style = evenOdd ? 1 : 0;
  (void)gradient;
}

void RecordingDrawContext::fillLinearGradient(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& start,
                                              const ZEMPoint& end, bool evenOdd)
{
  DrawRecord& r = record("fillLinearGradient");
  r.object = path;
  r.from = start;
  r.to = end;
  r.style = evenOdd ? 1 : 0;
  (void)gradient;
}

void RecordingDrawContext::fillRadialGradientTransformed(ZEMGraphicsPath* path, ZEMGradient* gradient,
                                                         const ZEMPoint& centre, double radius,
                                                         const ZEMPoint& originOffset, bool evenOdd,
                                                         const ZEMTransform&)
{
  // For radial fills, the centre goes in from, the origin offset in to, and the radius in number.
  DrawRecord& r = record("fillRadialGradientTransformed");
  r.object = path;
  r.from = centre;
  r.to = originOffset;
  r.number = radius;
  r.style = evenOdd ? 1 : 0;
  (void)gradient;
}

void RecordingDrawContext::fillRadialGradient(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& centre,
                                              double radius, const ZEMPoint& originOffset, bool evenOdd)
{
  DrawRecord& r = record("fillRadialGradient");
  r.object = path;
  r.from = centre;
  r.to = originOffset;
  r.number = radius;
  r.style = evenOdd ? 1 : 0;
  (void)gradient;
}

}  // namespace zemtest
