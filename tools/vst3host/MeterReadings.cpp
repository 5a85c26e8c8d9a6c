// Meter values read as levels in dBFS, correlation and balance.
#include "tools/vst3host/MeterReadings.h"

#include <cmath>
#include <cstdio>

namespace vst3host {

void MeterReadings::update (ParameterChanges& outputChanges)
{
	struct { Steinberg::Vst::ParamID id; double* value; } meters[] = {
		{10, &levelL}, {11, &levelR}, {12, &rmsL}, {13, &rmsR}, {14, &holdL}, {15, &holdR},
		{16, &overL}, {17, &overR}, {18, &correlation}, {19, &balance}};
	for (auto& meter : meters)
	{
		if (ParameterValueQueue* queue = outputChanges.find (meter.id))
			if (queue->lastValue (*meter.value))
				any = true;
	}
}

double MeterReadings::toDecibels (double linear)
{
	return linear > 1e-6 ? 20.0 * std::log10 (linear) : -120.0;
}

std::string MeterReadings::format (double seconds) const
{
	char text[256];
	std::snprintf (text, sizeof (text),
	               "%6.2f s  peak %7.2f %7.2f  rms %7.2f %7.2f  hold %7.2f %7.2f dBFS  over %s %s  corr %+5.2f  bal %+5.2f",
	               seconds, toDecibels (levelL), toDecibels (levelR), toDecibels (rmsL), toDecibels (rmsR),
	               toDecibels (holdL), toDecibels (holdR), overL >= 0.5 ? "L" : "-", overR >= 0.5 ? "R" : "-",
	               correlationReading (), balanceReading ());
	return text;
}

} // namespace vst3host
