// The editors open in the deliverable whose idle handler ticks them (AAX), in the order they
// opened. An editor joins at the end of its open and leaves at the start of its close and when
// it is destroyed; GUI thread only.
#pragma once

#include <vector>

namespace Corvelind
{

class ZEMVSTGUIEditorWrapperV1;

std::vector<ZEMVSTGUIEditorWrapperV1*>& openEditorList();
// Takes every entry of the editor out of the list.
void removeFromOpenEditorList(ZEMVSTGUIEditorWrapperV1* editor);

}  // namespace Corvelind
