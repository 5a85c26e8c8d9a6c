// The search for open text editors and self-drawn menu lists in a frame's view tree. The kit's
// own option menu needs no search: its open list covers the whole frame, so the view under the
// mouse changes and the hint goes with that.
#include "gui/host/ZEMOpenPopups.h"

#include "gui/controls/ZEMCustomizableOptionMenu.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/ctextedit.h"

namespace Corvelind
{
namespace
{

bool isOpenPopupOrTextEditor(VSTGUI::CView* view)
{
  if (auto* edit = dynamic_cast<VSTGUI::CTextEdit*>(view))
    return edit->isTextEditorOpen();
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
