// The search for open text editors and menu lists in a frame's view tree.
#include "gui/host/ZEMOpenPopups.h"

#include "gui/controls/ZEMCustomizableOptionMenu.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/coptionmenu.h"
#include "vstgui/lib/controls/coptionmenupopup.h"
#include "vstgui/lib/controls/ctextedit.h"

namespace Corvelind
{
namespace
{

bool isOpenPopupOrTextEditor(VSTGUI::CView* view)
{
  if (auto* edit = dynamic_cast<VSTGUI::CTextEdit*>(view))
    return edit->isTextEditorOpen();
  if (auto* menu = dynamic_cast<VSTGUI::COptionMenu*>(view))
    return menu->isInPopup();
  if (dynamic_cast<VSTGUI::COptionMenuPopup*>(view))
    return true;
  // A self-drawn menu's list is in the view tree only while its pop-up is open.
  auto* peer = dynamic_cast<ZEMEngineView*>(view);
  return peer && dynamic_cast<ZEMCustomizableOptionMenu*>(peer->getControl());
}

bool containsOpenPopupOrTextEditor(VSTGUI::CViewContainer* container)
{
  for (uint32_t i = 0; i < container->getNbViews(); ++i)
  {
    VSTGUI::CView* view = container->getView(i);
    if (!view || !view->isVisible())
      continue;
    if (VSTGUI::CViewContainer* inner = view->asViewContainer())
    {
      if (containsOpenPopupOrTextEditor(inner))
        return true;
    }
    else if (isOpenPopupOrTextEditor(view))
    {
      return true;
    }
  }
  return false;
}

}  // namespace

bool isPopupOrTextEditorOpen(VSTGUI::CFrame* frame)
{
  return frame && containsOpenPopupOrTextEditor(frame);
}

}  // namespace Corvelind
