// The A/B switch of the preset bar: "A / B" with the active setup's letter bright. Every left
// press toggles the value (below 0.5 asks for setup A, else B) and reports it.
#pragma once

#include "presetbar/controls/PresetBarToggleControl.h"

class ABCompPresetBarControl : public PresetBarToggleControl
{
public:
  // Half the width of the rectangle the "/" is centred in: room for the glyph at 14 points,
  // clear of the two letters.
  static constexpr double kSlashHalfWidth = 5.0;

  ABCompPresetBarControl(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;

  void computeGeometry() override;

  const ZEMRect& getFrameRect() const { return frameRect; }
  const ZEMRect& getARect() const { return aRect; }
  const ZEMRect& getDividerRect() const { return dividerRect; }
  const ZEMRect& getBRect() const { return bRect; }

protected:
  ZEMRect frameRect;
  ZEMRect aRect;
  ZEMRect dividerRect;
  ZEMRect slashRect;  // where the "/" is drawn: the divider's middle, as high as the letters
  ZEMRect bRect;
};
