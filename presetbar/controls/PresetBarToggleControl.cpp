// A preset bar control that flips between two values.
#include "presetbar/controls/PresetBarToggleControl.h"

#include "gui/interfaces/ZEMEngineView.h"

PresetBarToggleControl::PresetBarToggleControl(const ZEMRect& rect, int tag) : PresetBarShapedControl(rect, tag) {}

MouseResult PresetBarToggleControl::onMouseDown(ZEMPoint&, int& buttons)
{
  if (!(buttons & kButtonLeft))
    return kMouseNotHandled;
  value = static_cast<int>(value + 0.5) != 0 ? 0.0 : 1.0;
  reportPress();
  return kMouseHandled;
}
