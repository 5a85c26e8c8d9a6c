// What the host asks of the engine on its GUI thread while its audio thread may be inside a
// processing call: a new sample rate, and the reset of suspend and resume. Either re-prepares
// the engine (coefficients, filter histories, meters), which must never happen under a running
// block, so the request is only stored here and the next processing call applies it before its
// block, on the thread that owns the engine. Lock-free and without allocation on both sides.
#pragma once

#include <atomic>

class ZEMAlgorithmsTesterEffect;

class ZEMVST24EngineRequests
{
public:
	// GUI thread. A later rate replaces one not yet applied.
	void requestSampleRate (double rate);
	void requestReset ();
	// The processing call, before its block: the stored requests, the rate first.
	void applyTo (ZEMAlgorithmsTesterEffect& processor);

private:
	static constexpr double kNoRate = 0.0;
	std::atomic<double> pendingRate {kNoRate};
	std::atomic<bool> pendingReset {false};
	static_assert (std::atomic<double>::is_always_lock_free, "requests must not lock the audio thread");
};
