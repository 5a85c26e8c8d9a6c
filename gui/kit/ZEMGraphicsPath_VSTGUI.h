// The kit-backed path, usable with either kit-backed draw context. Holds the one kit reference
// its kit path was made with.
#pragma once

#include "gui/interfaces/ZEMGraphicsPath.h"

namespace VSTGUI { class CGraphicsPath; }

namespace Corvelind
{

class ZEMGraphicsPath_VSTGUI : public ZEMGraphicsPath
{
public:
  // Takes over the kit path's reference.
  explicit ZEMGraphicsPath_VSTGUI(VSTGUI::CGraphicsPath* kitPath) : kit(kitPath) {}
  ZEMGraphicsPath_VSTGUI(const ZEMGraphicsPath_VSTGUI&) = delete;
  ZEMGraphicsPath_VSTGUI& operator=(const ZEMGraphicsPath_VSTGUI&) = delete;
  ~ZEMGraphicsPath_VSTGUI() override;

  void addArc(const ZEMRect& rect, double startAngle, double endAngle, bool clockwise) override;
  void addEllipse(const ZEMRect& rect) override;
  void addRect(const ZEMRect& rect) override;
  void addPath(const ZEMGraphicsPath& other) override;
  void addLine(const ZEMPoint& to) override;
  void addBezierCurve(const ZEMPoint& control1, const ZEMPoint& control2, const ZEMPoint& end) override;
  void beginSubpath(const ZEMPoint& start) override;
  void closeSubpath() override;
  void addRoundRect(const ZEMRect& rect, double radius) override;
  bool hitTest(const ZEMPoint& point, bool evenOdd) override;
  ZEMPoint getCurrentPosition() override;
  ZEMRect getBoundingBox() override;
  void release() override;

  VSTGUI::CGraphicsPath* getKitPath() const { return kit; }

private:
  VSTGUI::CGraphicsPath* kit = nullptr;
};

}  // namespace Corvelind
