// The meter values taken from a block's output parameter changes.
#include "tools/vst3host/MeterReadings.h"

namespace vst3host {

void MeterReadings::update (ParameterChanges& outputChanges)
{
	for (int id = 10; id <= 19; ++id)
	{
		if (ParameterValueQueue* queue = outputChanges.find (static_cast<Steinberg::Vst::ParamID> (id)))
			if (queue->lastValue (*valueOf (id)))
				any = true;
	}
}

} // namespace vst3host
