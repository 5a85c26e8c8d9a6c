// What the two group switches (the preset browser's groups and the configuration page's tabs)
// do alike: they lay their segments out again on a new size, follow the pointer with a hovered
// segment (none once it leaves), and swallow the wheel.
#pragma once

#include "gui/controls/ZEMHorizontalSwitch.h"

class PresetBarGroupSwitch : public ZEMHorizontalSwitch
{
public:
  PresetBarGroupSwitch(const ZEMRect& rect, int tag);

  void setViewSize(const ZEMRect& rect) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

protected:
  // The segments from viewRect.
  virtual void layout() = 0;
  // The segment whose hit area holds the point, -1 for none.
  virtual int segmentAt(const ZEMPoint& where) const = 0;

  int hovered = -1;
};
