// Engine requests of the host's thread, taken by the audio thread.
#include "format/common/ZEMEngineRequests.h"

#include "core/ZEMBaseAudioProcessor.h"

static_assert (std::atomic<double>::is_always_lock_free, "the audio thread must not wait for a lock");
static_assert (std::atomic<unsigned>::is_always_lock_free, "the audio thread must not wait for a lock");

void ZEMEngineRequests::requestSampleRate (double rate)
{
	sampleRate.store (rate, std::memory_order_relaxed);
	pending.fetch_or (kSampleRate, std::memory_order_release);
}

void ZEMEngineRequests::requestReset ()
{
	pending.fetch_or (kReset, std::memory_order_release);
}

bool ZEMEngineRequests::applyTo (ZEMBaseAudioProcessor& processor)
{
	const unsigned taken = pending.exchange (0u, std::memory_order_acquire);
	// A rate stored after the exchange is read here too, and taken again with its flag at the
	// next block: the newest rate always wins.
	if (taken & kSampleRate)
		processor.setSampleRate (sampleRate.load (std::memory_order_relaxed));
	if (taken & kReset)
		processor.resetProcessing ();
	return taken != 0u;
}
