// Whether audio still flows, as an open editor sees it. Hosts that stop processing keep idling
// the editor, and the last readings would then stand on the meters for good. Every tick of the
// editor's own timer (30 ms, not the host's idle rate, which may outrun large blocks) hands the
// watch the adapter's sign of processing as it stands: a value every block moves (a count of
// blocks, a heartbeat). After kQuietTicksBeforeStop ticks in which it stood still "audio
// stopped" is due, and again after as many more, as long as no block comes; one block ends it.
// GUI thread only: where the sign comes from is the adapter's business.
#pragma once

class ZEMAudioStoppedWatch
{
public:
	static constexpr int kQuietTicksBeforeStop = 16;

	// Once per editor timer tick: true when "audio stopped" is to be sent now. A sign that is
	// no number counts as moved.
	bool tick (double sign);
	// No block came for kQuietTicksBeforeStop ticks, nor since the last tick (the sign stands
	// where that tick saw it).
	bool isStopped (double sign) const { return stopped && sign == seenSign; }

private:
	double seenSign = 0.0;
	int quietTicks = 0;
	bool stopped = false;
};
