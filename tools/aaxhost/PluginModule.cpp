// An AAX plug-in's shared object loaded the way a host loads it.
#include "tools/aaxhost/PluginModule.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace aaxhost {

namespace {
// Turns a bundle folder into the Linux shared object inside it and returns any other path
// unchanged, including one stat cannot read. For "/x/Foo.aaxplugin/" the trailing slash is
// dropped, the stem becomes Foo, and the result is
// "/x/Foo.aaxplugin/Contents/x86_64-linux/Foo.so".
std::string objectPathFor (const std::string& path)
{
	struct stat info {};
	if (stat (path.c_str (), &info) == 0 && S_ISDIR (info.st_mode))
	{
		std::string name = path;
		// Trailing slashes would otherwise leave the last path component empty and the stem with
		// it.
		while (!name.empty () && name.back () == '/')
			name.pop_back ();
		const size_t slash = name.find_last_of ('/');
		std::string stem = slash == std::string::npos ? name : name.substr (slash + 1);
		const size_t dot = stem.rfind (".aaxplugin");
		if (dot != std::string::npos)
			stem = stem.substr (0, dot);
		return name + "/Contents/x86_64-linux/" + stem + ".so";
	}
	return path;
}
} // namespace

std::unique_ptr<PluginModule> PluginModule::load (const std::string& bundlePath, std::string& error)
{
	// Each early return below drops this module, and its destructor then calls whichever of
	// ACFShutdown, ExitDll and dlclose have been set by that point.
	std::unique_ptr<PluginModule> module (new PluginModule ());
	module->path = objectPathFor (bundlePath);
	// The module stays mapped after dlclose, as hosts keep plug-in modules loaded: its
	// process-wide objects (the kit's timer service and view registries, the idle handler) live
	// to the end of the process, and the leak checker reports only memory nothing holds.
	module->handle = dlopen (module->path.c_str (), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
	if (!module->handle)
	{
		const char* reason = dlerror ();
		error = "cannot load " + module->path + ": " + (reason ? reason : "unknown error");
		return nullptr;
	}
	auto initDll = reinterpret_cast<bool (*) ()> (module->symbol ("InitDll"));
	module->exitDll = reinterpret_cast<bool (*) ()> (module->symbol ("ExitDll"));
	auto startup = reinterpret_cast<ACFStartupProc> (module->symbol ("ACFStartup"));
	module->shutdown = reinterpret_cast<ACFShutdownProc> (module->symbol ("ACFShutdown"));
	auto registerPlugin = reinterpret_cast<ACFRegisterPluginProc> (module->symbol ("ACFRegisterPlugin"));
	module->canUnloadNow = reinterpret_cast<ACFCanUnloadNowProc> (module->symbol ("ACFCanUnloadNow"));
	module->getSDKVersion = reinterpret_cast<ACFGetSDKVersionProc> (module->symbol ("ACFGetSDKVersion"));
	module->registerComponent = reinterpret_cast<ACFRegisterComponentProc> (module->symbol ("ACFRegisterComponent"));
	module->getClassFactory = reinterpret_cast<ACFGetClassFactoryProc> (module->symbol ("ACFGetClassFactory"));
	// All nine entry points must resolve before any plug-in code is run.
	if (!initDll || !module->exitDll || !startup || !module->shutdown || !registerPlugin || !module->canUnloadNow ||
	    !module->getSDKVersion || !module->registerComponent || !module->getClassFactory)
	{
		error = module->path + " lacks one of the AAX module entry points";
		return nullptr;
	}
	if (!initDll ())
	{
		// Cleared so the destructor does not call ExitDll for a module whose InitDll reported
		// failure.
		module->exitDll = nullptr;
		error = "InitDll failed";
		return nullptr;
	}
	if (startup (nullptr) != ACF_OK)
	{
		error = "ACFStartup failed";
		return nullptr;
	}
	AAX_ICollection* definition = nullptr;
	// The plug-in must describe itself into this module's own recorder, hand back that same
	// collection, and add at least one effect that has a component.
	module->registered = registerPlugin (&module->recorded, &definition);
	if (module->registered != AAX_SUCCESS || definition != &module->recorded || !module->effect () ||
	    !module->component ())
	{
		error = "ACFRegisterPlugin failed (" + std::to_string (module->registered) + ") or described no effect";
		return nullptr;
	}
	return module;
}

std::unique_ptr<PluginModule> PluginModule::describeInProcess (AAX_Result (*describe) (AAX_ICollection*),
                                                              std::string& error)
{
	std::unique_ptr<PluginModule> module (new PluginModule ());
	module->path = "(in process)";
	// A null describe function is reported as AAX_ERROR_NULL_OBJECT instead of being called. No
	// handle or entry points are set on this path, so symbol returns null and the destructor only
	// frees the recording.
	module->registered = describe ? describe (&module->recorded) : AAX_ERROR_NULL_OBJECT;
	if (module->registered != AAX_SUCCESS || !module->effect () || !module->component ())
	{
		error = "the description failed (" + std::to_string (module->registered) + ") or described no effect";
		return nullptr;
	}
	return module;
}

// Tears down in the reverse order of load: ACFShutdown, then ExitDll, then dlclose; members left
// null by a failed or in-process load are skipped.
PluginModule::~PluginModule ()
{
	if (shutdown)
		shutdown (nullptr);
	if (exitDll)
		exitDll ();
	if (handle)
		dlclose (handle);
}

// Null when no effect was added or the first effect has no component.
const RecordedComponent* PluginModule::component () const
{
	const RecordedEffect* e = effect ();
	return e ? e->component () : nullptr;
}

void* PluginModule::symbol (const char* name) const
{
	return handle ? dlsym (handle, name) : nullptr;
}

} // namespace aaxhost
