// The containers an editor made: released at close whatever became of them.
#include "gui/host/ZEMEditorContainerStore.h"

#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/kit/ZEMKitConversions.h"

namespace Corvelind
{

ZEMEditorContainerStore::~ZEMEditorContainerStore()
{
  releaseUnheld();
  clear();
}

CZEMViewContainerWrapper* ZEMEditorContainerStore::make(ZEMMasterGraphicalEngine* engine, const ZEMRect& rect,
                                                        VSTGUI::IControlListener* listener)
{
  maker = engine;
  // The container's first reference is the one that whoever adds it hands to its parent; the
  // store keeps a second one of its own until clear.
  CZEMViewContainer* kit = new CZEMViewContainer(kitRect(rect));
  kits.emplace_back(kit);
  CZEMViewContainerWrapper* wrapper = new CZEMViewContainerWrapper(engine, kit, listener);
  wrappers.push_back(wrapper);
  return wrapper;
}

void ZEMEditorContainerStore::releaseUnheld()
{
  // Decide for all first: dropping one container may free the parking place of another.
  std::vector<CZEMViewContainer*> unheld;
  for (const auto& kit : kits)
  {
    if (!kit->getParentView() && !CZEMViewContainer::isParkedAnywhere(kit.get()))
      unheld.push_back(kit.get());
  }
  for (CZEMViewContainer* kit : unheld)
    kit->forget();
}

void ZEMEditorContainerStore::clear()
{
  // Freeing the views frees their controls, and an option menu handler frees its own wrappers
  // then; only the wrappers still alive afterwards are the store's to free.
  {
    std::vector<VSTGUI::SharedPointer<CZEMViewContainer>> dropping;
    dropping.swap(kits);
  }
  std::vector<CZEMViewContainerWrapper*> made;
  made.swap(wrappers);
  for (CZEMViewContainerWrapper* wrapper : made)
  {
    if (CZEMViewContainerWrapper::isLive(wrapper) && wrapper->getEngine() == maker)
      delete wrapper;
  }
}

}  // namespace Corvelind
