// Engine-made kit container: overlay, continuous redraw, parked views.
#include "gui/kit/CZEMViewContainer.h"

#include <algorithm>

#include "gui/kit/LiveList.h"
#include "vstgui/lib/cdrawcontext.h"

namespace Corvelind
{
namespace
{
// One switch for the whole process: each container reads the same value.
bool continuousRedraw = false;

// Every live container, so a parked view can be found again from any container.
using LiveContainers = LiveList<CZEMViewContainer>;
}  // namespace

CZEMViewContainer::CZEMViewContainer(const VSTGUI::CRect& size) : VSTGUI::CViewContainer(size)
{
  // Registering here lets unparkView and isParkedAnywhere reach this container from any other.
  LiveContainers::add(this);
}

CZEMViewContainer::~CZEMViewContainer() noexcept
{
  // Taken out of the live list first, so no lookup finds it while it is being torn down.
  LiveContainers::remove(this);
  std::vector<VSTGUI::CView*> release;
  // The list is emptied before any view is released, so during the releases this container reports
  // nothing parked.
  release.swap(parked);
  for (VSTGUI::CView* view : release)
    view->forget();
}

void CZEMViewContainer::setContinuousRedraw(bool on) { continuousRedraw = on; }

bool CZEMViewContainer::getContinuousRedraw() { return continuousRedraw; }

void CZEMViewContainer::drawRect(VSTGUI::CDrawContext* context, const VSTGUI::CRect& updateRect)
{
  // The overlay is painted after the children, so it tints them too.
  VSTGUI::CViewContainer::drawRect(context, updateRect);
  if (context && overlay.alpha > 0)
  {
    // The overlay covers only the part of the update rectangle inside the container. Example:
    // update (0,0,200,200) and own size (50,50,150,100) give (50,50,150,100).
    VSTGUI::CRect area = updateRect;
    area.normalize();
    const VSTGUI::CRect& own = getViewSize();
    area.left = std::max(area.left, own.left);
    area.top = std::max(area.top, own.top);
    area.right = std::min(area.right, own.right);
    area.bottom = std::min(area.bottom, own.bottom);
    if (!area.isEmpty())
    {
      context->setFillColor(overlay);
      context->drawRect(area, VSTGUI::kDrawFilled);
    }
  }
  if (continuousRedraw)
    setDirty(true);
}

bool CZEMViewContainer::parkView(VSTGUI::CView* view)
{
  if (!view || view->getParentView() != this)
    return false;
  // Removing without forget hands the view's reference over to the parked list.
  if (!removeView(view, false))
    return false;
  parked.push_back(view);
  return true;
}

bool CZEMViewContainer::unparkView(VSTGUI::CView* view)
{
  // Searches every live container; the first one holding the view gives it up.
  for (CZEMViewContainer* container : LiveContainers::items())
  {
    auto it = std::find(container->parked.begin(), container->parked.end(), view);
    if (it != container->parked.end())
    {
      // Erased without forget: the reference passes to the caller, who must add the view or
      // release it.
      container->parked.erase(it);
      return true;
    }
  }
  return false;
}

bool CZEMViewContainer::isParked(VSTGUI::CView* view) const
{
  return std::find(parked.begin(), parked.end(), view) != parked.end();
}

}  // namespace Corvelind

namespace Corvelind
{

int CZEMViewContainer::getLiveCount() { return static_cast<int>(LiveContainers::items().size()); }

bool CZEMViewContainer::isParkedAnywhere(VSTGUI::CView* view)
{
  for (CZEMViewContainer* container : LiveContainers::items())
  {
    if (container->isParked(view))
      return true;
  }
  return false;
}

}  // namespace Corvelind
