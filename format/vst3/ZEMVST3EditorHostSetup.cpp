// The editor host's process-wide settings of the VST3 deliverable.
#include "format/vst3/ZEMVST3EditorHostSetup.h"

#include "editor/ProductEditorFactory.h"
#include "gui/host/ZEMEditorHostSettings.h"

// Set by the build (YYMMDDHHMM, UTC, or from SOURCE_DATE_EPOCH); without it the page shows its
// placeholder.
#ifndef ZEM_BUILD_STAMP
#define ZEM_BUILD_STAMP nullptr
#endif

namespace Corvelind {

void setUpZEMVST3EditorHost ()
{
	ZEMEditorHostSettings& settings = editorHostSettings ();
	settings.idleHandlerTicksOpenEditors = false;
	settings.productEditorFactory = &createAlgorithmsTesterEditor;
	// The configuration page's version text: this build's time and the format's tag.
	settings.versionBuildStamp = ZEM_BUILD_STAMP;
	settings.versionFormatTag = "vst3";
}

} // namespace Corvelind
