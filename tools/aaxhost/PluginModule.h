// An AAX plug-in's shared object loaded the way a host loads it: dlopen, the nine module entry
// points resolved, InitDll and ACFStartup called, then ACFRegisterPlugin with a recording
// collection; ACFShutdown, ExitDll and dlclose when the module goes.
#pragma once

#include "platform/aax/ACFEntryPoints.h"
#include "tools/aaxhost/RecordedDescription.h"

#include <memory>
#include <string>

namespace aaxhost {

class PluginModule
{
public:
	// path: the bundle folder ("… .aaxplugin") or the shared object itself.
	static std::unique_ptr<PluginModule> load (const std::string& path, std::string& error);
	// A plug-in linked into this program: its description entry is called directly, and the
	// module entry points are not there (tests that need to see inside the plug-in's objects).
	static std::unique_ptr<PluginModule> describeInProcess (AAX_Result (*describe) (AAX_ICollection*), std::string& error);
	~PluginModule ();

	const RecordedDescription& description () const { return recorded; }
	const RecordedEffect* effect () const { return recorded.effect (); }
	const RecordedComponent* component () const;
	AAX_Result registerResult () const { return registered; }
	const std::string& objectPath () const { return path; }
	// Every exported entry point, by name (for the checks).
	void* symbol (const char* name) const;

	ACFCanUnloadNowProc canUnloadNow = nullptr;
	ACFGetSDKVersionProc getSDKVersion = nullptr;
	ACFRegisterComponentProc registerComponent = nullptr;
	ACFGetClassFactoryProc getClassFactory = nullptr;

private:
	PluginModule () = default;

	void* handle = nullptr;
	std::string path;
	RecordedDescription recorded;
	AAX_Result registered = AAX_ERROR_NOT_INITIALIZED;
	ACFShutdownProc shutdown = nullptr;
	bool (*exitDll) () = nullptr;
};

} // namespace aaxhost
