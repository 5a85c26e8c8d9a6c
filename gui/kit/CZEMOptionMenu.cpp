// Kit menu of the option-menu peer.
#include "gui/kit/CZEMOptionMenu.h"

#include "vstgui/lib/cbitmap.h"

namespace Corvelind
{

void CZEMOptionMenu::draw(VSTGUI::CDrawContext* context)
{
  if (context && getBackground())
    getBackground()->draw(context, getViewSize(), getBackgroundOffset(), 1.0f);
  setDirty(false);
}

}  // namespace Corvelind
