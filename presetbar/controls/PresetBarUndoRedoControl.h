// The undo/redo arrows of the preset bar: two round arrows; a press in the left half reports 0
// (undo), in the right half 1 (redo). Each arrow lights while its half is hovered.
#pragma once

#include "presetbar/controls/PresetBarHalvesControl.h"

class PresetBarUndoRedoControl : public PresetBarHalvesControl
{
public:
  PresetBarUndoRedoControl(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;

  void computeGeometry() override;
  // A 12-point circle in the middle of rect with a 3-point gap just below its middle on the
  // right (redo) or the left (undo), and the arrow head at that gap. The clip is restored.
  void drawRoundArrow(ZEMDrawContext* context, const ZEMRect& rect, bool redo);

  const ZEMRect& getUndoIconRect() const { return undoIconRect; }
  const ZEMRect& getRedoIconRect() const { return redoIconRect; }

protected:
  ZEMRect undoIconRect;
  ZEMRect redoIconRect;
};
