// The editor host's process-wide settings of the VST3 deliverable.
#include "format/vst3/ZEMVST3EditorHostSetup.h"

#include "editor/ProductEditorFactory.h"
#include "gui/host/ZEMEditorHostSettings.h"

namespace Corvelind {

void setUpZEMVST3EditorHost ()
{
	ZEMEditorHostSettings& settings = editorHostSettings ();
	settings.idleHandlerTicksOpenEditors = false;
	settings.productEditorFactory = &createAlgorithmsTesterEditor;
}

} // namespace Corvelind
