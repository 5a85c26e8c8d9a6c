// The time since the last block, on the GUI thread's clock.
#include "format/common/ZEMAudioStoppedWatch.h"

#include <cmath>

uint32_t ZEMAudioStoppedWatch::quietMillisecondsFor (double blockMilliseconds)
{
	// A block length that is no number or beyond a minute is no length a host plays in real time.
	if (!(blockMilliseconds > 0.0) || blockMilliseconds > 60000.0)
		return kQuietMilliseconds;
	const uint32_t forBlock = static_cast<uint32_t> (std::ceil (blockMilliseconds)) + kBlockMarginMilliseconds;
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
