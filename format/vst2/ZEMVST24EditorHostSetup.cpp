// The editor host's settings in the VST2 deliverable.
#include "format/vst2/ZEMVST24EditorHostSetup.h"

#include "editor/ProductEditorFactory.h"
#include "gui/host/ZEMEditorHostSettings.h"

void installVST24EditorHostSettings()
{
  Corvelind::ZEMEditorHostSettings& settings = Corvelind::editorHostSettings();
  settings.idleHandlerTicksOpenEditors = false;
  settings.productEditorFactory = &createAlgorithmsTesterEditor;
}
