// The base of self-drawn controls: kind 13, a default value of its own (0.5 until set), and
// every mouse event declined unless a subclass takes it.
#pragma once

#include "gui/controls/ZEMBaseControl.h"

class ZEMCustomControl : public ZEMBaseControl
{
public:
  ZEMCustomControl(const ZEMRect& rect, int tag, void* reserved = nullptr);
  ~ZEMCustomControl() override;

  void setDefaultValue(double v) override;
  double getDefaultValue() override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;

protected:
  double customDefaultValue = 0.5;
};
