// The built bundle, loaded once per test program the way a host loads it (dlopen, ModuleEntry,
// GetPluginFactory), and released at exit.
#pragma once

#include "tools/vst3host/PluginModule.h"

#include <string>

namespace vst3test {

// The bundle folder the build made.
std::string bundlePath ();
// The loaded module; a failed load fails the calling test through ADD_FAILURE and returns null.
vst3host::PluginModule* loadedBundle ();

} // namespace vst3test
