// Preset bar previous/next arrows: two 20 x 20 halves around the floored middle.
#include "presetbar/controls/PresetBarNudgeControl.h"

#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMEngineView.h"

namespace
{
// The arrow's x offsets from the middle and y offsets, tip first, closed at the tip.
const double kArrowX[PresetBarNudgeControl::kArrowPointCount] = {-17.0, -9.8, -9.8, -6.2, -6.2, -9.8, -9.8, -17.0};
const double kArrowY[PresetBarNudgeControl::kArrowPointCount] = {0.0, -6.4, -3.2, -3.2, 3.2, 3.2, 6.4, 0.0};
}  // namespace

PresetBarNudgeControl::PresetBarNudgeControl(const ZEMRect& rect, int tag) : PresetBarHalvesControl(rect, tag)
{
  // Halves and arrows come from the initial rect, since the base handlers and draw use them at
  // once.
  computeGeometry();
}

void PresetBarNudgeControl::computeGeometry()
{
  // Floored middle: a view from 0 to 41 gives cx 20, so the halves run from 0 to 20 and from 20 to
  // 40 and share x 20.
  const double cx = std::floor((viewRect.left + viewRect.right) / 2.0);
  const double cy = std::floor((viewRect.top + viewRect.bottom) / 2.0);
  leftHalf = ZEMRect{cx - 20.0, cy - 10.0, cx, cy + 10.0};
  rightHalf = ZEMRect{cx, cy - 10.0, cx + 20.0, cy + 10.0};
  for (int i = 0; i < kArrowPointCount; ++i)
  {
    leftArrow[i] = ZEMPoint{cx + kArrowX[i], cy + kArrowY[i]};
    // Negating the x offsets mirrors the arrow: the left tip sits at cx-17, the right tip at
    // cx+17.
    rightArrow[i] = ZEMPoint{cx - kArrowX[i], cy + kArrowY[i]};
  }
}

MouseResult PresetBarNudgeControl::onMouseDown(ZEMPoint& where, int& buttons)
{
  pressHalf(where, buttons);
  // Without the flag, the pressed half stays set until onMouseUp clears it.
  if (!releaseOnPress)
    return kMouseHandled;
  // Cleared after pressHalf has already reported 0 or 1, so the value stands while neither half
  // stays pressed.
  leftPressed = false;
  rightPressed = false;
  return kMouseHandledNoTracking;
}

void PresetBarNudgeControl::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawHoverBackground(context);
  context->setLineWidth(1.2);
  const ColourRecord lit = ColourRecord::make(200, 200, 200, 200);
  const ColourRecord dim = ColourRecord::make(127, 127, 124, 200);
  const ColourRecord hoverFill = ColourRecord::make(187, 187, 184, 255);
  // A half's frame is lit only while it is pressed; its fill lightens while hovered; otherwise
  // both frame and fill draw in the dim grey.
  context->setFrameColor(leftPressed ? lit : dim);
  context->setFillColor(leftHovered ? hoverFill : dim);
  context->drawPolygon(leftArrow, kArrowPointCount, kZEMDrawFilledAndStroked);
  context->setFrameColor(rightPressed ? lit : dim);
  context->setFillColor(rightHovered ? hoverFill : dim);
  context->drawPolygon(rightArrow, kArrowPointCount, kZEMDrawFilledAndStroked);
}
