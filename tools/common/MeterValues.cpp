// Meter values read as levels in dBFS, correlation and balance.
#include "tools/common/MeterValues.h"

#include <cmath>
#include <cstdio>

namespace zemtools {

double* MeterValues::valueOf (int id)
{
	// Ids 10 to 19 map in this order: 10 levelL, 11 levelR, up to 18 correlation and 19 balance;
	// any other id gives nullptr.
	double* const values[] = {&levelL, &levelR, &rmsL, &rmsR, &holdL, &holdR, &overL, &overR, &correlation, &balance};
	return id >= 10 && id <= 19 ? values[id - 10] : nullptr;
}

double MeterValues::toDecibels (double linear)
{
	// The floor matches 1e-6, which is -120 dB: 1.0 gives 0 dB, 0.5 about -6.02 dB, and zero or a
	// negative value -120.
	return linear > 1e-6 ? 20.0 * std::log10 (linear) : -120.0;
}

std::string MeterValues::format (double seconds) const
{
	char text[256];
	// The over values read as flags, set from 0.5 up.
	std::snprintf (text, sizeof (text),
	               "%6.2f s  peak %7.2f %7.2f  rms %7.2f %7.2f  hold %7.2f %7.2f dBFS  over %s %s  corr %+5.2f  bal %+5.2f",
	               seconds, toDecibels (levelL), toDecibels (levelR), toDecibels (rmsL), toDecibels (rmsR),
	               toDecibels (holdL), toDecibels (holdR), overL >= 0.5 ? "L" : "-", overR >= 0.5 ? "R" : "-",
	               correlationReading (), balanceReading ());
	return text;
}

} // namespace zemtools
