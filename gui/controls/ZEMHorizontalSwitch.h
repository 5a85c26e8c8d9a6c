// The base of the group switches (a row of choices); ending a press ends the edit and redraws.
#pragma once

#include "gui/controls/ZEMBaseControl.h"

class ZEMHorizontalSwitch : public ZEMBaseControl
{
public:
  ZEMHorizontalSwitch(const ZEMRect& rect, int tag, void* reserved = nullptr);

  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
};
