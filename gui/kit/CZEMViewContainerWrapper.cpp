// View container on the kit.
#include "gui/kit/CZEMViewContainerWrapper.h"

#include "gui/kit/CZEMBitmap.h"
#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/LiveList.h"
#include "gui/controls/ZEMBaseControl.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/kit/ZEMKitConversions.h"
#include "gui/kit/createEngineView.h"
#include "vstgui/lib/controls/ccontrol.h"

#include <algorithm>
#include <vector>

namespace Corvelind
{
namespace
{
// Every wrapper that exists.
using LiveWrappers = LiveList<const CZEMViewContainerWrapper>;

// Null when the child is not a kit-backed wrapper or has no kit container.
CZEMViewContainer* kitOf(ZEMViewContainer* child)
{
  CZEMViewContainerWrapper* own = dynamic_cast<CZEMViewContainerWrapper*>(child);
  return own ? own->getKitContainer() : nullptr;
}

// Puts a kit view on top of the container, taking it back from its parking place first.
bool addOnTop(CZEMViewContainer* container, VSTGUI::CView* view)
{
  // A view still shown elsewhere is refused, before any parking state changes.
  if (view->getParentView())
    return false;  // still shown elsewhere: the caller has to remove it first
  // Unparking before addView hands the parked reference to the container on success.
  const bool wasParked = CZEMViewContainer::unparkView(view);
  if (container->addView(view))
    return true;
  // When adding fails, the reference just taken from parking is released here, because nobody else
  // holds it any more.
  if (wasParked)
    view->forget();
  return false;
}
}  // namespace

CZEMViewContainerWrapper::CZEMViewContainerWrapper(ZEMMasterGraphicalEngine* engine_, CZEMViewContainer* kit,
                                                   VSTGUI::IControlListener* listener)
  : engine(engine_), kitContainer(kit), controlListener(listener)
{
  // Registered so isLive and getLiveCount can see it.
  LiveWrappers::add(this);
}

CZEMViewContainerWrapper::~CZEMViewContainerWrapper()
{
  LiveWrappers::remove(this);
}

int CZEMViewContainerWrapper::getLiveCount() { return static_cast<int>(LiveWrappers::items().size()); }

bool CZEMViewContainerWrapper::isLive(const CZEMViewContainerWrapper* wrapper)
{
  const auto& live = LiveWrappers::items();
  // Compares pointers only, so a null or already freed wrapper reports false.
  return wrapper && std::find(live.begin(), live.end(), wrapper) != live.end();
}

VSTGUI::CView* CZEMViewContainerWrapper::kitViewOfPeer(ZEMBaseControl* control)
{
  if (!control || !control->getPeer())
    return nullptr;
  const int kind = control->getKind();
  // Only kinds 1 to 13 have a peer that is a kit view; other kinds give null.
  if (kind < 1 || kind > 13)
    return nullptr;
  return dynamic_cast<VSTGUI::CView*>(control->getPeer());
}

void CZEMViewContainerWrapper::setViewSize(const ZEMRect& rect)
{
  if (!kitContainer)
    return;
  // Size and mouseable area are set together, then the container is marked for redraw.
  kitContainer->setViewSize(kitRect(rect), true);
  kitContainer->setMouseableArea(kitRect(rect));
  kitContainer->setDirty(true);
}

ZEMRect CZEMViewContainerWrapper::getViewSize()
{
  return kitContainer ? neutralRect(kitContainer->getViewSize()) : ZEMRect{};
}

void CZEMViewContainerWrapper::setBackgroundBitmap(ZEMBitmap* bitmap)
{
  // A null bitmap leaves the background as it is; a bitmap that is not kit-backed clears it.
  if (!kitContainer || !bitmap)
    return;
  CZEMBitmapWrapper* own = dynamic_cast<CZEMBitmapWrapper*>(bitmap);
  kitContainer->setBackground(own ? own->getKitBitmap() : nullptr);
}

void CZEMViewContainerWrapper::setBackgroundBitmapId(int resourceId)
{
  // The new bitmap starts with one reference; the container keeps its own, and forget drops the
  // creator's. Without a container, forget frees the bitmap at once.
  CZEMBitmap* bitmap = new CZEMBitmap(resourceId);
  if (kitContainer)
    kitContainer->setBackground(bitmap);
  bitmap->forget();
}

void CZEMViewContainerWrapper::setBackgroundColor(const ColourRecord& colour)
{
  if (kitContainer)
    kitContainer->setBackgroundColor(kitColour(colour));
}

void CZEMViewContainerWrapper::setOverlayColor(const ColourRecord& colour)
{
  if (!kitContainer)
    return;
  kitContainer->setOverlayColor(kitColour(colour));
  // Marked dirty so the new overlay shows on the next draw.
  kitContainer->setDirty(true);
}

void CZEMViewContainerWrapper::setAlphaValue(float alpha)
{
  if (kitContainer)
    kitContainer->setAlphaValue(alpha);
}

void CZEMViewContainerWrapper::setMouseEnabled(bool enabled)
{
  if (kitContainer)
    kitContainer->setMouseEnabled(enabled);
}

void CZEMViewContainerWrapper::setMouseableArea(const ZEMRect& rect)
{
  if (kitContainer)
    kitContainer->setMouseableArea(kitRect(rect));
}

bool CZEMViewContainerWrapper::isAttached() { return kitContainer ? kitContainer->isAttached() : false; }

void CZEMViewContainerWrapper::setContinuousRedraw(bool on)
{
  // Sets the process-wide switch, which reaches every container and not just this one.
  if (kitContainer)
    CZEMViewContainer::setContinuousRedraw(on);
}

bool CZEMViewContainerWrapper::addViewContainer(ZEMViewContainer* child)
{
  CZEMViewContainer* childKit = kitOf(child);
  // A container cannot be added to itself.
  if (!kitContainer || !childKit || childKit == kitContainer)
    return false;
  return addOnTop(kitContainer, childKit);
}

bool CZEMViewContainerWrapper::addControl(ZEMBaseControl* control)
{
  if (!kitContainer || !control)
    return false;
  if (control->getPeer())
  {
    // A control that already has a peer gets that kit view put back on top, taken from parking if
    // it was parked.
    if (VSTGUI::CView* view = kitViewOfPeer(control))
      addOnTop(kitContainer, view);
  }
  else
  {
    // The first add builds the peer from the control's kind.
    createEngineView(this, control);
  }
  // The control is linked to this wrapper and the result is true whenever container and control
  // exist, whether or not the peer view went in.
  control->setParentContainer(this);
  kitContainer->setDirty(true);
  return true;
}

bool CZEMViewContainerWrapper::removeViewContainer(ZEMViewContainer* child)
{
  CZEMViewContainer* childKit = kitOf(child);
  if (!kitContainer || !childKit)
    return false;
  // The child is parked rather than freed, so a later add can reuse it; false when it is not a
  // direct child.
  return kitContainer->parkView(childKit);
}

bool CZEMViewContainerWrapper::removeControl(ZEMBaseControl* control)
{
  if (!kitContainer || !control)
    return false;
  // The parent link is cleared before any check, so even a false result leaves the control
  // unlinked.
  control->setParentContainer(nullptr);
  const int kind = control->getKind();
  // Only kinds 2 to 13 are parked here; any other kind returns false.
  if (kind < 2 || kind > 13)
    return false;
  VSTGUI::CView* view = kitViewOfPeer(control);
  if (!view)
    return false;
  kitContainer->parkView(view);
  return true;
}

int CZEMViewContainerWrapper::getTagAt(const ZEMPoint& point, bool deep)
{
  if (!kitContainer)
    return -1;
  // The point is in the same coordinates as the container's own rectangle; deep searches nested
  // containers too.
  VSTGUI::CView* view = kitContainer->getViewAt(kitPoint(point), VSTGUI::GetViewOptions().deep(deep));
  VSTGUI::CControl* kitControl = dynamic_cast<VSTGUI::CControl*>(view);
  // -1 when no kit control is under the point, or when there is no container.
  return kitControl ? kitControl->getTag() : -1;
}

bool CZEMViewContainerWrapper::containsViewContainer(ZEMViewContainer* child, bool deep)
{
  CZEMViewContainer* childKit = kitOf(child);
  if (!kitContainer || !childKit)
    return false;
  return kitContainer->isChild(childKit, deep);
}

bool CZEMViewContainerWrapper::containsControl(ZEMBaseControl* control, bool deep)
{
  if (!kitContainer || !control)
    return false;
  const int kind = control->getKind();
  // As in removeControl, only kinds 2 to 13 are looked for.
  if (kind < 2 || kind > 13)
    return false;
  VSTGUI::CView* view = kitViewOfPeer(control);
  return view ? kitContainer->isChild(view, deep) : false;
}

}  // namespace Corvelind
