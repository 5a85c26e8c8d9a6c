// Posts host parameter values to the algorithm's data-in ports.
#include "platform/aax/AAX_CPacketDispatcher.h"

#include "platform/aax/AAX_CParameterManager.h"
#include "platform/aax/AAX_IController.h"
#include "platform/aax/AAX_IParameter.h"

void AAX_CPacketDispatcher::Initialize (AAX_IController* inController, const AAX_CParameterManager* inParameters)
{
	mController = inController;
	mParameters = inParameters;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID inParameterID, AAX_CFieldIndex inPortIndex)
{
	if (!inParameterID)
		return AAX_ERROR_INVALID_PARAMETER_ID;
	// A new packet starts dirty, so the first Dispatch posts it. The same parameter may be
	// registered to several ports, and each registration is kept.
	mPackets.push_back ({inParameterID, inPortIndex, true});
	return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::SetDirty (AAX_CParamID inParameterID)
{
	if (!inParameterID)
		return AAX_ERROR_INVALID_PARAMETER_ID;
	// Ids are compared by their text, and every packet of that parameter is marked. An id with no
	// packet is not an error.
	for (Packet& packet : mPackets)
		if (packet.parameterID == inParameterID)
			packet.dirty = true;
	return AAX_SUCCESS;
}

void AAX_CPacketDispatcher::SetAllDirty ()
{
	for (Packet& packet : mPackets)
		packet.dirty = true;
}

AAX_Result AAX_CPacketDispatcher::Dispatch ()
{
	if (!mController || !mParameters)
		return AAX_ERROR_NULL_OBJECT;
	AAX_Result result = AAX_SUCCESS;
	for (Packet& packet : mPackets)
	{
		if (!packet.dirty)
			continue;
		// A packet whose parameter is not found is skipped and stays dirty.
		const AAX_IParameter* parameter = mParameters->GetParameterByID (packet.parameterID.c_str ());
		if (!parameter)
			continue;
		// Four bytes, because GetPacketValue writes one 32-bit word. PostPacket requires this to
		// equal the port's described packet size.
		unsigned char payload[4] = {};
		parameter->GetPacketValue (payload);
		const AAX_Result posted = mController->PostPacket (packet.port, payload, sizeof (payload));
		// A failed packet stays dirty, so the next Dispatch retries it. Later packets are still
		// posted after a failure.
		if (posted == AAX_SUCCESS)
			packet.dirty = false;
		else if (result == AAX_SUCCESS)
			result = posted;
	}
	return result;
}

void AAX_CPacketDispatcher::Clear ()
{
	mPackets.clear ();
}
