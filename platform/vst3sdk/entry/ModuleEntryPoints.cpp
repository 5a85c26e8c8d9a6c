// The exported entry points of a plug-in module. Linux hosts call ModuleEntry right after dlopen
// and ModuleExit before dlclose; InitDll and ExitDll are the same pair under their Windows names.
// GetPluginFactory belongs to the plug-in itself and is defined next to its classes.
#include "platform/vst3sdk/ModuleInit.h"

#include "pluginterfaces/base/fplatform.h"

extern "C" {

SMTG_EXPORT_SYMBOL bool ModuleEntry (void* sharedLibraryHandle)
{
	return Steinberg::enterModule (sharedLibraryHandle);
}

SMTG_EXPORT_SYMBOL bool ModuleExit ()
{
	return Steinberg::exitModule ();
}

SMTG_EXPORT_SYMBOL bool InitDll ()
{
	return Steinberg::enterModule (nullptr);
}

SMTG_EXPORT_SYMBOL bool ExitDll ()
{
	return Steinberg::exitModule ();
}

} // extern "C"
