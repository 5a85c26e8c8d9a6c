// The VST3 processor component.
#include "format/vst3/ZEMVST3EffectWrapper.h"

#include "format/vst3/ZEMVST3Ids.h"
#include "format/vst3/ZEMVST3MasterAudioEffect.h"
#include "format/vst3/ZEMVST3StreamValues.h"
#include "format/common/ZEMMeterOutput.h"
#include "core/MessageLimits.h"
#include "core/ParameterIds.h"
#include "core/ZEMAlgorithmsTesterEffect.h"

#include "pluginterfaces/vst/ivstmessage.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <cmath>
#include <cstring>

namespace Corvelind {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {
// A host value as the engine may see it: finite and within 0..1. False for NaN and infinities.
bool sanitizeValue (double& value)
{
	if (!std::isfinite (value))
		return false;
	value = value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value;
	return true;
}

int bypassWord (double clampedValue)
{
	return static_cast<int> (clampedValue + 0.5);
}

// How many of a bus's channels can be used: what the arrangement promises, what the host gave,
// and never more than the wrapper's arrays hold.
int32 usableChannels (const AudioBusBuffers& bus, bool hasArray, int arrangementCount)
{
	if (!hasArray || bus.numChannels <= 0)
		return 0;
	int32 count = bus.numChannels < arrangementCount ? bus.numChannels : arrangementCount;
	return count < ZEMVST3EffectWrapper::kMaxChannels ? count : ZEMVST3EffectWrapper::kMaxChannels;
}
} // namespace

ZEMVST3EffectWrapper::ZEMVST3EffectWrapper ()
: processor (new ZEMAlgorithmsTesterEffect ()), master (new ZEMVST3MasterAudioEffect (this)),
  requestedSampleRate (processor->getSampleRate ())
{
	setControllerClass (FUID::fromTUID (kZEMVST3ControllerClassId));
	processor->setMasterAudioProcessor (master.get ());
	for (double& value : cachedValues)
		value = kNotSetValue;
	resetChannelPointers ();
}

ZEMVST3EffectWrapper::~ZEMVST3EffectWrapper ()
{
	processor.reset ();
	master.reset ();
}

FUnknown* ZEMVST3EffectWrapper::createInstance (void* /*context*/)
{
	return static_cast<IAudioProcessor*> (new ZEMVST3EffectWrapper ());
}

double ZEMVST3EffectWrapper::getCachedValue (int id) const
{
	return id >= 0 && id < kCachedValueCount ? cachedValues[id] : kNotSetValue;
}

void ZEMVST3EffectWrapper::resetChannelPointers ()
{
	for (int i = 0; i < kMaxChannels; ++i)
	{
		inputs32[i] = nullptr;
		outputs32[i] = nullptr;
		inputs64[i] = nullptr;
		outputs64[i] = nullptr;
	}
}

tresult PLUGIN_API ZEMVST3EffectWrapper::initialize (FUnknown* context)
{
	master->setProcessContext (nullptr);
	const tresult result = AudioEffect::initialize (context);
	if (result != kResultOk)
		return result;
	// No exception may reach the host: without memory for its buses the component stays
	// uninitialised.
	try
	{
		addAudioInput (STR16 ("AudioInput"), SpeakerArr::kStereo);
		addAudioOutput (STR16 ("AudioOutput"), SpeakerArr::kStereo);
	}
	catch (...)
	{
		AudioEffect::terminate ();
		return kOutOfMemory;
	}
	inputChannelCount = 2;
	outputChannelCount = 2;
	resetChannelPointers ();
	return result;
}

tresult PLUGIN_API ZEMVST3EffectWrapper::setBusArrangements (SpeakerArrangement* inputs, int32 numIns,
                                                             SpeakerArrangement* outputs, int32 numOuts)
{
	resetChannelPointers ();
	// Only one input and one output bus of the same arrangement; a refused arrangement keeps
	// the buses and the channel counts as they were, so no audio is dropped.
	if (numIns != 1 || numOuts != 1 || !inputs || !outputs || inputs[0] != outputs[0])
		return kResultFalse;
	const int32 speakers = SpeakerArr::getChannelCount (inputs[0]);
	if (speakers > kMaxChannels)
		return kResultFalse;
	AudioBus* inputBus = getAudioInput (0);
	AudioBus* outputBus = getAudioOutput (0);
	if (!inputBus || !outputBus)
		return kResultFalse;
	inputBus->setArrangement (inputs[0]);
	outputBus->setArrangement (outputs[0]);
	inputChannelCount = speakers;
	outputChannelCount = speakers;
	return kResultTrue;
}

tresult PLUGIN_API ZEMVST3EffectWrapper::canProcessSampleSize (int32 symbolicSampleSize)
{
	bool can = false;
	if (symbolicSampleSize == kSample32)
		can = processor->canProcessFloat ();
	else if (symbolicSampleSize == kSample64)
		can = processor->canProcessDouble ();
	return can ? kResultTrue : kResultFalse;
}

uint32 PLUGIN_API ZEMVST3EffectWrapper::getLatencySamples ()
{
	const int latency = processor->getLatencySamples ();
	return latency > 0 ? static_cast<uint32> (latency) : 0;
}

uint32 PLUGIN_API ZEMVST3EffectWrapper::getTailSamples ()
{
	// The tail at the rate set up last, which the engine may take only at the next block.
	const int tail = ZEMAlgorithmsTesterEffect::tailSamplesAt (requestedSampleRate);
	return tail < 0 ? kInfiniteTail : static_cast<uint32> (tail);
}

tresult PLUGIN_API ZEMVST3EffectWrapper::setupProcessing (ProcessSetup& setup)
{
	engineRequests.requestSampleRate (setup.sampleRate);
	engineRequests.requestReset ();   // also when the rate is kept (a NaN)
	const double supported = ZEMAlgorithmsTesterEffect::supportedSampleRate (setup.sampleRate);
	if (!std::isnan (supported))
		requestedSampleRate = supported;
	processSetup.processMode = setup.processMode;
	processSetup.maxSamplesPerBlock = setup.maxSamplesPerBlock;
	processSetup.sampleRate = setup.sampleRate;
	if (canProcessSampleSize (setup.symbolicSampleSize) != kResultTrue)
		return kResultFalse;
	processSetup.symbolicSampleSize = setup.symbolicSampleSize;
	return kResultOk;
}

tresult PLUGIN_API ZEMVST3EffectWrapper::setActive (TBool state)
{
	if (state)
	{
		engineRequests.requestReset ();
		sendLongestBlock ();
	}
	AudioEffect::setActive (state);
	return kResultOk;
}

void ZEMVST3EffectWrapper::sendLongestBlock ()
{
	const double rate = processSetup.sampleRate;
	if (!(rate > 0.0) || processSetup.maxSamplesPerBlock <= 0)
		return;
	// The host makes the message: whatever it throws stays here, and without the message the
	// controller keeps its shortest wait.
	IMessage* message = nullptr;
	try
	{
		message = allocateMessage ();
		if (message)
		{
			message->setMessageID (kZEMVST3BlockLengthMessage);
			if (IAttributeList* attributes = message->getAttributes ())
				attributes->setFloat (kZEMVST3BlockLengthMilliseconds,
				                      1000.0 * static_cast<double> (processSetup.maxSamplesPerBlock) / rate);
			sendMessage (message);
		}
	}
	catch (...)
	{
	}
	if (message)
		message->release ();
}

void ZEMVST3EffectWrapper::applyEngineRequests ()
{
	// The block's own context and channel pointers are set below; none of an earlier set-up stays.
	if (engineRequests.applyTo (*processor))
	{
		master->setProcessContext (nullptr);
		resetChannelPointers ();
	}
}

void ZEMVST3EffectWrapper::applyParameterChanges (IParameterChanges* changes)
{
	if (!changes)
		return;
	const int32 queues = changes->getParameterCount ();
	for (int32 i = 0; i < queues; ++i)
	{
		IParamValueQueue* queue = changes->getParameterData (i);
		if (!queue)
			continue;
		const int32 points = queue->getPointCount ();
		int32 offset = 0;
		ParamValue value = 0;
		// Only the newest value of a block counts; its offset is ignored.
		if (points <= 0 || queue->getPoint (points - 1, offset, value) != kResultOk)
			continue;
		if (!sanitizeValue (value))
			continue;
		const ParamID id = queue->getParameterId ();
		if (id == static_cast<ParamID> (kZEMVST3BypassId))
			bypass = bypassWord (value);
		processor->setParameter (static_cast<int> (id), value);
		if (id < static_cast<ParamID> (kCachedValueCount))
			cachedValues[id] = value;
	}
}

template <typename Sample>
void ZEMVST3EffectWrapper::processAudio (AudioBusBuffers& input, AudioBusBuffers& output, Sample** inputBuffers,
                                         Sample** outputBuffers, Sample** inputs, Sample** outputs, int32 frames)
{
	const int32 inCount = usableChannels (input, inputBuffers != nullptr, inputChannelCount);
	const int32 outCount = usableChannels (output, outputBuffers != nullptr, outputChannelCount);
	for (int32 i = 0; i < kMaxChannels; ++i)
	{
		inputs[i] = i < inCount ? inputBuffers[i] : nullptr;
		outputs[i] = i < outCount ? outputBuffers[i] : nullptr;
	}
	if (frames <= 0 || outCount == 0)
		return;
	const size_t bytes = static_cast<size_t> (frames) * sizeof (Sample);

	// The first two channels go through the engine (a missing second one makes it mono); every
	// further output channel is passed through from its input, or cleared when there is none.
	int32 firstPassThrough = 2;
	if (outputs[0] && inputs[0])
	{
		Sample* engineIn[2] = {inputs[0], inCount > 1 ? inputs[1] : nullptr};
		Sample* engineOut[2] = {outputs[0], outCount > 1 ? outputs[1] : nullptr};
		if (bypass != 0)
			processor->processBypassed (engineIn, engineOut, static_cast<int> (frames));
		else
			processor->processBlock (engineIn, engineOut, static_cast<int> (frames));
	}
	else
		firstPassThrough = 0;   // no usable first channel: nothing for the engine, pass or clear all
	for (int32 i = firstPassThrough; i < outCount; ++i)
	{
		if (!outputs[i])
			continue;
		if (i < inCount && inputs[i])
		{
			if (inputs[i] != outputs[i])
				std::memmove (outputs[i], inputs[i], bytes);
		}
		else
			std::memset (outputs[i], 0, bytes);
	}
}

void ZEMVST3EffectWrapper::writeOutputParameters (IParameterChanges* changes)
{
	if (!changes || !processor)
		return;
	int32 index = 0;
	for (int id = kParamFirstOutput; id <= kParamLastOutput; ++id)
	{
		double value = 0;
		if (!readMeterOutput (*processor, id, value))
			continue;
		if (IParamValueQueue* queue = changes->addParameterData (static_cast<ParamID> (id), index))
			queue->addPoint (0, value, index);
	}
	heartbeat += 0.001;
	if (heartbeat > 1.0)
		heartbeat = 0.0;
	if (IParamValueQueue* queue = changes->addParameterData (static_cast<ParamID> (kZEMVST3ProcessingId), index))
		queue->addPoint (0, heartbeat, index);
}

tresult PLUGIN_API ZEMVST3EffectWrapper::process (ProcessData& data)
{
	applyEngineRequests ();
	applyParameterChanges (data.inputParameterChanges);
	if (data.numInputs <= 0 || data.numOutputs <= 0 || !data.inputs || !data.outputs)
		return kResultOk;
	master->setProcessContext (data.processContext);
	data.outputs[0].silenceFlags = 0;
	if (data.symbolicSampleSize == kSample64)
		processAudio<double> (data.inputs[0], data.outputs[0], data.inputs[0].channelBuffers64,
		                      data.outputs[0].channelBuffers64, inputs64, outputs64, data.numSamples);
	else
		processAudio<float> (data.inputs[0], data.outputs[0], data.inputs[0].channelBuffers32,
		                     data.outputs[0].channelBuffers32, inputs32, outputs32, data.numSamples);
	// A call without frames (a host flushing parameters) is no audio: it brings no readings and
	// leaves the heartbeat where it stands, so a stopped host's flushes do not keep the meters up.
	if (data.numSamples > 0)
		writeOutputParameters (data.outputParameterChanges);
	return kResultOk;
}

tresult PLUGIN_API ZEMVST3EffectWrapper::getState (IBStream* state)
{
	if (!state)
		return kResultFalse;
	for (double value : cachedValues)
		if (!writeStreamDouble (state, value))
			return kResultFalse;
	return writeStreamDouble (state, bypass != 0 ? 1.0 : 0.0) ? kResultOk : kResultFalse;
}

tresult PLUGIN_API ZEMVST3EffectWrapper::setState (IBStream* state)
{
	if (!state)
		return kResultFalse;
	// All eight values must arrive before anything is applied.
	double values[kCachedValueCount];
	for (double& value : values)
		if (!readStreamDouble (state, value))
			return kResultFalse;
	double bypassValue = 0.0;
	if (!readStreamDouble (state, bypassValue) || !sanitizeValue (bypassValue))
		bypassValue = 0.0;   // a missing (or unreadable) ninth value means not bypassed

	for (int id = 0; id < kCachedValueCount; ++id)
	{
		const double value = values[id];
		// A value that is not a number is kept as "never set"; placeholders and other values
		// outside 0..1 are kept as saved (so a state saves back byte for byte) but not applied.
		cachedValues[id] = std::isfinite (value) ? value : kNotSetValue;
		if (value >= 0.0 && value <= 1.0)
			processor->setParameter (id, value);
	}
	bypass = bypassWord (bypassValue);
	processor->setParameter (kZEMVST3BypassId, bypassValue);
	return kResultOk;
}

tresult PLUGIN_API ZEMVST3EffectWrapper::notify (IMessage* message)
{
	if (!message)
		return kInvalidArgument;
	const char* id = message->getMessageID ();
	IAttributeList* attributes = message->getAttributes ();
	if (id && attributes && std::strcmp (id, kZEMVST3ControllerToProcessorMessage) == 0)
	{
		const void* data = nullptr;
		uint32 size = 0;
		if (attributes->getBinary (kZEMVST3ControllerToProcessorData, data, size) == kResultOk)
		{
			if (!processor || !data || size > static_cast<uint32> (kMaxServiceMessageSize))
				return kResultFalse;
			return processor->applyParameterMessage (data, static_cast<int> (size)) ? kResultOk : kResultFalse;
		}
	}
	return AudioEffect::notify (message);
}

} // namespace Corvelind
