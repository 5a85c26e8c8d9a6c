// The configuration button of the preset bar: three short lines, white while the
// configuration page is shown (value above 0.5). A left press reports the unchanged value.
#pragma once

#include "presetbar/controls/PresetBarBasicControl.h"

class PresetBarConfigMenuButton : public PresetBarBasicControl
{
public:
  PresetBarConfigMenuButton(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
};
