// Posts a host parameter's value to a data-in port of the algorithm whenever the parameter is
// marked dirty: the single-value packet (its 32-bit value) through the host controller.
#pragma once

#include "platform/aax/AAX.h"

#include <string>
#include <vector>

class AAX_IController;
class AAX_CParameterManager;

class AAX_CPacketDispatcher
{
public:
	void Initialize (AAX_IController* inController, const AAX_CParameterManager* inParameters);
	// The parameter's single-value packet goes to inPortIndex.
	AAX_Result RegisterPacket (AAX_CParamID inParameterID, AAX_CFieldIndex inPortIndex);
	AAX_Result SetDirty (AAX_CParamID inParameterID);
	void SetAllDirty ();
	// Posts every dirty packet; the first failing post's result, else success.
	AAX_Result Dispatch ();
	void Clear ();

private:
	struct Packet
	{
		std::string parameterID;
		AAX_CFieldIndex port;
		bool dirty;
	};
	AAX_IController* mController = nullptr;
	const AAX_CParameterManager* mParameters = nullptr;
	std::vector<Packet> mPackets;
};
