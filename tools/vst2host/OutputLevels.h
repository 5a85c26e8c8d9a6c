// The level of what a plug-in put out, measured by the host itself (a VST2 effect reports no
// meter values to its host): peak and RMS per channel over a stretch of audio, in dBFS.
#pragma once

#include <string>

namespace vst2host {

class OutputLevels
{
public:
	void add (double left, double right);
	// "peak L R  rms L R dBFS" of what was added since the last reset, then reset.
	std::string report (double seconds);
	static double toDecibels (double linear);

private:
	double peak[2] = {0, 0};
	double squares[2] = {0, 0};
	long long frames = 0;
};

} // namespace vst2host
