// The editor host's settings in the VST2 deliverable.
#include "format/vst2/ZEMVST24EditorHostSetup.h"

#include "editor/ProductEditorFactory.h"
#include "gui/host/ZEMEditorHostSettings.h"

// Set by the build (YYMMDDHHMM, UTC); without it the configuration page shows its placeholder.
#ifndef ZEM_BUILD_STAMP
#define ZEM_BUILD_STAMP nullptr
#endif

void installVST24EditorHostSettings()
{
  Corvelind::ZEMEditorHostSettings& settings = Corvelind::editorHostSettings();
  settings.idleHandlerTicksOpenEditors = false;
  settings.productEditorFactory = &createAlgorithmsTesterEditor;
  // The configuration page's version text: this build's time and the format's tag.
  settings.versionBuildStamp = ZEM_BUILD_STAMP;
  settings.versionFormatTag = "vst";
}
