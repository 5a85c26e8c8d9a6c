// The processor's meter readings between the processing call and the editor's idle.
#include "format/vst2/ZEMVST24MeterReadings.h"

#include <algorithm>

namespace {
bool isOutput (int id)
{
	return id >= kParamFirstOutput && id <= kParamLastOutput;
}

// Peaks and overs report what happened since they were last read, not a state of the moment.
bool keepsTheHighestSinceTaken (int id)
{
	return id == kParamLevelL || id == kParamLevelR || id == kParamOverL || id == kParamOverR;
}
} // namespace

ZEMVST24MeterReadings::ZEMVST24MeterReadings ()
{
	for (auto& reading : readings)
		reading.store (0.0, std::memory_order_relaxed);
	for (double& value : shown)
		value = 0.0;
}

void ZEMVST24MeterReadings::publish (int id, double reading)
{
	if (!isOutput (id))
		return;
	std::atomic<double>& slot = readings[id - kParamFirstOutput];
	if (!keepsTheHighestSinceTaken (id))
	{
		slot.store (reading, std::memory_order_relaxed);
		return;
	}
	double kept = slot.load (std::memory_order_relaxed);
	const double next = kept == kTaken ? reading : std::max (kept, reading);
	// Only the idle writes meanwhile, and only to mark the kept reading taken: then this block's
	// reading starts the next one. No loop, so the audio thread never spins.
	if (!slot.compare_exchange_strong (kept, next, std::memory_order_relaxed))
		slot.store (reading, std::memory_order_relaxed);
}

double ZEMVST24MeterReadings::take (int id)
{
	if (!isOutput (id))
		return 0.0;
	const int k = id - kParamFirstOutput;
	const double reading = keepsTheHighestSinceTaken (id) ? readings[k].exchange (kTaken, std::memory_order_relaxed)
	                                                      : readings[k].load (std::memory_order_relaxed);
	if (reading != kTaken)
		shown[k] = reading;
	return shown[k];
}
