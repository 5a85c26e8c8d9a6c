// What the two group switches do alike.
#include "presetbar/controls/PresetBarGroupSwitch.h"

PresetBarGroupSwitch::PresetBarGroupSwitch(const ZEMRect& rect, int tag) : ZEMHorizontalSwitch(rect, tag) {}

void PresetBarGroupSwitch::setViewSize(const ZEMRect& rect)
{
  // The base control's version sets the view; layout must follow so that segmentAt tests the new
  // viewRect.
  ZEMBaseControl::setViewSize(rect);
  layout();
}

MouseResult PresetBarGroupSwitch::onMouseMoved(ZEMPoint& where, int&)
{
  // segmentAt gives -1 between or outside the segments, so the hover clears there.
  hovered = segmentAt(where);
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarGroupSwitch::onMouseEntered(ZEMPoint& where, int& buttons) { return onMouseMoved(where, buttons); }

MouseResult PresetBarGroupSwitch::onMouseExited(ZEMPoint&, int&)
{
  hovered = -1;
  invalidate();
  return kMouseHandled;
}

// Returns true without passing the wheel on, so the wheel only repaints.
bool PresetBarGroupSwitch::onWheel(ZEMPoint&, const float&, int&)
{
  invalidate();
  return true;
}
