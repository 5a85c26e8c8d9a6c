// The configuration page's invisible exit area: it lies under the page's rows, so a press on
// the page that misses the tabs and the rows' active parts reports its tag (the page's close
// command), as the bar's configuration button does. It draws nothing.
#pragma once

#include "presetbar/controls/PresetBarConfigMenuButton.h"

class ZEMConfigMenuExitButton : public PresetBarConfigMenuButton
{
public:
  ZEMConfigMenuExitButton(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;
};
