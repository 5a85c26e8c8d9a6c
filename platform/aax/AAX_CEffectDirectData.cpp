// The library's base of a direct-data object.
#include "platform/aax/AAX_CEffectDirectData.h"


AAX_Result AAX_CEffectDirectData::Initialize (AAX_IController* inController, AAX_IEffectParameters* inEffectParameters)
{
	// Both pointers are stored as given and are not checked.
	mController = inController;
	mEffectParameters = inEffectParameters;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectDirectData::Uninitialize ()
{
	// Cleared, so Controller and GetEffectParameters return null afterwards.
	mController = nullptr;
	mEffectParameters = nullptr;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectDirectData::TimerWakeup (AAX_IPrivateDataAccess* inDataAccess)
{
	// A null access is rejected before the derived hook can see it.
	if (!inDataAccess)
		return AAX_ERROR_NULL_OBJECT;
	return TimerWakeup_PrivateDataAccess (inDataAccess);
}
