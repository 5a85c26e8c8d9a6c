// The kit menu behind an option-menu peer: it draws only its background bitmap; the control
// that owns it paints titles and frames itself.
#pragma once

#include "vstgui/lib/controls/coptionmenu.h"

namespace Corvelind
{

class CZEMOptionMenu : public VSTGUI::COptionMenu
{
public:
  CZEMOptionMenu(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, int32_t tag, VSTGUI::CBitmap* background)
    : VSTGUI::COptionMenu(size, listener, tag, background, nullptr, 0)
  {
  }

  void draw(VSTGUI::CDrawContext* context) override;
};

}  // namespace Corvelind
