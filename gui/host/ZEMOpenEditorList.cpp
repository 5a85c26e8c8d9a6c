// The open-editor list.
#include "gui/host/ZEMOpenEditorList.h"

#include <algorithm>

namespace Corvelind
{

std::vector<ZEMVSTGUIEditorWrapperV1*>& openEditorList()
{
  // A function-local static: built on first use, one list shared by every caller.
  static std::vector<ZEMVSTGUIEditorWrapperV1*> list;
  return list;
}

void removeFromOpenEditorList(ZEMVSTGUIEditorWrapperV1* editor)
{
  auto& list = openEditorList();
  // Erase-remove takes out all matching entries in one pass; an editor not in the list leaves it
  // unchanged.
  list.erase(std::remove(list.begin(), list.end(), editor), list.end());
}

}  // namespace Corvelind
