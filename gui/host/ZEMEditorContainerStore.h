// The owner of every view container an editor makes while it is open. The product editor, the
// preset bar and the option menus only point at the containers they ask for; some reach the
// view tree, some never do (the About overlay until it is shown), some leave it again (a page
// taken off the frame). At close the store releases what no tree holds, and after the frame has
// gone it frees the wrappers nobody else freed (an option menu handler frees its own two).
#pragma once

#include <vector>

#include "gui/interfaces/ZEMGeometry.h"
#include "vstgui/lib/vstguibase.h"

class ZEMMasterGraphicalEngine;

namespace VSTGUI
{
class IControlListener;
}

namespace Corvelind
{

class CZEMViewContainer;
class CZEMViewContainerWrapper;

class ZEMEditorContainerStore
{
public:
  ZEMEditorContainerStore() = default;
  ZEMEditorContainerStore(const ZEMEditorContainerStore&) = delete;
  ZEMEditorContainerStore& operator=(const ZEMEditorContainerStore&) = delete;
  ~ZEMEditorContainerStore();

  // A new kit container of the rect (view size and mouseable area) and its wrapper.
  CZEMViewContainerWrapper* make(ZEMMasterGraphicalEngine* engine, const ZEMRect& rect,
                                 VSTGUI::IControlListener* listener);
  // Before the frame closes: the reference each container was made with is dropped for every
  // container that no view tree and no parking place holds, with all it holds in turn.
  void releaseUnheld();
  // After the frame has closed: the store's own references go (the kit containers and their
  // views are freed), then every wrapper it made that still exists.
  void clear();

private:
  ZEMMasterGraphicalEngine* maker = nullptr;
  std::vector<VSTGUI::SharedPointer<CZEMViewContainer>> kits;
  std::vector<CZEMViewContainerWrapper*> wrappers;
};

}  // namespace Corvelind
