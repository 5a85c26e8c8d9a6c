// The exported module entry points of an AAX plug-in (see ACFEntryPoints.h). An object library,
// so a deliverable that links it always carries them.
#include "platform/aax/ACFEntryPoints.h"

#include "platform/aax/AAX_ICollection.h"
#include "platform/aax/AAX_LiveObject.h"

#define ACF_EXPORT __attribute__ ((visibility ("default")))

extern "C" {

// Describes the plug-in into the host's collection; the collection is the plug-in's definition.
ACF_EXPORT ACFRESULT ACFRegisterPlugin (AAX_ICollection* inHostCollection, AAX_ICollection** outPluginDefinition)
{
	if (outPluginDefinition)
		*outPluginDefinition = nullptr;
	if (!inHostCollection)
		return AAX_ERROR_NULL_OBJECT;
	const AAX_Result result = GetEffectDescriptions (inHostCollection);
	if (result == AAX_SUCCESS && outPluginDefinition)
		*outPluginDefinition = inHostCollection;
	return result;
}

// Components are described through the collection; there is nothing to register separately.
ACF_EXPORT ACFRESULT ACFRegisterComponent (AAX_ICollection* /*inHostCollection*/, uint32_t /*inIndex*/,
                                           void** outComponentDefinition)
{
	if (outComponentDefinition)
		*outComponentDefinition = nullptr;
	return AAX_ERROR_UNIMPLEMENTED;
}

// Objects are made by the create functions of the description, not by class factories.
ACF_EXPORT ACFRESULT ACFGetClassFactory (void* /*inHost*/, const void* /*inClassID*/, const void* /*inInterfaceID*/,
                                         void** outFactory)
{
	if (outFactory)
		*outFactory = nullptr;
	return AAX_ERROR_UNIMPLEMENTED;
}

// The module may go once no parameters, direct-data or GUI object of it is alive.
ACF_EXPORT ACFRESULT ACFCanUnloadNow (void* /*inHost*/)
{
	return AAX_LiveObject::Count () == 0 ? ACF_OK : ACF_FALSE;
}

ACF_EXPORT ACFRESULT ACFStartup (void* /*inHost*/)
{
	return ACF_OK;
}

ACF_EXPORT ACFRESULT ACFShutdown (void* /*inHost*/)
{
	return ACF_OK;
}

ACF_EXPORT ACFRESULT ACFGetSDKVersion (uint64_t* outVersion)
{
	if (!outVersion)
		return AAX_ERROR_NULL_OBJECT;
	*outVersion = kAAXStandInSDKVersion;
	return ACF_OK;
}

} // extern "C"
