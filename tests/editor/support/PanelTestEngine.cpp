// Graphical engine for the panel tests.
#include "tests/editor/support/PanelTestEngine.h"

#include <algorithm>

#include "core/ZEMBaseEditor.h"

namespace zemtest
{

PanelTestEngine::~PanelTestEngine() { releaseMade(); }

ZEMViewContainer* PanelTestEngine::createViewContainer(const ZEMRect& rect)
{
  // Until editorOpen is set no container is made, and the caller gets null.
  if (!editorOpen)
    return nullptr;
  auto* container = new PanelContainer(rect, this);
  made.push_back(container);
  return container;
}

void PanelTestEngine::automateParameter(int id, double value)
{
  edits.push_back(Edit{id, value});
  // Every edit is recorded, but only ids 105 to 110 are echoed, and only when an editor is set.
  if (editor && id >= 105 && id <= 110)
    editor->setParameter(id, value);
}

PanelContainer* PanelTestEngine::madeContainer(size_t n) const
{
  // An index past the end gives null instead of reading out of bounds.
  return n < made.size() ? static_cast<PanelContainer*>(made[n]) : nullptr;
}

bool PanelTestEngine::isInFrame(ZEMViewContainer* container) const
{
  return std::find(inFrame.begin(), inFrame.end(), container) != inFrame.end();
}

void PanelTestEngine::releaseMade()
{
  // Containers are deleted newest first. inFrame is cleared as well so that it holds no pointer to
  // a deleted container.
  for (auto it = made.rbegin(); it != made.rend(); ++it)
    delete *it;
  made.clear();
  inFrame.clear();
}

}  // namespace zemtest
