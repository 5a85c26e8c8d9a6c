// An invisible control that covers part of the area around an open pop-up menu; a click on it
// is a click outside the menu, which closes the pop-up and picks nothing.
#pragma once

#include "gui/controls/ZEMKickButton.h"

class ZEMCustomizableOptionMenu;

class ZEMCustomizableOptionMenuMouseCatcher : public ZEMKickButton
{
public:
  ZEMCustomizableOptionMenuMouseCatcher(const ZEMRect& rect, int tag);
  ~ZEMCustomizableOptionMenuMouseCatcher() override;

  void draw(ZEMDrawContext* context) override;
  // A left click dismisses the menu; its position, in the pop-up's coordinates, is never taken
  // for a point of the menu.
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;

  ZEMCustomizableOptionMenu* getMenu() const { return menu; }
  void setMenu(ZEMCustomizableOptionMenu* newMenu) { menu = newMenu; }

private:
  ZEMCustomizableOptionMenu* menu = nullptr;
};
