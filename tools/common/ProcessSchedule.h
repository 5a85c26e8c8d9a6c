// The timing of a host's process run, counted in frames at the run's sample rate: the timed
// parameter changes (each applied once, in the first block that reaches its time) and the
// meter report once a second of audio (and after the last block).
#pragma once

#include <cstddef>
#include <vector>

namespace zemtools {

// Change: a struct with a member atSeconds.
template <typename Change>
class ChangeSchedule
{
public:
	ChangeSchedule (const std::vector<Change>& changes, double rate)
	: changes (changes), applied (changes.size (), false), rate (rate)
	{
	}

	// Calls apply (change, frame) for each change not yet applied whose time lies before the end
	// of the block of frames at start; frame is the change's own frame of the run.
	template <typename Apply>
	void applyDue (long long start, int frames, Apply&& apply)
	{
		for (size_t i = 0; i < changes.size (); ++i)
		{
			const long long at = static_cast<long long> (changes[i].atSeconds * rate);
			if (!applied[i] && at < start + frames)
			{
				applied[i] = true;
				apply (changes[i], at);
			}
		}
	}

private:
	const std::vector<Change>& changes;
	std::vector<bool> applied;
	double rate;
};

class ReportClock
{
public:
	explicit ReportClock (double rate) : second (static_cast<long long> (rate)), nextReport (second) {}

	// True when the block ending at end (of totalFrames) reaches the next whole second or the end.
	bool due (long long end, long long totalFrames)
	{
		if (end < nextReport && end < totalFrames)
			return false;
		while (nextReport <= end)
			nextReport += second;
		return true;
	}

private:
	long long second;
	long long nextReport;
};

} // namespace zemtools
