// What differs between the deliverables in the editor host, set once by the format adapter when
// its module loads (the GUI library is built once and linked into every deliverable):
// - who ticks the open editors: each editor's own timer (VST3, VST2), or the process-wide idle
//   handler walking the list of open editors (AAX), which then also makes a view marked dirty
//   invalidate at once;
// - the product editor the editor hosts create, so the GUI framework never names the product;
// - the build stamp and format tag that the configuration page's version text shows.
#pragma once

#include "core/ZEMBaseEditor.h"

namespace Corvelind
{

struct ZEMEditorHostSettings
{
  // True in the AAX deliverable: the idle handler ticks every editor in the open-editor list and
  // the kit invalidates dirty views at once. False elsewhere: each attached editor ticks from its
  // own timer and redraws its dirty views at the frame's idle.
  bool idleHandlerTicksOpenEditors = false;
  // Makes the product editor of an editor host that was given no factory of its own.
  ZEMProductEditorFactory productEditorFactory = nullptr;
  // The deliverable's build time as ten digits YYMMDDHHMM, and its format tag ("vst3", "vst",
  // "aax"): texts that live as long as the process (literals). Unset, the version text keeps its
  // placeholders and shows no tag.
  const char* versionBuildStamp = nullptr;
  const char* versionFormatTag = nullptr;
};

// The process-wide settings (GUI thread only).
ZEMEditorHostSettings& editorHostSettings();

}  // namespace Corvelind
