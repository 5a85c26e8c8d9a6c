// Editor-less graphical engine for pop-up tests.
#include "tests/gui/support/FakeGraphicalEngine.h"

#include <algorithm>

#include "gui/kit/ZEMGuiGlobals.h"

namespace zemtest
{

void FakeGraphicalEngine::addViewContainer(ZEMViewContainer* container)
{
  // Null is ignored. The same container added twice is listed twice.
  if (!container)
    return;
  ++additions;
  inFrame.push_back(container);
}

void FakeGraphicalEngine::removeViewContainer(ZEMViewContainer* container)
{
  // Removes one entry, the first match. An unknown container changes neither the list nor the
  // count.
  auto it = std::find(inFrame.begin(), inFrame.end(), container);
  if (it == inFrame.end())
    return;
  ++removals;
  inFrame.erase(it);
}

ZEMViewContainer* FakeGraphicalEngine::createViewContainer(const ZEMRect& rect)
{
  // While no editor is open nothing is made. The made list records containers without owning them.
  if (!editorOpen)
    return nullptr;
  PeeringContainer* container = new PeeringContainer(rect, this);
  made.push_back(container);
  return container;
}

bool FakeGraphicalEngine::containsViewContainer(ZEMViewContainer* container, bool)
{
  // The deep flag is ignored, so only containers added directly count.
  return std::find(inFrame.begin(), inFrame.end(), container) != inFrame.end();
}

// Sets the kit-wide knob mode global.
void FakeGraphicalEngine::setKnobMode(int mode) { globalKnobMode = mode; }

}  // namespace zemtest
