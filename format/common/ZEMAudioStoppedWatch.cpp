// Editor timer ticks without a processed block.
#include "format/common/ZEMAudioStoppedWatch.h"

bool ZEMAudioStoppedWatch::tick (double sign)
{
	if (!(sign == seenSign))
	{
		seenSign = sign;
		quietTicks = 0;
		stopped = false;
		return false;
	}
	if (++quietTicks < kQuietTicksBeforeStop)
		return false;
	quietTicks = 0;
	stopped = true;
	return true;
}
