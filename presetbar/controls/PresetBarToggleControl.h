// A preset bar control that flips between two values: every left press toggles the value
// (below 0.5 becomes 1, else 0), lights the press highlight and reports it. Without the left
// button the press is not handled.
#pragma once

#include "presetbar/controls/PresetBarShapedControl.h"

class PresetBarToggleControl : public PresetBarShapedControl
{
public:
  PresetBarToggleControl(const ZEMRect& rect, int tag);

  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
};
