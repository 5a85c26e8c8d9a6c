// A round knob: a 300-degree track arc, a value arc and a pointer line, with the value text in
// its middle. Drags linearly (up and right raise it) or, in the angular knob mode, follows the
// pointer's angle around the centre; Ctrl, Alt or a double click resets it; the wheel steps it.
#pragma once

#include "gui/controls/cLCDvectorBASE.h"

class cLCDvectorKnob : public cLCDvectorBASE
{
public:
  static constexpr double kSweep = 300.0;        // degrees of the track
  static constexpr double kStartOffset = 60.0;   // degrees below three o'clock where it starts
  static constexpr double kRingWidth = 3.0;      // points between track and value arc

  cLCDvectorKnob(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

  // Plain fields the owner may tune (the analyser panel sets the wheel step).
  DragRange& dragRange() { return range; }
  // Where the value text sits: a 12-point strip across the middle of the body.
  ZEMRect valueTextRect() const;

protected:
  void drawKnobBody(ZEMDrawContext* context);
  void drawKnobValueText(ZEMDrawContext* context);
  // The knob's drag step without the edit-box check of subclasses.
  MouseResult knobDragStep(ZEMPoint& where, int& buttons);

  DragRange range;
};
