// Placing a page's control: a new rectangle and a redraw; nothing for a control not made.
#pragma once

#include "gui/controls/ZEMBaseControl.h"

inline void placePageControl(ZEMBaseControl* control, const ZEMRect& rect)
{
  if (control == nullptr)
    return;
  control->setViewSize(rect);
  control->invalidate();
}
