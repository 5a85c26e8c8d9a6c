// The library's base of a direct-data object: keeps the host controller and the instance's
// parameters object, and hands each timer wake-up with its private-data access to the plug-in.
#pragma once

#include "platform/aax/AAX_IEffectDirectData.h"
#include "platform/aax/AAX_LiveObject.h"

class AAX_CEffectDirectData : public AAX_IEffectDirectData
{
public:
	AAX_CEffectDirectData () = default;
	AAX_CEffectDirectData (const AAX_CEffectDirectData&) = delete;
	AAX_CEffectDirectData& operator= (const AAX_CEffectDirectData&) = delete;

	AAX_Result Initialize (AAX_IController* inController, AAX_IEffectParameters* inEffectParameters) override;
	AAX_Result Uninitialize () override;
	AAX_Result TimerWakeup (AAX_IPrivateDataAccess* inDataAccess) override;

	AAX_IController* Controller () const { return mController; }
	AAX_IEffectParameters* GetEffectParameters () const { return mEffectParameters; }

protected:
	virtual AAX_Result TimerWakeup_PrivateDataAccess (AAX_IPrivateDataAccess* /*inDataAccess*/) { return AAX_SUCCESS; }
	// For a derived object told that its parameters object is going: nothing reaches it after.
	void ForgetEffectParameters () { mEffectParameters = nullptr; }

private:
	AAX_IController* mController = nullptr;
	AAX_IEffectParameters* mEffectParameters = nullptr;

	AAX_LiveObject mLiveObject;
};
