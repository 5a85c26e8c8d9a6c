// The meter values a plug-in of this product reports as output parameters, taken from a
// block's output parameter changes.
#pragma once

#include "tools/common/MeterValues.h"
#include "tools/vst3host/ParameterChanges.h"

namespace vst3host {

struct MeterReadings : zemtools::MeterValues
{
	// Takes the newest point of every meter id in a block's output changes.
	void update (ParameterChanges& outputChanges);
};

} // namespace vst3host
