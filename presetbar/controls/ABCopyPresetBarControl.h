// The A/B copy button of the preset bar: an arrow between two letters that reads A -> B while
// setup A is active and B -> A otherwise, the direction in which the bar copies. A left press
// toggles the value and reports it (the bar only hears the press).
#pragma once

#include "presetbar/controls/PresetBarToggleControl.h"

class ABCopyPresetBarControl : public PresetBarToggleControl
{
public:
  static constexpr int kArrowPointCount = 8;

  ABCopyPresetBarControl(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;

  void computeGeometry() override;

  // Written by the bar: setup A is the active one.
  void setAActive(bool on) { aActive = on; }
  bool isAActive() const { return aActive; }
  const ZEMRect& getFrameRect() const { return frameRect; }
  const ZEMPoint* getArrow() const { return arrow; }

protected:
  ZEMPoint arrow[kArrowPointCount];
  bool aActive = false;
  ZEMRect frameRect;
};
