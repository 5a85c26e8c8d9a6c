// The resize corner in the editor's bottom-right corner: a dark triangle with six light grip
// lines. It takes no mouse input itself; the bar's idle tick tracks the drag, sets the
// corner's zoom and reports it through the corner (tag 76).
#pragma once

#include "presetbar/controls/PresetBarScaleMenuButton.h"

class PresetBarScaleCornerControl : public PresetBarScaleMenuButton
{
public:
  explicit PresetBarScaleCornerControl(const ZEMRect& rect);

  void draw(ZEMDrawContext* context) override;
  // Press, move and release do nothing and answer handled.
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;
};
