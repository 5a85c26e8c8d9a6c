// The configuration page's invisible exit area: it lies under the page's rows, so a press on
// the page that misses the tabs and the rows' active parts reports its tag (the page's close
// command). It draws nothing.
#pragma once

#include "presetbar/controls/PresetBarBasicControl.h"

class ZEMConfigMenuExitButton : public PresetBarBasicControl
{
public:
  ZEMConfigMenuExitButton(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;
  // A left press reports the unchanged value; no moves or release follow.
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
};
