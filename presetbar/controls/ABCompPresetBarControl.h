// The A/B switch of the preset bar: "A / B" with the active setup's letter bright. Every left
// press toggles the value (below 0.5 asks for setup A, else B) and reports it.
#pragma once

#include "presetbar/controls/PresetBarBasicControl.h"

class ABCompPresetBarControl : public PresetBarBasicControl
{
public:
  ABCompPresetBarControl(const ZEMRect& rect, int tag);

  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  // Without the left button the press is not handled.
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;

  void computeGeometry();

  const ZEMRect& getFrameRect() const { return frameRect; }
  const ZEMRect& getARect() const { return aRect; }
  const ZEMRect& getDividerRect() const { return dividerRect; }
  const ZEMRect& getBRect() const { return bRect; }

protected:
  ZEMRect frameRect;
  ZEMRect aRect;
  ZEMRect dividerRect;
  ZEMRect bRect;
};
