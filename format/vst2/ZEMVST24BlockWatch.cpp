// Editor timer ticks without a processed block.
#include "format/vst2/ZEMVST24BlockWatch.h"

bool ZEMVST24BlockWatch::tick ()
{
	const uint32_t now = blocks.load (std::memory_order_acquire);
	// Any change in the count, even after the counter wraps, means a block came, so the quiet
	// spell ends.
	if (now != seenBlocks)
	{
		seenBlocks = now;
		quietTicks = 0;
		stopped = false;
		return false;
	}
	if (++quietTicks < kQuietTicksBeforeStop)
		return false;
	// Counting restarts, so without blocks "audio stopped" is due again: with 16, at the 16th,
	// 32nd, 48th tick.
	quietTicks = 0;
	stopped = true;
	return true;
}
