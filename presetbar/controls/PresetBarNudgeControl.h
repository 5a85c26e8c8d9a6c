// The previous/next arrows of the preset bar: a press in the left 20 x 20 half reports 0
// (previous), in the right half 1 (next); each half lights while hovered or pressed.
#pragma once

#include "presetbar/controls/PresetBarHalvesControl.h"

class PresetBarNudgeControl : public PresetBarHalvesControl
{
public:
  static constexpr int kArrowPointCount = 8;

  PresetBarNudgeControl(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;

  // The two halves and arrows from the view rectangle's floored middle.
  void computeGeometry() override;

  // With it set (as the bar sets it) a press clears its half at once and asks for no move or
  // release events.
  void setReleaseOnPress(bool on) { releaseOnPress = on; }
  bool getReleaseOnPress() const { return releaseOnPress; }
  const ZEMPoint* getLeftArrow() const { return leftArrow; }
  const ZEMPoint* getRightArrow() const { return rightArrow; }

protected:
  bool releaseOnPress = false;
  ZEMPoint leftArrow[kArrowPointCount];
  ZEMPoint rightArrow[kArrowPointCount];
};
