// Kit-backed path.
#include "gui/kit/ZEMGraphicsPath_VSTGUI.h"

#include "vstgui/lib/cgraphicspath.h"

namespace Corvelind
{
namespace
{
// Both helpers copy fields one to one, with no unit or axis change.
VSTGUI::CRect kitRect(const ZEMRect& r) { return VSTGUI::CRect(r.left, r.top, r.right, r.bottom); }
VSTGUI::CPoint kitPoint(const ZEMPoint& p) { return VSTGUI::CPoint(p.x, p.y); }
}  // namespace

ZEMGraphicsPath_VSTGUI::~ZEMGraphicsPath_VSTGUI()
{
  // Releases the single kit reference this wrapper took over.
  if (kit)
    kit->forget();
  kit = nullptr;
}

void ZEMGraphicsPath_VSTGUI::addArc(const ZEMRect& rect, double startAngle, double endAngle, bool clockwise)
{
  // Each building call below does nothing when there is no kit path.
  if (kit)
    kit->addArc(kitRect(rect), startAngle, endAngle, clockwise);
}

void ZEMGraphicsPath_VSTGUI::addEllipse(const ZEMRect& rect)
{
  if (kit)
    kit->addEllipse(kitRect(rect));
}

void ZEMGraphicsPath_VSTGUI::addRect(const ZEMRect& rect)
{
  if (kit)
    kit->addRect(kitRect(rect));
}

void ZEMGraphicsPath_VSTGUI::addPath(const ZEMGraphicsPath& other)
{
  // Only another kit-backed path with a kit path of its own is appended; any other path is
  // ignored.
  const ZEMGraphicsPath_VSTGUI* same = dynamic_cast<const ZEMGraphicsPath_VSTGUI*>(&other);
  if (kit && same && same->kit)
    kit->addPath(*same->kit, nullptr);
}

void ZEMGraphicsPath_VSTGUI::addLine(const ZEMPoint& to)
{
  if (kit)
    kit->addLine(kitPoint(to));
}

void ZEMGraphicsPath_VSTGUI::addBezierCurve(const ZEMPoint& control1, const ZEMPoint& control2, const ZEMPoint& end)
{
  if (kit)
    kit->addBezierCurve(kitPoint(control1), kitPoint(control2), kitPoint(end));
}

void ZEMGraphicsPath_VSTGUI::beginSubpath(const ZEMPoint& start)
{
  if (kit)
    kit->beginSubpath(kitPoint(start));
}

void ZEMGraphicsPath_VSTGUI::closeSubpath()
{
  if (kit)
    kit->closeSubpath();
}

void ZEMGraphicsPath_VSTGUI::addRoundRect(const ZEMRect& rect, double radius)
{
  if (kit)
    kit->addRoundRect(kitRect(rect), radius);
}

bool ZEMGraphicsPath_VSTGUI::hitTest(const ZEMPoint& point, bool evenOdd)
{
  // Without a kit path no point hits; evenOdd picks the fill rule the kit tests with.
  return kit ? kit->hitTest(kitPoint(point), evenOdd, nullptr) : false;
}

ZEMPoint ZEMGraphicsPath_VSTGUI::getCurrentPosition()
{
  // Without a kit path the position is a zero point.
  if (!kit)
    return ZEMPoint{};
  const VSTGUI::CPoint p = kit->getCurrentPosition();
  return ZEMPoint{p.x, p.y};
}

ZEMRect ZEMGraphicsPath_VSTGUI::getBoundingBox()
{
  // Without a kit path the box is an all-zero rectangle.
  if (!kit)
    return ZEMRect{};
  const VSTGUI::CRect r = kit->getBoundingBox();
  return ZEMRect{r.left, r.top, r.right, r.bottom};
}

// Deletes the wrapper itself, so it must have been made with new and must not be used afterwards.
void ZEMGraphicsPath_VSTGUI::release() { delete this; }

}  // namespace Corvelind
