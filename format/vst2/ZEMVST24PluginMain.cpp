// The VST2 deliverable's entry point, exported as VSTPluginMain and as main (the name older
// hosts look for): one effect per call, or null when the host is none we can talk to.
#include "format/vst2/ZEMVST24EffectWrapper.h"

#include <new>

namespace {
AEffect* createEffect (audioMasterCallback audioMaster)
{
	if (!audioMaster || audioMaster (nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0)
		return nullptr;
	// No exception may reach the host: without memory there is no effect.
	try
	{
		return (new ZEMVST24EffectWrapper (audioMaster))->getAeffect ();
	}
	catch (...)
	{
		return nullptr;
	}
}
} // namespace

extern "C" {

__attribute__ ((visibility ("default"))) AEffect* VSTPluginMain (audioMasterCallback audioMaster)
{
	return createEffect (audioMaster);
}

// C++ reserves the name main for the program's own; the symbol is given its name directly.
__attribute__ ((visibility ("default"))) AEffect* vstPluginMainAlias (audioMasterCallback audioMaster) __asm__ ("main");
AEffect* vstPluginMainAlias (audioMasterCallback audioMaster)
{
	return createEffect (audioMaster);
}

} // extern "C"
