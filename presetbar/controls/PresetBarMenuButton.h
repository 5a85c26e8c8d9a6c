// A text button of the preset bar that opens a menu; it adds nothing to the label button and
// exists as the common base of the zoom button and the resize corner.
#pragma once

#include "presetbar/controls/PresetBarLabelButton.h"

class PresetBarMenuButton : public PresetBarLabelButton
{
public:
  using PresetBarLabelButton::PresetBarLabelButton;
};
