// The previous/next arrows of the preset bar: a press in the left 20 x 20 half reports 0
// (previous), in the right half 1 (next); each half lights while hovered or pressed.
#pragma once

#include "presetbar/controls/PresetBarBasicControl.h"

class PresetBarNudgeControl : public PresetBarBasicControl
{
public:
  static constexpr int kArrowPointCount = 8;

  PresetBarNudgeControl(const ZEMRect& rect, int tag);

  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;

  // The two halves and arrows from the view rectangle's floored middle.
  void computeGeometry();

  // With it set (as the bar sets it) a press clears its half at once and asks for no move or
  // release events.
  void setReleaseOnPress(bool on) { releaseOnPress = on; }
  bool getReleaseOnPress() const { return releaseOnPress; }
  bool isLeftPressed() const { return leftPressed; }
  bool isRightPressed() const { return rightPressed; }
  bool isLeftHovered() const { return leftHovered; }
  bool isRightHovered() const { return rightHovered; }
  const ZEMRect& getLeftHalf() const { return leftHalf; }
  const ZEMRect& getRightHalf() const { return rightHalf; }
  const ZEMPoint* getLeftArrow() const { return leftArrow; }
  const ZEMPoint* getRightArrow() const { return rightArrow; }

protected:
  void hoverHalvesFrom(const ZEMPoint& where);

  bool leftPressed = false;
  bool rightPressed = false;
  bool leftHovered = false;
  bool rightHovered = false;
  bool releaseOnPress = false;
  ZEMRect leftHalf;
  ZEMRect rightHalf;
  ZEMPoint leftArrow[kArrowPointCount];
  ZEMPoint rightArrow[kArrowPointCount];
};
