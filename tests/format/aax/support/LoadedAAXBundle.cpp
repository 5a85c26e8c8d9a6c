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
	static std::unique_ptr<aaxhost::PluginModule> module;
	static std::string error;
	if (!module && error.empty ())
	{
		module = aaxhost::PluginModule::load (bundlePath (), error);
		if (!module && error.empty ())
			error = "unknown failure";
	}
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
