// What the host asks of the engine from its main thread (a new sample rate at setupProcessing, a
// fresh analysis at setActive), held until the audio thread takes it at the start of its next
// block. Some hosts set up or reactivate a component while its process call still runs; the
// engine then is only ever re-prepared on the audio thread, between blocks. Lock-free: the
// audio thread never waits for the host's thread.
#pragma once

#include <atomic>

class ZEMBaseAudioProcessor;

namespace Corvelind {

class ZEMVST3EngineRequests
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

} // namespace Corvelind
