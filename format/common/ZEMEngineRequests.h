// What a host asks of the engine on a thread other than its audio thread while a processing call
// may be running there: a new sample rate, and a reset (suspend/resume, activation, set-up). Either
// re-prepares the engine (coefficients, filter histories, meters), which must never happen under
// a running block, so the request is only stored here and the next processing call applies it
// before its block, on the thread that owns the engine. Lock-free and without allocation on both
// sides: the audio thread never waits for the host's thread.
#pragma once

#include <atomic>

class ZEMBaseAudioProcessor;

class ZEMEngineRequests
{
public:
	// The host's thread. A later request of the same kind replaces an earlier one not yet taken.
	void requestSampleRate (double rate);
	void requestReset ();

	// The audio thread, at the start of a block: the sample rate first (which re-prepares the
	// engine), then the reset. True when anything was applied.
	bool applyTo (ZEMBaseAudioProcessor& processor);

private:
	static constexpr unsigned kSampleRate = 1u;
	static constexpr unsigned kReset = 2u;

	std::atomic<double> sampleRate {0.0};
	std::atomic<unsigned> pending {0u};
};
