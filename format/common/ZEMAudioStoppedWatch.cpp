// The time since the last block, on the GUI thread's clock.
#include "format/common/ZEMAudioStoppedWatch.h"

#include <cmath>

uint32_t ZEMAudioStoppedWatch::quietMillisecondsFor (double blockMilliseconds)
{
	if (!(blockMilliseconds > 0.0))
		return kQuietMilliseconds;   // unknown, or no number
	// No host plays blocks of more than a minute in real time; the bound keeps the sum in range.
	const double block = blockMilliseconds < kLongestBlockMilliseconds ? blockMilliseconds : kLongestBlockMilliseconds;
	const uint32_t forBlock = static_cast<uint32_t> (std::ceil (block)) + kBlockMarginMilliseconds;
	return forBlock > kQuietMilliseconds ? forBlock : kQuietMilliseconds;
}

bool ZEMAudioStoppedWatch::look (double sign, uint32_t now, double blockMilliseconds)
{
	if (!(sign == seenSign))
	{
		seenSign = sign;
		quietSince = now;
		stopped = false;
		return false;
	}
	// Unsigned differences stay right across the tick count's wrap.
	if (now - quietSince < quietMillisecondsFor (blockMilliseconds))
		return false;
	quietSince = now;
	stopped = true;
	return true;
}

void ZEMAudioStoppedWatch::restartStopped (double sign)
{
	seenSign = sign;
	stopped = true;
}
