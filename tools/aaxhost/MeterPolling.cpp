// Reads this product's meters back from the host meters.
#include "tools/aaxhost/MeterPolling.h"

#include "tools/aaxhost/HostInstance.h"
#include "tools/aaxhost/PluginModule.h"

#include <cmath>

namespace aaxhost {

bool pollOutputValue (const HostInstance& instance, int id, double& value)
{
	// Custom meters start at entry kFirstCustomMeter, so id 13 reads meter entry 5 (2 + 13 - 10)
	// and id 20 reads entry 12.
	const int meter = kFirstCustomMeter + id - 10;
	if (id < 10 || meter >= instance.meterCount ())
		return false;
	float reading = 0.0f;
	const RecordedComponent* component = instance.module ().component ();
	const RecordedField* meters = nullptr;
	// The loop does not stop at a match, so when several meter fields exist the last one described
	// supplies the ids.
	for (const RecordedField& field : component->fields)
		if (field.kind == RecordedField::Kind::Meters)
			meters = &field;
	if (!meters || instance.GetCurrentMeterValue (meters->meterIDs[static_cast<size_t> (meter)], &reading) != AAX_SUCCESS)
		return false;
	// The negated range test also rejects a NaN reading, for which both comparisons are false; a
	// reading of 0.35 yields a value of 0.25.
	if (!(reading >= kCustomMeterOffset && reading <= 1.0f + kCustomMeterOffset))
		return false;
	value = static_cast<double> (reading - kCustomMeterOffset);
	return true;
}

int pollScopeSlot (const HostInstance& instance)
{
	double value = 0.0;
	if (!pollOutputValue (instance, 20, value))
		return -2;
	// Inverts the (s + 2) / 512 encoding: a value of 3/512 rounds to 3 and gives slot 1, while
	// 1/512 gives -1, no slot.
	return static_cast<int> (std::lround (value * 512.0)) - 2;
}

void pollMeters (const HostInstance& instance, zemtools::MeterValues& values)
{
	for (int id = 10; id <= 19; ++id)
		if (pollOutputValue (instance, id, *values.valueOf (id)))
			values.any = true;
}

} // namespace aaxhost
