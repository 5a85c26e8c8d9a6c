// The real-time algorithm. Runs on the host's audio thread: no allocation, lock or system call.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmProcessProc.h"

#include "core/ParameterTables.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmBlocks.h"
#include "format/common/ZEMMeterOutput.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_Ids.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_InPlaceObjects.h"
#include "platform/aax/AAX_ITransport.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kChannelPointers = 24;
constexpr float kTicksPerQuarterNote = 960000.0f;

void updateTimeInfo (TimeInfo& info, AAX_ITransport& transport)
{
	double tempo = 0.0;
	if (transport.GetCurrentTempo (&tempo) == AAX_SUCCESS)
	{
		info.tempo = tempo;
		info.flags |= kTimeTempoValid;
	}
	int64_t sampleLocation = 0;
	if (transport.GetCurrentNativeSampleLocation (&sampleLocation) == AAX_SUCCESS)
		info.samplePosition = static_cast<double> (sampleLocation);
	int64_t ticks = 0;
	if (transport.GetCurrentTickPosition (&ticks) == AAX_SUCCESS)
	{
		if (ticks != 0)
			info.flags |= kTimeMusicalPositionValid;
		else
			info.flags &= ~kTimeMusicalPositionValid;
		info.musicalPosition = static_cast<double> (static_cast<float> (ticks) / kTicksPerQuarterNote);
	}
	bool playing = false;
	if (transport.IsTransportPlaying (&playing) == AAX_SUCCESS && playing != ((info.flags & kTimeTransportPlaying) != 0))
	{
		info.flags |= kTimeTransportChanged;
		if (playing)
			info.flags |= kTimeTransportPlaying;
		else
			info.flags &= ~kTimeTransportPlaying;
	}
}

float blockPeak (const float* channel, int frames)
{
	float peak = 0.0f;
	if (channel)
		for (int i = 0; i < frames; ++i)
			peak = std::fmax (peak, std::fabs (channel[i]));
	return peak;
}

void writeCustomMeters (ZEMAlgorithmsTesterEffect& processor, float** taps)
{
	for (int i = 0; i < kZEMAAXCustomMeterCount && meterParameterIds[i] != kMeterTableEnd; ++i)
	{
		float* tap = taps[kZEMAAXFirstCustomMeter + i];
		if (!tap)
			continue;
		double value = 0.0;
		if (readMeterOutput (processor, static_cast<int> (meterParameterIds[i]), value))
			*tap = static_cast<float> (value + static_cast<double> (kMeterOffset));
		else
			*tap = kMeterNoValue;
	}
}

void processInstance (ZEM_AAX_AlgorithmContext& context)
{
	AlgorithmParameterBlock* block = context.parameterBlock;
	ProcessorBlock* processorBlock = context.processorBlock;
	// An instance whose blocks were never initialised has nothing to run.
	if (!block || !processorBlock || !processorBlock->holdsProcessor () || !context.bufferLength)
		return;
	ZEMAlgorithmsTesterEffect& processor = *processorBlock->processor ();
	ZEM_AAX_MasterAudioEffectWrapper& master = *block->wrapper ();
	const int frames = *context.bufferLength;

	float* inputs[kChannelPointers] = {};
	float* outputs[kChannelPointers] = {};
	if (context.audioIn)
	{
		inputs[0] = context.audioIn[0];
		inputs[1] = context.audioIn[1];
	}
	if (context.audioOut)
	{
		outputs[0] = context.audioOut[0];
		outputs[1] = context.audioOut[1];
	}

	if (context.transportNode)
		if (AAX_ITransport* transport = context.transportNode->GetTransport ())
			updateTimeInfo (master.timeInfo, *transport);

	if (context.sampleRate && context.lastSampleRate && *context.lastSampleRate != *context.sampleRate)
	{
		*context.lastSampleRate = *context.sampleRate;
		processor.setSampleRate (static_cast<double> (*context.sampleRate));
	}

	for (int i = 0; i < kPresetParameterCount; ++i)
	{
		if (!hostPortParameterFlags[i] || !context.parameterPorts[i])
			continue;
		const float value = *context.parameterPorts[i];
		if (value != block->slots[i])
		{
			block->slots[i] = value;
			processor.setParameter (i, static_cast<double> (value));
		}
	}
	for (int i = kPresetParameterCount; i < kProductParameterCount; ++i)
	{
		const float value = block->slots[i];
		if (value >= 0.0f)   // negative and NaN: nothing pending
		{
			processor.setParameter (i, static_cast<double> (value));
			block->slots[i] = kSlotApplied;
		}
	}

	if (context.latency)
		*context.latency = processor.getLatencySamples ();
	processor.setMasterAudioProcessor (&master);

	// Block 21's mailboxes: a length field is set only by the side that fills its mailbox, and
	// only while it is empty, and cleared only by the side that empties it, so neither side's
	// write can undo the other's. A message for the controller waits in the services object
	// while the controller has not taken the previous one.
	bool keepMessage = false;
	if (AlgorithmMessageBlock* messages = context.messages)
	{
		if (messages->toProcessorLength != 0)
		{
			const int64_t length = messages->toProcessorLength;
			if (length > 0 && length <= kMaxServiceMessageSize)
				processor.applyParameterMessage (messages->toProcessor, static_cast<int> (length));
			messages->toProcessorLength = 0;
		}
		if (master.messageLength > 0 && master.messageLength <= kMaxServiceMessageSize)
		{
			if (messages->toControllerLength == 0)
			{
				std::memcpy (messages->toController, master.message, static_cast<size_t> (master.messageLength));
				messages->toControllerLength = master.messageLength;   // the bytes first, then their length
			}
			else
				keepMessage = true;
		}
	}
	// Only the length empties the mailbox: no reader looks past it, and the next message is
	// written over a cleared buffer by sendMessageToController.
	if (!keepMessage)
		master.messageLength = 0;

	if (frames > 0 && inputs[0] && outputs[0])
	{
		if (context.bypass && *context.bypass != 0)
			processor.processBypassed (inputs, outputs, frames);
		else
			processor.processBlock (inputs, outputs, frames);
	}

	if (float** taps = context.meterTaps)
	{
		const int peakFrames = frames > 0 ? frames : 0;
		if (taps[0])
			*taps[0] = std::fmax (*taps[0], blockPeak (inputs[0], peakFrames));
		if (taps[1])
			*taps[1] = std::fmax (*taps[1], blockPeak (outputs[0], peakFrames));
		writeCustomMeters (processor, taps);
	}
}

} // namespace

void AlgorithmProcessProc (void* const inInstancesBegin[], const void* inInstancesEnd)
{
	if (!inInstancesBegin)
		return;
	for (void* const* instance = inInstancesBegin; instance < reinterpret_cast<void* const*> (inInstancesEnd); ++instance)
		if (*instance)
			processInstance (*static_cast<ZEM_AAX_AlgorithmContext*> (*instance));
}

int32_t AlgorithmInstanceInitProc (const void* inInstanceContext, AAX_EComponentInstanceInitAction inAction)
{
	if (!inInstanceContext || inAction != AAX_eComponentInstanceInitAction_RemovingInstance)
		return AAX_SUCCESS;
	const auto& context = *static_cast<const ZEM_AAX_AlgorithmContext*> (inInstanceContext);
	destroyProcessorBlock (context.processorBlock);
	// The services object in block 17 owns nothing: its life ends with the host's block, and a
	// second removal finds nothing left to destroy.
	return AAX_SUCCESS;
}
