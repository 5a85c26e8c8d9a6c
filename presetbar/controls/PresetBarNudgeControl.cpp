// Preset bar previous/next arrows: two 20 x 20 halves around the floored middle.
#include "presetbar/controls/PresetBarNudgeControl.h"

#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMEngineView.h"

namespace
{
bool inside(const ZEMRect& r, const ZEMPoint& p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

// The arrow's x offsets from the middle and y offsets, tip first, closed at the tip.
const double kArrowX[PresetBarNudgeControl::kArrowPointCount] = {-17.0, -9.8, -9.8, -6.2, -6.2, -9.8, -9.8, -17.0};
const double kArrowY[PresetBarNudgeControl::kArrowPointCount] = {0.0, -6.4, -3.2, -3.2, 3.2, 3.2, 6.4, 0.0};
}  // namespace

PresetBarNudgeControl::PresetBarNudgeControl(const ZEMRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
  computeGeometry();
}

void PresetBarNudgeControl::computeGeometry()
{
  const double cx = std::floor((viewRect.left + viewRect.right) / 2.0);
  const double cy = std::floor((viewRect.top + viewRect.bottom) / 2.0);
  leftHalf = ZEMRect{cx - 20.0, cy - 10.0, cx, cy + 10.0};
  rightHalf = ZEMRect{cx, cy - 10.0, cx + 20.0, cy + 10.0};
  for (int i = 0; i < kArrowPointCount; ++i)
  {
    leftArrow[i] = ZEMPoint{cx + kArrowX[i], cy + kArrowY[i]};
    rightArrow[i] = ZEMPoint{cx - kArrowX[i], cy + kArrowY[i]};
  }
}

void PresetBarNudgeControl::setViewSize(const ZEMRect& rect)
{
  viewRect = rect;
  computeGeometry();
  if (peer)
    peer->setViewSize(rect);
  setMouseableArea(rect);
}

void PresetBarNudgeControl::hoverHalvesFrom(const ZEMPoint& where)
{
  leftHovered = inside(leftHalf, where);
  rightHovered = inside(rightHalf, where);
}

MouseResult PresetBarNudgeControl::onMouseDown(ZEMPoint& where, int& buttons)
{
  if (buttons & (kButtonLeft | kButtonDoubleClick))
  {
    highlightCountdown = kHighlightTicks;
    leftPressed = false;
    rightPressed = false;
    if (inside(leftHalf, where))
    {
      leftPressed = true;
      value = 0.0;
    }
    if (inside(rightHalf, where))
    {
      rightPressed = true;
      value = 1.0;
    }
    invalidate();
    // Also outside both halves: the last direction is reported again.
    valueChanged();
  }
  if (!releaseOnPress)
    return kMouseHandled;
  leftPressed = false;
  rightPressed = false;
  return kMouseHandledNoTracking;
}

MouseResult PresetBarNudgeControl::onMouseMoved(ZEMPoint& where, int&)
{
  pressed = false;
  hovered = true;
  invalidate();
  hoverHalvesFrom(where);
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarNudgeControl::onMouseUp(ZEMPoint&, int&)
{
  pressed = false;
  leftPressed = false;
  rightPressed = false;
  invalidate();
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarNudgeControl::onMouseEntered(ZEMPoint& where, int&)
{
  hovered = true;
  highlightCountdown = 0;
  invalidate();
  hoverHalvesFrom(where);
  return kMouseHandled;
}

MouseResult PresetBarNudgeControl::onMouseExited(ZEMPoint&, int&)
{
  pressed = false;
  hovered = false;
  highlightCountdown = kHighlightTicks;
  leftPressed = rightPressed = leftHovered = rightHovered = false;
  invalidate();
  return kMouseHandled;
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
  context->setFrameColor(leftPressed ? lit : dim);
  context->setFillColor(leftHovered ? hoverFill : dim);
  context->drawPolygon(leftArrow, kArrowPointCount, kZEMDrawFilledAndStroked);
  context->setFrameColor(rightPressed ? lit : dim);
  context->setFillColor(rightHovered ? hoverFill : dim);
  context->drawPolygon(rightArrow, kArrowPointCount, kZEMDrawFilledAndStroked);
}
