// The built AAX bundle, loaded once per test program.
#include "tests/format/aax/support/LoadedAAXBundle.h"

#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_IString.h"

#include <gtest/gtest.h>

namespace aaxtest {

std::string bundlePath ()
{
	return ZEM_AAX_BUNDLE_PATH;
}

aaxhost::PluginModule* loadedBundle ()
{
	// Made in its initialiser, after the module's own static objects: so it goes, and leaves
	// the module (ExitDll, dlclose), before they are destroyed at exit.
	static std::string error;
	static std::unique_ptr<aaxhost::PluginModule> module = [] {
		auto loaded = aaxhost::PluginModule::load (bundlePath (), error);
		if (!loaded && error.empty ())
			error = "unknown failure";
		return loaded;
	}();
	if (!module)
		ADD_FAILURE () << "cannot load " << bundlePath () << ": " << error;
	return module.get ();
}

std::unique_ptr<aaxhost::HostInstance> newInstance (double sampleRate, int maxFrames)
{
	aaxhost::PluginModule* module = loadedBundle ();
	if (!module)
		return nullptr;
	std::string error;
	auto instance = aaxhost::HostInstance::create (*module, sampleRate, maxFrames, error);
	if (!instance)
		ADD_FAILURE () << "cannot create an instance: " << error;
	return instance;
}

std::string parameterID (aaxhost::HostInstance& instance, int i)
{
	AAX_CString id;
	if (instance.parameters ()->GetParameterIDFromIndex (i + 1, &id) != AAX_SUCCESS)
		ADD_FAILURE () << "no host parameter " << i + 1;
	return id.Get ();
}

} // namespace aaxtest
