// The built AAX bundle, loaded once per test program the way our host loads it (dlopen, InitDll,
// ACFStartup, ACFRegisterPlugin), and released at exit.
#pragma once

#include "tools/aaxhost/HostInstance.h"
#include "tools/aaxhost/PluginModule.h"

#include <memory>
#include <string>

namespace aaxtest {

std::string bundlePath ();
// The loaded module; a failed load fails the calling test through ADD_FAILURE and returns null.
aaxhost::PluginModule* loadedBundle ();
// A new instance of the loaded bundle in host memory (null after an ADD_FAILURE).
std::unique_ptr<aaxhost::HostInstance> newInstance (double sampleRate = 48000.0, int maxFrames = 512);

// The host id of product parameter i (0..7): the host parameter after the master bypass.
std::string parameterID (aaxhost::HostInstance& instance, int i);

} // namespace aaxtest
