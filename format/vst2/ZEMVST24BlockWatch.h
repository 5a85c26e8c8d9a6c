// Whether the host still processes, as the open editor sees it. VST2 has no word for a stopped
// transport, and hosts that stop processing keep idling the editor: then the last readings
// would stand on the meters for good. The processing call counts its blocks; every tick of the
// editor's own timer looks whether the count moved (the timer's 30 ms, not the host's idle
// rate, which may outrun large blocks). After kQuietTicksBeforeStop ticks without a block "audio
// stopped" is due, and again after as many more, as long as no block comes; one block ends it.
//
// Lock-free: the audio thread only increments an atomic; the rest is the GUI thread's.
#pragma once

#include <atomic>
#include <cstdint>

class ZEMVST24BlockWatch
{
public:
	static constexpr int kQuietTicksBeforeStop = 16;

	// The thread that runs the processor: one block was processed.
	void blockDone () { blocks.fetch_add (1, std::memory_order_release); }
	// GUI thread, once per editor timer tick: true when "audio stopped" is to be sent now.
	bool tick ();
	// GUI thread: no block came for kQuietTicksBeforeStop ticks, nor since.
	bool isStopped () const { return stopped && blocks.load (std::memory_order_acquire) == seenBlocks; }

private:
	std::atomic<uint32_t> blocks {0};
	static_assert (std::atomic<uint32_t>::is_always_lock_free, "counting blocks must not lock the audio thread");
	uint32_t seenBlocks = 0;
	int quietTicks = 0;
	bool stopped = false;
};
