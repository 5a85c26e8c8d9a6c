// The host's transport as the algorithm's transport node offers it: a tempo, a sample position
// that runs on with every block while playing, the tick position that follows from them, and
// the playing state. Also the MIDI node fields of the context (only the transport node has one).
#pragma once

#include "platform/aax/AAX_ITransport.h"

namespace aaxhost {

class FakeTransport : public AAX_ITransport
{
public:
	static constexpr double kTicksPerQuarterNote = 960000.0;

	AAX_Result GetCurrentTempo (double* outTempo) const override;
	AAX_Result GetCurrentNativeSampleLocation (int64_t* outSampleLocation) const override;
	AAX_Result GetCurrentTickPosition (int64_t* outTickPosition) const override;
	AAX_Result IsTransportPlaying (bool* outIsPlaying) const override;

	void setTempo (double bpm) { tempo = bpm; }
	void setPlaying (bool isPlaying) { playing = isPlaying; }
	void locate (int64_t sample) { position = sample; }
	// After a block: the position moves on while playing.
	void advance (int frames, double sampleRate);
	void setSampleRate (double rate) { sampleRate = rate; }

private:
	double tempo = 120.0;
	double sampleRate = 48000.0;
	int64_t position = 0;
	bool playing = false;
};

class FakeMIDINode : public AAX_IMIDINode
{
public:
	explicit FakeMIDINode (AAX_ITransport* transport) : transport (transport) {}
	AAX_ITransport* GetTransport () override { return transport; }

private:
	AAX_ITransport* transport;
};

} // namespace aaxhost
