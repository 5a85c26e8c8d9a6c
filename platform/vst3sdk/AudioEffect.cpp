// The audio-effect base of a VST3 processor component.
#include "platform/vst3sdk/AudioEffect.h"

namespace Steinberg {
namespace Vst {

namespace {
// What a processor assumes until the host's setupProcessing says otherwise.
constexpr int32 kDefaultMaxBlock = 1024;
// Stays in processSetup until the host's setupProcessing replaces it.
constexpr SampleRate kDefaultSampleRate = 44100.0;

AudioBus* audioBusAt (BusList& list, int32 index)
{
	// Any index outside 0 to size − 1, negative ones included, gives null, so callers must check
	// the result.
	if (index < 0 || index >= static_cast<int32> (list.size ()))
		return nullptr;
	return FCast<AudioBus> (list.at (static_cast<size_t> (index)).get ());
}
// The list adopts the bus's reference once it holds it; when storing it fails the reference is
// released here and the failure passes on.
void adoptBus (BusList& list, AudioBus* bus)
{
	try
	{
		list.emplace_back (bus, false);
	}
	catch (...)
	{
		bus->release ();
		throw;
	}
}
} // namespace

// Until setupProcessing: realtime mode, 32-bit samples, 1024-sample blocks at 44100 Hz.
AudioEffect::AudioEffect ()
{
	processSetup.processMode = kRealtime;
	processSetup.symbolicSampleSize = kSample32;
	processSetup.maxSamplesPerBlock = kDefaultMaxBlock;
	processSetup.sampleRate = kDefaultSampleRate;
}

tresult PLUGIN_API AudioEffect::initialize (FUnknown* context)
{
	// A second initialize without terminate answers false and leaves the component as it is.
	if (initialized)
		return kResultFalse;
	const tresult result = Component::initialize (context);
	// Only a successful Component::initialize marks the component, so a failed one can be retried.
	initialized = result == kResultOk;
	return result;
}

tresult PLUGIN_API AudioEffect::terminate ()
{
	// Cleared first, so initialize is accepted again whatever Component::terminate answers.
	initialized = false;
	return Component::terminate ();
}

AudioBus* AudioEffect::addAudioInput (const TChar* name, SpeakerArrangement arrangement,
                                      BusType busType, int32 flags)
{
	auto* bus = new AudioBus (name, busType, flags, arrangement);
	adoptBus (audioInputs, bus);
	// The pointer stays owned by audioInputs; the caller gets no reference of its own.
	return bus;
}

AudioBus* AudioEffect::addAudioOutput (const TChar* name, SpeakerArrangement arrangement,
                                       BusType busType, int32 flags)
{
	auto* bus = new AudioBus (name, busType, flags, arrangement);
	adoptBus (audioOutputs, bus);
	return bus;
}

AudioBus* AudioEffect::getAudioInput (int32 index)
{
	return audioBusAt (audioInputs, index);
}

AudioBus* AudioEffect::getAudioOutput (int32 index)
{
	return audioBusAt (audioOutputs, index);
}

tresult PLUGIN_API AudioEffect::setBusArrangements (SpeakerArrangement* inputs, int32 numIns,
                                                    SpeakerArrangement* outputs, int32 numOuts)
{
	if (numIns < 0 || numOuts < 0)
		return kInvalidArgument;
	// The checks run in this order: negative counts are invalid, counts unlike the bus lists are
	// refused, then a missing array for a nonzero count is invalid. With two inputs, numIns 1
	// gives kResultFalse and no bus changes.
	if (numIns != static_cast<int32> (audioInputs.size ()) ||
	    numOuts != static_cast<int32> (audioOutputs.size ()))
		return kResultFalse;
	if ((numIns > 0 && !inputs) || (numOuts > 0 && !outputs))
		return kInvalidArgument;
	// Each arrangement is taken as given, with no check against what the bus supports.
	for (int32 i = 0; i < numIns; ++i)
		getAudioInput (i)->setArrangement (inputs[i]);
	for (int32 i = 0; i < numOuts; ++i)
		getAudioOutput (i)->setArrangement (outputs[i]);
	return kResultTrue;
}

tresult PLUGIN_API AudioEffect::getBusArrangement (BusDirection dir, int32 index,
                                                   SpeakerArrangement& arrangement)
{
	// A direction other than input or output, or an index out of range, answers kInvalidArgument
	// and leaves arrangement untouched.
	AudioBus* bus = dir == kInput ? getAudioInput (index)
	                              : dir == kOutput ? getAudioOutput (index) : nullptr;
	if (!bus)
		return kInvalidArgument;
	arrangement = bus->getArrangement ();
	return kResultTrue;
}

tresult PLUGIN_API AudioEffect::canProcessSampleSize (int32 symbolicSampleSize)
{
	// Only 32-bit samples are accepted; setupProcessing relies on this answer.
	return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

uint32 PLUGIN_API AudioEffect::getLatencySamples ()
{
	return 0;
}

tresult PLUGIN_API AudioEffect::setupProcessing (ProcessSetup& setup)
{
	// A 64-bit setup is refused and the previous processSetup stays.
	if (canProcessSampleSize (setup.symbolicSampleSize) != kResultTrue)
		return kResultFalse;
	processSetup = setup;
	return kResultTrue;
}

tresult PLUGIN_API AudioEffect::setProcessing (TBool /*state*/)
{
	// Accepted in either state, with nothing to start or stop.
	return kResultOk;
}

tresult PLUGIN_API AudioEffect::process (ProcessData& /*data*/)
{
	// Processes nothing; a derived processor does the work.
	return kResultOk;
}

uint32 PLUGIN_API AudioEffect::getTailSamples ()
{
	// Reports no tail.
	return kNoTail;
}

} // namespace Vst
} // namespace Steinberg
