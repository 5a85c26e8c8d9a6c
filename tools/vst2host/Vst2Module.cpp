// A loaded VST2 plug-in.
#include "tools/vst2host/Vst2Module.h"

#include <dlfcn.h>

namespace vst2host {

// RTLD_NOW resolves every symbol at load, so a missing one fails here rather than later.
// RTLD_LOCAL keeps the plug-in's symbols out of later lookups. When neither entry point exists,
// the returned null destroys the module, which closes the handle.
std::unique_ptr<Vst2Module> Vst2Module::load (const std::string& path, std::string& error)
{
	void* handle = dlopen (path.c_str (), RTLD_NOW | RTLD_LOCAL);
	if (!handle)
	{
		const char* reason = dlerror ();
		error = "cannot load " + path + ": " + (reason ? reason : "unknown reason");
		return nullptr;
	}
	std::unique_ptr<Vst2Module> module (new Vst2Module ());
	module->handle = handle;
	void* entry = dlsym (handle, "VSTPluginMain");
	if (!entry)
		entry = dlsym (handle, "main");
	if (!entry)
	{
		error = path + " exports neither VSTPluginMain nor main";
		return nullptr;
	}
	module->pluginEntry = reinterpret_cast<PluginEntry> (entry);
	return module;
}

Vst2Module::~Vst2Module ()
{
	if (handle)
		dlclose (handle);
}

void* Vst2Module::symbol (const char* name) const
{
	// A module that failed to load holds no handle and answers null.
	return handle ? dlsym (handle, name) : nullptr;
}

} // namespace vst2host
