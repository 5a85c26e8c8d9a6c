// A processor's meter output, bounded for the host.
#include "format/common/ZEMMeterOutput.h"

#include "core/ParameterIds.h"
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

double silentMeterOutput (int id)
{
	constexpr double kCentre = 0.5;                  // the bar meters' reading for silence
	constexpr double kNoSlot = (-1 + 2) / 512.0;     // slot s travels as (s + 2) / 512
	switch (id)
	{
	case kParamCorrelation:
	case kParamBalance:
		return kCentre;
	case kParamScopeSlot:
		return kNoSlot;
	default:
		return 0.0;
	}
}
