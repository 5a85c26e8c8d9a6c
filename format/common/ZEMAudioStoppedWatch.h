// Whether audio still flows, as the GUI side sees it. Hosts that stop processing keep idling the
// editor, and the last readings would then stand on the meters for good. Whenever the adapter
// looks (an editor tick, a heartbeat arriving, an editor opening) it hands the watch the sign of
// processing as it stands (a value every block with frames moves: a count of blocks, a
// heartbeat), the monotonic tick count and how long a block lasts. "Audio stopped" is due once
// the sign has stood still for kQuietMilliseconds after the look that saw it move, or for the
// block's own length and kBlockMarginMilliseconds when blocks are longer than that, and again
// after as long once more, as long as no block comes; one block ends it.
// Time, not looks, decides: neither the rate of the looks (the host's idle, the number of open
// editors) nor the block length makes the stop come early. The audio thread only moves the sign;
// the clock is read here, on the GUI thread.
#pragma once

#include <cstdint>

class ZEMAudioStoppedWatch
{
public:
	static constexpr uint32_t kQuietMilliseconds = 500;
	static constexpr uint32_t kBlockMarginMilliseconds = 250;
	static constexpr double kLongestBlockMilliseconds = 60000.0;

	// A watch that has seen no block shows audio stopped until the sign moves.
	ZEMAudioStoppedWatch () = default;

	// GUI thread: a look at now (ms of the monotonic tick count) with the sign as it stands and
	// the length of the longest block that may come next (ms, 0 when unknown). True when
	// "audio stopped" is to be sent now. A sign that is no number counts as moved.
	bool look (double sign, uint32_t now, double blockMilliseconds);
	// What has been seen so far counts for nothing: audio is stopped until the sign moves from
	// where it stands now (an editor that opens shows silence until a block after it comes).
	void restartStopped (double sign);
	// No block came for the quiet time, nor since the last look (the sign stands where that look
	// saw it).
	bool isStopped (double sign) const { return stopped && sign == seenSign; }
	// The quiet time for blocks of the given length (ms): kQuietMilliseconds, or the block's
	// length (at most kLongestBlockMilliseconds) and kBlockMarginMilliseconds when that is longer.
	static uint32_t quietMillisecondsFor (double blockMilliseconds);

private:
	double seenSign = 0.0;
	uint32_t quietSince = 0;   // the look that saw the sign move, or the last "audio stopped"
	bool stopped = true;
};
