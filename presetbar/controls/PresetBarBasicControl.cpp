// Preset bar control base: press and hover highlights, inner rect, hover background.
#include "presetbar/controls/PresetBarBasicControl.h"

#include <algorithm>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/BarDrawing.h"

PresetBarBasicControl::PresetBarBasicControl(const ZEMRect& rect, int tag)
  : ZEMCustomControl(rect, tag), cornerRadius(std::min(rect.getHeight() / 2.0, 4.0))
{
  computeInnerRect();
}

PresetBarBasicControl::~PresetBarBasicControl() {}

void PresetBarBasicControl::computeInnerRect()
{
  const double r = cornerRadius;
  const ZEMRect& v = viewRect;
  // Min and max keep the rectangle normalised when the view is smaller than twice the radius: a
  // view 6 wide with radius 4 gives left+2 to left+4.
  innerRect.left = std::min(v.left + r, v.right - r);
  innerRect.right = std::max(v.left + r, v.right - r);
  innerRect.top = std::min(v.top + r, v.bottom - r);
  innerRect.bottom = std::max(v.top + r, v.bottom - r);
}

void PresetBarBasicControl::setViewSize(const ZEMRect& rect)
{
  ZEMBaseControl::setViewSize(rect);
  computeInnerRect();
}

void PresetBarBasicControl::draw(ZEMDrawContext*) {}

void PresetBarBasicControl::drawHoverBackground(ZEMDrawContext* context)
{
  if (!context)
    return;
  context->setLineWidth(1.0);
  // Line width is reset to 1 even when no background is drawn.
  if (!hovered)
    return;
  context->setFillColor(ColourRecord::make(101, 101, 107, 100));
  context->setFontColor(globalGrey219);
  addRoundedRectPath(innerRect, kZEMDrawFilled, context, 4.0);
}

void PresetBarBasicControl::idleTick()
{
  // Zero means no countdown is running, so the flags are left alone.
  if (highlightCountdown == 0)
    return;
  // From kHighlightTicks the highlight clears on the 30th tick, when the count is 1, which then
  // falls to 0.
  if (highlightCountdown <= 1)
  {
    pressed = false;
    hovered = false;
    invalidate();
  }
  --highlightCountdown;
}

MouseResult PresetBarBasicControl::onMouseDown(ZEMPoint&, int& buttons)
{
  // Other buttons are consumed without a report.
  if (!(buttons & kButtonLeft))
    return kMouseHandled;
  reportPress();
  return kMouseHandled;
}

void PresetBarBasicControl::reportPress(bool releaseAfterReport)
{
  pressed = true;
  highlightCountdown = kHighlightTicks;
  invalidate();
  // Reported while pressed is still true, so any redraw it triggers shows the pressed look.
  valueChanged();
  if (releaseAfterReport)
    pressed = false;
  invalidate();
}

MouseResult PresetBarBasicControl::onMouseMoved(ZEMPoint&, int&)
{
  // Moving drops the pressed look but leaves the countdown running.
  pressed = false;
  hovered = true;
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarBasicControl::onMouseUp(ZEMPoint&, int&)
{
  pressed = false;
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarBasicControl::onMouseEntered(ZEMPoint&, int&)
{
  hovered = true;
  // Entering stops the countdown, so the hover stays as long as the pointer does.
  highlightCountdown = 0;
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarBasicControl::onMouseExited(ZEMPoint&, int&)
{
  pressed = false;
  hovered = false;
  // The flags are already cleared, but the restarted countdown redraws once more after 30 ticks.
  highlightCountdown = kHighlightTicks;
  invalidate();
  return kMouseHandled;
}
