// The undo/redo arrows of the preset bar: two round arrows; a press in the left half reports 0
// (undo), in the right half 1 (redo). Each arrow lights while its half is hovered.
#pragma once

#include "presetbar/controls/PresetBarBasicControl.h"

class PresetBarUndoRedoControl : public PresetBarBasicControl
{
public:
  PresetBarUndoRedoControl(const ZEMRect& rect, int tag);

  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;

  void computeGeometry();
  // A 12-point circle in the middle of rect with a 3-point gap just below its middle on the
  // right (redo) or the left (undo), and the arrow head at that gap. The clip is restored.
  void drawRoundArrow(ZEMDrawContext* context, const ZEMRect& rect, bool redo);

  bool isLeftPressed() const { return leftPressed; }
  bool isRightPressed() const { return rightPressed; }
  bool isLeftHovered() const { return leftHovered; }
  bool isRightHovered() const { return rightHovered; }
  const ZEMRect& getLeftHalf() const { return leftHalf; }
  const ZEMRect& getRightHalf() const { return rightHalf; }
  const ZEMRect& getUndoIconRect() const { return undoIconRect; }
  const ZEMRect& getRedoIconRect() const { return redoIconRect; }

protected:
  void hoverHalvesFrom(const ZEMPoint& where);

  bool leftPressed = false;
  bool rightPressed = false;
  bool leftHovered = false;
  bool rightHovered = false;
  ZEMRect undoIconRect;
  ZEMRect redoIconRect;
  ZEMRect leftHalf;
  ZEMRect rightHalf;
};
