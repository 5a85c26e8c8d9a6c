// The drawing core shared by the two kit-backed draw contexts, the control peer and the
// offscreen context: every ZEMDrawContext operation carried out on a kit draw context, with
// the few conventions in which the two differ (line-width factor, origin, bitmap rectangle,
// rotated-text box) set by the concrete class. Without a kit context nothing is drawn and the
// getters answer neutral values; the pen moves all the same.
#pragma once

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMOffscreenContext.h"

namespace VSTGUI { class CDrawContext; }

namespace Corvelind
{

// Lets one kit-backed context find the kit context of another (offscreen copyTo).
class ZEMKitContextHolder
{
public:
  virtual ~ZEMKitContextHolder() {}
  virtual VSTGUI::CDrawContext* getKitContext() const = 0;
};

struct ZEMKitDrawingConventions
{
  double lineWidthFactor = 1.0;     // the offscreen context halves line widths
  bool doubledBitmapRect = false;   // the offscreen context draws bitmaps into 2 x dest + origin
  bool widenedRotatedBox = true;    // the peer widens the rotated text box by 4 and fills it only
                                    // when the background is not fully transparent
};

template <class Base>
class ZEMKitDrawing : public Base, public ZEMKitContextHolder
{
public:
  explicit ZEMKitDrawing(const ZEMKitDrawingConventions& conventions) : rules(conventions) {}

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
  void setFont(ZEMFont* font) override;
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

  const ZEMPoint& getPen() const { return pen; }

protected:
  ZEMKitDrawingConventions rules;
  ZEMPoint pen;
  ZEMPoint origin;  // added to some coordinates; only the offscreen context moves it
};

extern template class ZEMKitDrawing<ZEMDrawContext>;
extern template class ZEMKitDrawing<ZEMOffscreenContext>;

}  // namespace Corvelind
