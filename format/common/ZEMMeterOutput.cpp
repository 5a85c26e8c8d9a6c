// A processor's meter output, bounded for the host.
#include "format/common/ZEMMeterOutput.h"

#include "core/ZEMBaseAudioProcessor.h"

#include <cmath>

bool readMeterOutput (ZEMBaseAudioProcessor& processor, int id, double& reading)
{
	if (!processor.getOutputValue (id, &reading))
	{
		reading = 0.0;
		return false;
	}
	if (!std::isfinite (reading) || reading < 0.0)
		reading = 0.0;
	else if (reading > 1.0)
		reading = 1.0;
	return true;
}
