// The VST2 deliverable's services for the product's processor.
#include "format/vst2/ZEMVST24MasterAudioEffect.h"

#include "format/vst2/ZEMVST24EffectWrapper.h"
#include "core/MessageLimits.h"
#include "core/ZEMAlgorithmsTesterController.h"

// Copies the host's VstTimeInfo field by field into the member timeInfo and returns its address.
// The pointer therefore stays valid only until the next call overwrites it. It is null when there
// is no effect or the host gives no time info for requestMask.
const TimeInfo* ZEMVST24MasterAudioEffect::getTimeInfo (int requestMask)
{
	const VstTimeInfo* host = effect ? effect->getTimeInfo (requestMask) : nullptr;
	if (!host)
		return nullptr;
	timeInfo.samplePosition = host->samplePos;
	timeInfo.sampleRate = host->sampleRate;
	timeInfo.systemTimeNanoseconds = host->nanoSeconds;
	timeInfo.musicalPosition = host->ppqPos;
	timeInfo.tempo = host->tempo;
	timeInfo.barStartPosition = host->barStartPos;
	timeInfo.cycleStart = host->cycleStartPos;
	timeInfo.cycleEnd = host->cycleEndPos;
	timeInfo.timeSignatureNumerator = host->timeSigNumerator;
	timeInfo.timeSignatureDenominator = host->timeSigDenominator;
	timeInfo.smpteOffset = host->smpteOffset;
	timeInfo.smpteFrameRate = host->smpteFrameRate;
	timeInfo.samplesToNextClock = host->samplesToNextClock;
	timeInfo.flags = host->flags;
	return &timeInfo;
}

// The message reaches the product controller directly, on the calling thread. False and nothing
// sent when there is no controller, data is null, or size is outside 1..kMaxServiceMessageSize (a
// size of 0 is refused).
bool ZEMVST24MasterAudioEffect::sendMessageToController (const void* data, int size)
{
	ZEMAlgorithmsTesterController* controller = effect ? effect->getProductController () : nullptr;
	if (!controller || !data || size < 1 || size > kMaxServiceMessageSize)
		return false;
	controller->receiveMessageFromProcessor (data, size);
	return true;
}

void ZEMVST24MasterAudioEffect::notifyLatencyChanged ()
{
	if (effect)
		effect->latencyChanged ();
}

// Without an effect both directions count as stereo (true); otherwise the effect's atomics answer.
bool ZEMVST24MasterAudioEffect::isInputStereo ()
{
	return !effect || effect->isInputStereo ();
}

bool ZEMVST24MasterAudioEffect::isOutputStereo ()
{
	return !effect || effect->isOutputStereo ();
}
