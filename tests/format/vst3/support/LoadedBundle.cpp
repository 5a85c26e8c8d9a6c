// The built bundle, loaded once per test program.
#include "tests/format/vst3/support/LoadedBundle.h"

#include <gtest/gtest.h>

#include <memory>

namespace vst3test {

std::string bundlePath ()
{
	return ZEM_VST3_BUNDLE_PATH;
}

vst3host::PluginModule* loadedBundle ()
{
	static std::string error;
	static std::unique_ptr<vst3host::PluginModule> module = vst3host::PluginModule::load (bundlePath (), error);
	if (!module)
		ADD_FAILURE () << "cannot load the bundle: " << error;
	return module.get ();
}

} // namespace vst3test
