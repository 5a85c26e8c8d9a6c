// A rounded-rectangle button with a text: a toggle by default, optionally momentary (on while
// pressed) or reacting to double clicks only. Filled in the accent colour while on, outlined in
// the accent colour while hovered.
#pragma once

#include "gui/controls/cLCDvectorBASE.h"

class cLCDvectorRoundedButton : public cLCDvectorBASE
{
public:
  cLCDvectorRoundedButton(const ZEMRect& rect, int tag);
  ~cLCDvectorRoundedButton() override;

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

  virtual void setDoubleClickOnly(bool only);

  bool isDoubleClickOnly() const { return doubleClickOnly; }
  bool isMomentary() const { return momentary; }
  // The rounded rectangle's radius for the current body.
  double outlineRadius() const;
  // The body inset by one point on every side: the rounded rectangle.
  ZEMRect outlineRect() const;

protected:
  bool momentary = false;
  bool doubleClickOnly = false;
  char* onText = nullptr;
  char* offText = nullptr;  // while null the label shows in both states
  double maximumCornerRadius = 4.0;
};
