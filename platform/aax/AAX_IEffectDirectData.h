// The direct-data object of one plug-in instance as the host drives it (main thread only).
#pragma once

#include "platform/aax/AAX.h"

class AAX_IController;
class AAX_IEffectParameters;
class AAX_IPrivateDataAccess;

class AAX_IEffectDirectData
{
public:
	virtual ~AAX_IEffectDirectData () = default;

	// inEffectParameters is the same instance's parameters object.
	virtual AAX_Result Initialize (AAX_IController* inController, AAX_IEffectParameters* inEffectParameters) = 0;
	virtual AAX_Result Uninitialize () = 0;
	// The host's periodic call; the access object is valid only during it.
	virtual AAX_Result TimerWakeup (AAX_IPrivateDataAccess* inDataAccess) = 0;
};
