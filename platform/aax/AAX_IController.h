// The host's services for one plug-in instance: latency, meter readings, the sample rate, and
// the delivery of parameter packets to the algorithm's data-in ports. Implemented by the host.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IController
{
public:
	virtual ~AAX_IController () = default;

	virtual AAX_Result GetSampleRate (AAX_CSampleRate* outSampleRate) const = 0;
	virtual AAX_Result GetSignalLatency (int32_t* outSamples) const = 0;
	virtual AAX_Result SetSignalLatency (int32_t inSamples) = 0;
	// The value the algorithm last wrote into the meter tap of that id.
	virtual AAX_Result GetCurrentMeterValue (AAX_CTypeID inMeterID, float* outMeterValue) const = 0;
	// Copies a packet into the data-in port of that field; the algorithm reads it from its next
	// block on. inSize must equal the port's described packet size.
	virtual AAX_Result PostPacket (AAX_CFieldIndex inFieldIndex, const void* inPayload, uint32_t inSize) = 0;
};
