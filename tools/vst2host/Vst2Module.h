// A loaded VST2 plug-in: its shared object opened with dlopen and its entry point (VSTPluginMain,
// else main). The object is closed when this is destroyed, after every effect it made has been
// closed.
#pragma once

#include "platform/vst2/AEffect.h"

#include <memory>
#include <string>

namespace vst2host {

using PluginEntry = AEffect* (*) (audioMasterCallback);

class Vst2Module
{
public:
	// Null with a reason when the file does not load or has no entry point.
	static std::unique_ptr<Vst2Module> load (const std::string& path, std::string& error);
	~Vst2Module ();
	Vst2Module (const Vst2Module&) = delete;
	Vst2Module& operator= (const Vst2Module&) = delete;

	PluginEntry entry () const { return pluginEntry; }
	void* symbol (const char* name) const;

private:
	Vst2Module () = default;
	void* handle = nullptr;
	PluginEntry pluginEntry = nullptr;
};

} // namespace vst2host
