// A loaded VST3 module: dlopen, ModuleEntry, GetPluginFactory; and the way back.
#include "tools/vst3host/PluginModule.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace vst3host {

namespace {
using ModuleEntryFunction = bool (*) (void*);
using ModuleExitFunction = bool (*) ();
using GetFactoryFunction = Steinberg::IPluginFactory* (*) ();

// Also false when stat fails, so a path that does not exist reaches dlopen unchanged and fails
// there.
bool isDirectory (const std::string& path)
{
	struct stat info {};
	return stat (path.c_str (), &info) == 0 && S_ISDIR (info.st_mode);
}
} // namespace

std::string PluginModule::sharedObjectPath (const std::string& path)
{
	if (!isDirectory (path))
		return path;
	std::string bundle = path;
	// Trailing slashes are trimmed; the size check keeps a lone "/" intact.
	while (bundle.size () > 1 && bundle.back () == '/')
		bundle.pop_back ();
	// Example: "/plugins/Gain.vst3/" gives name "Gain" and returns
	// "/plugins/Gain.vst3/Contents/x86_64-linux/Gain.so"; with no slash, npos + 1 is 0 and the
	// whole string is the name.
	std::string name = bundle.substr (bundle.find_last_of ('/') + 1);
	const std::string suffix = ".vst3";
	// A name that is exactly ".vst3" keeps its suffix, because it must be longer than the suffix.
	if (name.size () > suffix.size () && name.compare (name.size () - suffix.size (), suffix.size (), suffix) == 0)
		name.resize (name.size () - suffix.size ());
	return bundle + "/Contents/x86_64-linux/" + name + ".so";
}

std::unique_ptr<PluginModule> PluginModule::load (const std::string& path, std::string& error)
{
	const std::string library = sharedObjectPath (path);
	std::unique_ptr<PluginModule> module (new PluginModule ());
	// RTLD_NOW resolves every symbol at load, so unresolved ones fail here; RTLD_LOCAL keeps the
	// module's symbols from resolving later loads.
	module->handle = dlopen (library.c_str (), RTLD_NOW | RTLD_LOCAL);
	if (!module->handle)
	{
		const char* reason = dlerror ();
		error = "cannot open " + library + ": " + (reason ? reason : "unknown reason");
		return nullptr;
	}
	auto entry = reinterpret_cast<ModuleEntryFunction> (module->symbol ("ModuleEntry"));
	if (!entry)
	{
		error = "the module exports no ModuleEntry";
		return nullptr;
	}
	if (!entry (module->handle))
	{
		error = "ModuleEntry returned false";
		return nullptr;
	}
	// Set only after ModuleEntry succeeds, so ModuleExit runs only for an entered module; later
	// failures still go through the destructor, which exits and closes it.
	module->entered = true;
	auto getFactory = reinterpret_cast<GetFactoryFunction> (module->symbol ("GetPluginFactory"));
	if (!getFactory)
	{
		error = "the module exports no GetPluginFactory";
		return nullptr;
	}
	module->pluginFactory = getFactory ();
	if (!module->pluginFactory)
	{
		error = "GetPluginFactory returned null";
		return nullptr;
	}
	void* object = nullptr;
	// Both newer interfaces are optional; a refused query leaves its pointer null.
	if (module->pluginFactory->queryInterface (Steinberg::IPluginFactory2::iid, &object) == Steinberg::kResultOk)
		module->pluginFactory2 = static_cast<Steinberg::IPluginFactory2*> (object);
	object = nullptr;
	if (module->pluginFactory->queryInterface (Steinberg::IPluginFactory3::iid, &object) == Steinberg::kResultOk)
		module->pluginFactory3 = static_cast<Steinberg::IPluginFactory3*> (object);
	return module;
}

PluginModule::~PluginModule ()
{
	// The factory references are dropped before ModuleExit and dlclose, because their code lives
	// in the shared object being unloaded.
	if (pluginFactory3)
		pluginFactory3->release ();
	if (pluginFactory2)
		pluginFactory2->release ();
	if (pluginFactory)
		pluginFactory->release ();
	if (entered)
		if (auto exitModule = reinterpret_cast<ModuleExitFunction> (symbol ("ModuleExit")))
			exitModule ();
	if (handle)
		dlclose (handle);
}

void* PluginModule::symbol (const char* name) const
{
	return handle ? dlsym (handle, name) : nullptr;
}

} // namespace vst3host
