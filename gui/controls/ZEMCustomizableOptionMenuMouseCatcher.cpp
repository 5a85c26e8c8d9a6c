// Mouse catcher around an open pop-up menu.
#include "gui/controls/ZEMCustomizableOptionMenuMouseCatcher.h"

#include "gui/controls/ZEMCustomizableOptionMenu.h"

ZEMCustomizableOptionMenuMouseCatcher::ZEMCustomizableOptionMenuMouseCatcher(const ZEMRect& rect, int tag_)
  : ZEMKickButton(rect, tag_)
{
  reportMouseDown = false;
}

ZEMCustomizableOptionMenuMouseCatcher::~ZEMCustomizableOptionMenuMouseCatcher() { menu = nullptr; }

void ZEMCustomizableOptionMenuMouseCatcher::draw(ZEMDrawContext*) {}

MouseResult ZEMCustomizableOptionMenuMouseCatcher::onMouseDown(ZEMPoint&, int& buttons)
{
  // Other buttons leave the pop-up open, as they do on the menu itself.
  if (menu && (buttons & kButtonLeft))
    menu->dismiss();
  return kMouseHandled;
}
