// The VST3 deliverable's services for the product's processor.
#include "format/vst3/ZEMVST3MasterAudioEffect.h"

#include "format/vst3/ZEMVST3Ids.h"
#include "core/MessageLimits.h"

#include "public.sdk/source/vst/vstcomponentbase.h"
#include "pluginterfaces/vst/ivstmessage.h"

#include <cstring>

namespace Corvelind {

using namespace Steinberg;

ZEMVST3MasterAudioEffect::ZEMVST3MasterAudioEffect (Vst::ComponentBase* owner) : owner (owner)
{
}

// Ignores the request mask and refreshes every field from the block's context on each call; the
// pointer returned is to this object's own record, so a later call overwrites what an earlier
// caller holds.
const TimeInfo* ZEMVST3MasterAudioEffect::getTimeInfo (int /*requestMask*/)
{
	// There is no context outside a block: the effect clears it at initialize and whenever queued
	// engine requests are applied, and sets it at the start of each process call.
	if (!processContext)
		return nullptr;
	const Vst::ProcessContext& context = *processContext;
	timeInfo.samplePosition = static_cast<double> (context.projectTimeSamples);
	timeInfo.sampleRate = context.sampleRate;
	timeInfo.systemTimeNanoseconds = static_cast<double> (context.systemTime);
	timeInfo.musicalPosition = context.projectTimeMusic;
	timeInfo.tempo = context.tempo;
	timeInfo.barStartPosition = context.barPositionMusic;
	timeInfo.cycleStart = context.cycleStartMusic;
	timeInfo.cycleEnd = context.cycleEndMusic;
	timeInfo.timeSignatureNumerator = context.timeSigNumerator;
	timeInfo.timeSignatureDenominator = context.timeSigDenominator;
	timeInfo.smpteOffset = context.smpteOffsetSubframes;
	// The host's frames per second is truncated to a whole number here.
	timeInfo.smpteFrameRate = static_cast<int32_t> (context.frameRate.framesPerSecond);
	timeInfo.samplesToNextClock = context.samplesToNextClock;
	// The context's state bits have the same meanings as the TimeInfo flags.
	timeInfo.flags = static_cast<int32_t> (context.state);
	return &timeInfo;
}

bool ZEMVST3MasterAudioEffect::sendBinary (const char* messageId, const void* data, int size)
{
	// Empty or oversized payloads are refused before any message is allocated.
	if (!owner || !data || size < 1 || size > kMaxServiceMessageSize)
		return false;
	Vst::IMessage* message = owner->allocateMessage ();
	if (!message)
		return false;
	message->setMessageID (messageId);
	if (Vst::IAttributeList* attributes = message->getAttributes ())
		attributes->setBinary (kZEMVST3ProcessorToControllerData, data, static_cast<uint32> (size));
	owner->sendMessage (message);
	// The allocated message holds one reference taken here; it is released once sent, whatever the
	// send returned.
	message->release ();
	return true;
}

bool ZEMVST3MasterAudioEffect::sendMessageToController (const void* data, int size)
{
	return sendBinary (kZEMVST3ProcessorToControllerMessage, data, size);
}

void ZEMVST3MasterAudioEffect::notifyLatencyChanged ()
{
	// The payload is the message id's own text without its terminating zero, 14 bytes for
	// LatencyChanged, well inside the size check.
	sendBinary (kZEMVST3LatencyChangedMessage, kZEMVST3LatencyChangedMessage,
	            static_cast<int> (std::strlen (kZEMVST3LatencyChangedMessage)));
}

} // namespace Corvelind
