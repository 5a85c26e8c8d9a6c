// The zoom menu's list: the option menu's items on a framed dark panel, with separators above
// "Increase 5%" and above "Close".
#pragma once

#include "gui/controls/ZEMCustomizableOptionMenu.h"

class PresetBarScaleOptionMenu : public ZEMCustomizableOptionMenu
{
public:
  // The positions of the items that a separator line sits above.
  static constexpr int kFirstStepItem = 8;
  static constexpr int kCloseItem = 10;

  PresetBarScaleOptionMenu(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;

  // No item hovered or selected.
  void clearChoice();
};
