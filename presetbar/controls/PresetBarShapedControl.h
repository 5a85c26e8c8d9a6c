// A preset bar control whose shapes follow its view rectangle: a new size stores the rectangle,
// computes the shapes again and passes the rectangle to the peer and the mouseable area.
#pragma once

#include "presetbar/controls/PresetBarBasicControl.h"

class PresetBarShapedControl : public PresetBarBasicControl
{
public:
  PresetBarShapedControl(const ZEMRect& rect, int tag);

  void setViewSize(const ZEMRect& rect) override;
  // The shapes from viewRect; each control calls it from its constructor.
  virtual void computeGeometry() = 0;
};
