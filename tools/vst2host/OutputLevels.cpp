// The level of a plug-in's output, measured by the host.
#include "tools/vst2host/OutputLevels.h"

#include <cmath>
#include <cstdio>

namespace vst2host {

void OutputLevels::add (double left, double right)
{
	const double sides[2] = {left, right};
	for (int c = 0; c < 2; ++c)
	{
		// The peak is the largest absolute sample per channel. The squares are summed for the RMS.
		peak[c] = std::fmax (peak[c], std::fabs (sides[c]));
		squares[c] += sides[c] * sides[c];
	}
	++frames;
}

double OutputLevels::toDecibels (double linear)
{
	// Levels at or below 1e-6 report -120 instead of taking the log of values near zero. For
	// example, 0.5 gives about -6.02.
	return linear > 1e-6 ? 20.0 * std::log10 (linear) : -120.0;
}

std::string OutputLevels::report (double seconds)
{
	double rms[2] = {0, 0};
	for (int c = 0; c < 2; ++c)
		rms[c] = frames > 0 ? std::sqrt (squares[c] / static_cast<double> (frames)) : 0.0;
	char text[160];
	std::snprintf (text, sizeof (text), "%6.2f s  output peak %7.2f %7.2f  rms %7.2f %7.2f dBFS", seconds,
	               toDecibels (peak[0]), toDecibels (peak[1]), toDecibels (rms[0]), toDecibels (rms[1]));
	*this = OutputLevels ();
	return text;
}

} // namespace vst2host
