// A preset bar control of two halves.
#include "presetbar/controls/PresetBarHalvesControl.h"

#include "gui/interfaces/ZEMEngineView.h"

namespace
{
// Edges count as inside, so a point on the x where two touching halves meet is inside both.
bool inside(const ZEMRect& r, const ZEMPoint& p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }
}  // namespace

PresetBarHalvesControl::PresetBarHalvesControl(const ZEMRect& rect, int tag) : PresetBarShapedControl(rect, tag) {}

void PresetBarHalvesControl::hoverHalvesFrom(const ZEMPoint& where)
{
  leftHovered = inside(leftHalf, where);
  rightHovered = inside(rightHalf, where);
}

void PresetBarHalvesControl::pressHalf(const ZEMPoint& where, int buttons)
{
  // Any other button leaves every flag and the value untouched.
  if (!(buttons & (kButtonLeft | kButtonDoubleClick)))
    return;
  highlightCountdown = kHighlightTicks;
  leftPressed = false;
  rightPressed = false;
  if (inside(leftHalf, where))
  {
    leftPressed = true;
    value = 0.0;
  }
  // Checked after the left half, so a point on a shared edge sets both flags and ends with value
  // 1.
  if (inside(rightHalf, where))
  {
    rightPressed = true;
    value = 1.0;
  }
  invalidate();
  // A press outside both halves reports the last value again.
  valueChanged();
}

MouseResult PresetBarHalvesControl::onMouseDown(ZEMPoint& where, int& buttons)
{
  pressHalf(where, buttons);
  return kMouseHandled;
}

MouseResult PresetBarHalvesControl::onMouseMoved(ZEMPoint& where, int&)
{
  // A move clears the pressed state and works out each half's hover again from the point.
  pressed = false;
  hovered = true;
  invalidate();
  hoverHalvesFrom(where);
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarHalvesControl::onMouseUp(ZEMPoint&, int&)
{
  // Release clears both pressed halves but keeps the hover, which stays until the next move or
  // exit.
  pressed = false;
  leftPressed = false;
  rightPressed = false;
  invalidate();
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarHalvesControl::onMouseEntered(ZEMPoint& where, int&)
{
  hovered = true;
  // Entering stops the highlight countdown that leaving restarts.
  highlightCountdown = 0;
  invalidate();
  hoverHalvesFrom(where);
  return kMouseHandled;
}

MouseResult PresetBarHalvesControl::onMouseExited(ZEMPoint&, int&)
{
  pressed = false;
  hovered = false;
  highlightCountdown = kHighlightTicks;
  // All four half flags are cleared, so no half stays lit once the pointer is gone.
  leftPressed = rightPressed = leftHovered = rightHovered = false;
  invalidate();
  return kMouseHandled;
}
