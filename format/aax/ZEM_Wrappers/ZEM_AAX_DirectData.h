// The AAX direct-data object of one plug-in instance. On each of the host's timer wake-ups it
// carries, between the controller side and the algorithm's private blocks, the latency the
// algorithm reported (to the host), the pending values of parameters 8..44 (into block 17) and
// the messages of both directions (through block 21). Once the host has released the
// instance's parameters object the timer does nothing. Main thread only.
#pragma once

#include "format/aax/ZEM_Wrappers/ZEM_AAX_LinkedObject.h"
#include "platform/aax/AAX_CEffectDirectData.h"

#include <cstdint>

class ZEM_AAX_ControllerWrapper;

class ZEM_AAX_DirectData : public ZEM_AAX_LinkedHostObject<AAX_CEffectDirectData>
{
public:
	// The create function the description registers; null when memory runs out.
	static AAX_IEffectDirectData* Create ();

	ZEM_AAX_DirectData () = default;
	~ZEM_AAX_DirectData () override;

	int32_t lastLatency () const { return latency; }

protected:
	AAX_Result TimerWakeup_PrivateDataAccess (AAX_IPrivateDataAccess* inDataAccess) override;

private:
	AAX_Result carryParameters (ZEM_AAX_ControllerWrapper& wrapper, AAX_IPrivateDataAccess& access);
	AAX_Result carryMessages (ZEM_AAX_ControllerWrapper& wrapper, AAX_IPrivateDataAccess& access);

	int32_t latency = -1;
};
