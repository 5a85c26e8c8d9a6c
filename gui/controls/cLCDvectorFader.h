// A vertical fader drawn with lines: a track, a handle outline and an accent indicator, with the
// value text under the body. Dragging up raises the value at twice the knob's speed; Shift drags
// finely, Ctrl, Alt or a double click resets it. The dual fader builds on it.
#pragma once

#include "gui/controls/cLCDvectorBASE.h"

class cLCDvectorFader : public cLCDvectorBASE
{
public:
  // Tag 9: value 0, default 0, wheel step 0.001.
  explicit cLCDvectorFader(const ZEMRect& rect);

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;
  // The base caption, then the value text strip at the foot of the body.
  void setCaption(const char* text, ZEMFont* font, const ColourRecord& colour, int gap) override;

  virtual void drawFader(ZEMDrawContext* context);
  virtual void drawValueText(ZEMDrawContext* context);

  // Plain fields the owner may tune (the analyser panel sets the wheel step).
  DragRange& dragRange() { return range; }
  const ZEMRect& getValueTextRect() const { return valueTextRect; }

protected:
  DragRange range;
  ZEMRect valueTextRect;
};
