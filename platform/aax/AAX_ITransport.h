// The host's transport as a transport MIDI node of the algorithm's context offers it. Read on
// the audio thread; none of the calls blocks.
#pragma once

#include "platform/aax/AAX.h"

class AAX_ITransport
{
public:
	virtual ~AAX_ITransport () = default;

	virtual AAX_Result GetCurrentTempo (double* outTempo) const = 0;                   // beats per minute
	virtual AAX_Result GetCurrentNativeSampleLocation (int64_t* outSampleLocation) const = 0;
	virtual AAX_Result GetCurrentTickPosition (int64_t* outTickPosition) const = 0;    // 960000 per quarter note
	virtual AAX_Result IsTransportPlaying (bool* outIsPlaying) const = 0;
};

// A MIDI node field of the context. A transport node gives the transport; other nodes give null.
class AAX_IMIDINode
{
public:
	virtual ~AAX_IMIDINode () = default;
	virtual AAX_ITransport* GetTransport () = 0;
};
