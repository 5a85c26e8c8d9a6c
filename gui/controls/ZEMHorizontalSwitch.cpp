// Group switch base.
#include "gui/controls/ZEMHorizontalSwitch.h"

ZEMHorizontalSwitch::ZEMHorizontalSwitch(const ZEMRect& rect, int tag, void* reserved)
  : ZEMBaseControl(rect, tag, reserved, kControlKindSwitch)
{
}

// Any release ends the edit and redraws, whatever the pointer position or buttons.
MouseResult ZEMHorizontalSwitch::onMouseUp(ZEMPoint&, int&)
{
  endEdit();
  invalidate();
  return kMouseHandled;
}
