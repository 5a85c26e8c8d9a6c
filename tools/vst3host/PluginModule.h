// A loaded VST3 module: the shared object of a bundle opened with dlopen, entered through
// ModuleEntry, and its plug-in factory. Leaving the module (ModuleExit, dlclose) happens when the
// object is destroyed, after every object made by the factory must have been released.
#pragma once

#include "pluginterfaces/base/ipluginbase.h"

#include <memory>
#include <string>

namespace vst3host {

class PluginModule
{
public:
	// path: a bundle folder ("NAME.vst3") or the shared object itself. Null with a reason on failure.
	static std::unique_ptr<PluginModule> load (const std::string& path, std::string& error);
	// The shared object inside a bundle folder, or the path itself when it is not a folder.
	static std::string sharedObjectPath (const std::string& path);

	~PluginModule ();
	PluginModule (const PluginModule&) = delete;
	PluginModule& operator= (const PluginModule&) = delete;

	Steinberg::IPluginFactory* factory () const { return pluginFactory; }
	// The factory's newest interface, or null when it does not offer it (borrowed pointers).
	Steinberg::IPluginFactory2* factory2 () const { return pluginFactory2; }
	Steinberg::IPluginFactory3* factory3 () const { return pluginFactory3; }
	void* symbol (const char* name) const;

private:
	PluginModule () = default;

	void* handle = nullptr;
	bool entered = false;
	Steinberg::IPluginFactory* pluginFactory = nullptr;
	Steinberg::IPluginFactory2* pluginFactory2 = nullptr;
	Steinberg::IPluginFactory3* pluginFactory3 = nullptr;
};

} // namespace vst3host
