// The library's base of a direct-data object.
#include "platform/aax/AAX_CEffectDirectData.h"

#include <atomic>

namespace {
std::atomic<int> liveObjects {0};
}

AAX_CEffectDirectData::AAX_CEffectDirectData ()
{
	++liveObjects;
}

AAX_CEffectDirectData::~AAX_CEffectDirectData ()
{
	--liveObjects;
}

int AAX_CEffectDirectData::LiveObjectCount ()
{
	return liveObjects.load ();
}

AAX_Result AAX_CEffectDirectData::Initialize (AAX_IController* inController, AAX_IEffectParameters* inEffectParameters)
{
	mController = inController;
	mEffectParameters = inEffectParameters;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectDirectData::Uninitialize ()
{
	mController = nullptr;
	mEffectParameters = nullptr;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectDirectData::TimerWakeup (AAX_IPrivateDataAccess* inDataAccess)
{
	if (!inDataAccess)
		return AAX_ERROR_NULL_OBJECT;
	return TimerWakeup_PrivateDataAccess (inDataAccess);
}
