// A preset bar control of two halves: a left press in the left half reports 0, in the right
// half 1 (in neither, the last value again); each half keeps its own pressed and hovered state
// for drawing. The subclass places the halves in computeGeometry.
#pragma once

#include "presetbar/controls/PresetBarShapedControl.h"

class PresetBarHalvesControl : public PresetBarShapedControl
{
public:
  PresetBarHalvesControl(const ZEMRect& rect, int tag);

  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;

  bool isLeftPressed() const { return leftPressed; }
  bool isRightPressed() const { return rightPressed; }
  bool isLeftHovered() const { return leftHovered; }
  bool isRightHovered() const { return rightHovered; }
  const ZEMRect& getLeftHalf() const { return leftHalf; }
  const ZEMRect& getRightHalf() const { return rightHalf; }

protected:
  // With the left button (or a double click): the press highlight, the half pressed, its value
  // reported.
  void pressHalf(const ZEMPoint& where, int buttons);
  void hoverHalvesFrom(const ZEMPoint& where);

  bool leftPressed = false;
  bool rightPressed = false;
  bool leftHovered = false;
  bool rightHovered = false;
  ZEMRect leftHalf;
  ZEMRect rightHalf;
};
