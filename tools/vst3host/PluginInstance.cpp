// One plug-in instance driven the way a host drives it.
#include "tools/vst3host/PluginInstance.h"

#include "tools/vst3host/AudioBuffers.h"

#include "public.sdk/source/common/memorystream.h"

#include <cstring>

namespace vst3host {

using namespace Steinberg;

namespace {
// The interface comes back with the reference queryInterface added, which the caller must release;
// a null object or a refused query gives null.
template <class Interface>
Interface* queryOf (FUnknown* object)
{
	void* result = nullptr;
	if (object && object->queryInterface (Interface::iid, &result) == kResultOk)
		return static_cast<Interface*> (result);
	return nullptr;
}

// Takes the first class in factory order whose category equals kVstAudioEffectClass and copies its
// id into cid.
bool findAudioEffectClass (IPluginFactory* factory, TUID cid)
{
	for (int32 i = 0; i < factory->countClasses (); ++i)
	{
		PClassInfo info;
		if (factory->getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
		{
			std::memcpy (cid, info.cid, sizeof (TUID));
			return true;
		}
	}
	return false;
}

// Seeks to the end to learn the size, back to the start, then reads everything; true when the
// bytes read equal the size, so an empty stream gives an empty vector and true.
bool readAll (MemoryStream& stream, std::vector<char>& bytes)
{
	int64 size = 0;
	stream.seek (0, IBStream::kIBSeekEnd, &size);
	stream.seek (0, IBStream::kIBSeekSet, nullptr);
	bytes.assign (static_cast<size_t> (size), 0);
	int32 read = 0;
	if (size > 0)
		stream.read (bytes.data (), static_cast<int32> (size), &read);
	return read == size;
}
} // namespace

// On every failure the unique_ptr destroys the partly built instance, and its destructor runs
// shutdown with the flags set so far, so only what was initialised gets terminated.
std::unique_ptr<PluginInstance> PluginInstance::create (IPluginFactory* factory, std::string& error, const TUID classId)
{
	if (!factory)
	{
		error = "no factory";
		return nullptr;
	}
	TUID cid {};
	if (classId)
		std::memcpy (cid, classId, sizeof (TUID));
	else if (!findAudioEffectClass (factory, cid))
	{
		error = "the factory lists no audio-effect class";
		return nullptr;
	}
	std::unique_ptr<PluginInstance> instance (new PluginInstance ());
	void* object = nullptr;
	if (factory->createInstance (cid, Vst::IComponent::iid, &object) != kResultOk || !object)
	{
		error = "the factory could not create the component";
		return nullptr;
	}
	// This pointer owns the reference createInstance returned; shutdown releases it.
	instance->componentPtr = static_cast<Vst::IComponent*> (object);
	if (instance->componentPtr->initialize (&instance->hostContext) != kResultOk)
	{
		error = "the component refused to initialise";
		return nullptr;
	}
	instance->componentInitialized = true;
	// The processor holds its own reference from the query, released separately in shutdown.
	instance->processorPtr = queryOf<Vst::IAudioProcessor> (instance->componentPtr);
	if (!instance->processorPtr)
	{
		error = "the component is no audio processor";
		return nullptr;
	}

	// The controller: the component itself, or the class the component names.
	instance->controllerPtr = queryOf<Vst::IEditController> (instance->componentPtr);
	// Even when the component is its own controller, the query added a reference, which shutdown
	// releases without terminating the controller.
	if (instance->controllerPtr)
		instance->controllerIsComponent = true;
	else
	{
		TUID controllerId {};
		object = nullptr;
		if (instance->componentPtr->getControllerClassId (controllerId) == kResultOk &&
		    factory->createInstance (controllerId, Vst::IEditController::iid, &object) == kResultOk && object)
			instance->controllerPtr = static_cast<Vst::IEditController*> (object);
		if (!instance->controllerPtr)
		{
			error = "the factory could not create the controller";
			return nullptr;
		}
		if (instance->controllerPtr->initialize (&instance->hostContext) != kResultOk)
		{
			error = "the controller refused to initialise";
			return nullptr;
		}
		instance->controllerInitialized = true;
	}
	// Set for both kinds of controller; shutdown clears it again only for a separate controller.
	instance->controllerPtr->setComponentHandler (&instance->componentHandler);
	if (!instance->controllerIsComponent && !instance->connect ())
	{
		error = "component and controller could not be connected";
		return nullptr;
	}
	// Hosts hand the component's state to the controller right after creating both.
	std::vector<char> state;
	// When the component gives no state, the controller gets none and creation still succeeds.
	if (instance->componentState (state))
	{
		MemoryStream stream (state.data (), static_cast<TSize> (state.size ()));
		instance->controllerPtr->setComponentState (&stream);
	}
	return instance;
}

bool PluginInstance::connect ()
{
	auto* componentPoint = queryOf<Vst::IConnectionPoint> (componentPtr);
	auto* controllerPoint = queryOf<Vst::IConnectionPoint> (controllerPtr);
	bool connected = false;
	if (componentPoint && controllerPoint)
	{
		componentProxy.reset (new ConnectionProxy (componentPoint, controllerPoint));
		controllerProxy.reset (new ConnectionProxy (controllerPoint, componentPoint));
		// Connected only when both proxies connect; when either object has no connection point,
		// nothing is connected, false is returned and create fails.
		connected = componentProxy->connectSource () && controllerProxy->connectSource ();
	}
	// The proxies borrow the two points; the plug-in objects keep them alive.
	if (componentPoint)
		componentPoint->release ();
	if (controllerPoint)
		controllerPoint->release ();
	return connected;
}

PluginInstance::~PluginInstance ()
{
	shutdown ();
}

// Order: stop processing before deactivating, disconnect before terminating, controller before
// component. Pointers and flags are reset, so calling it again (as the destructor does) repeats no
// terminate or release.
void PluginInstance::shutdown ()
{
	if (processing && processorPtr)
		processorPtr->setProcessing (false);
	processing = false;
	if (active && componentPtr)
		componentPtr->setActive (false);
	active = false;
	if (componentProxy)
		componentProxy->disconnectSource ();
	if (controllerProxy)
		controllerProxy->disconnectSource ();
	// A separate controller loses the handler and is terminated if it was initialised; a
	// controller that is the component only drops its queried reference, since terminating the
	// component covers it.
	if (controllerPtr && !controllerIsComponent)
	{
		controllerPtr->setComponentHandler (nullptr);
		if (controllerInitialized)
			controllerPtr->terminate ();
		controllerPtr->release ();
	}
	else if (controllerPtr)
		controllerPtr->release ();
	controllerPtr = nullptr;
	controllerInitialized = false;
	if (processorPtr)
		processorPtr->release ();
	processorPtr = nullptr;
	if (componentPtr)
	{
		if (componentInitialized)
			componentPtr->terminate ();
		componentPtr->release ();
	}
	componentPtr = nullptr;
	componentInitialized = false;
}

tresult PluginInstance::setArrangement (Vst::SpeakerArrangement input, Vst::SpeakerArrangement output)
{
	// Exactly one input bus and one output bus are proposed.
	return processorPtr->setBusArrangements (&input, 1, &output, 1);
}

tresult PluginInstance::setup (double rate, int maxBlock, bool doublePrecision)
{
	// setupData is replaced only when the plug-in accepts, so on refusal sampleRate () and
	// isDouble () keep the previous values (44100 Hz and 32-bit by default).
	Vst::ProcessSetup wanted {Vst::kRealtime, doublePrecision ? Vst::kSample64 : Vst::kSample32, maxBlock, rate};
	const tresult result = processorPtr->setupProcessing (wanted);
	if (result == kResultOk)
		setupData = wanted;
	// Resetting the context makes project time start again at 0 after every setup.
	context = Vst::ProcessContext ();
	context.sampleRate = rate;
	return result;
}

tresult PluginInstance::activate (bool on)
{
	if (!on && processing)
	{
		processorPtr->setProcessing (false);
		processing = false;
	}
	const tresult result = componentPtr->setActive (on);
	// If setActive (true) is refused, active stays false and processing is not started; the
	// refusal is returned to the caller.
	active = on && result == kResultOk;
	if (active)
	{
		processorPtr->setProcessing (true);
		processing = true;
	}
	return result;
}

tresult PluginInstance::process (AudioBuffers* buffers, int frames, ParameterChanges* inputChanges,
                                 ParameterChanges* outputChanges)
{
	// The transport is fixed: playing at 120 beats per minute in 4/4.
	context.state = Vst::ProcessContext::kPlaying | Vst::ProcessContext::kTempoValid |
	                Vst::ProcessContext::kTimeSigValid | Vst::ProcessContext::kProjectTimeMusicValid;
	context.sampleRate = setupData.sampleRate;
	context.tempo = 120.0;
	context.timeSigNumerator = 4;
	context.timeSigDenominator = 4;
	// Quarter notes at 120 beats per minute are seconds times 2: 88200 samples at 44100 Hz are 2
	// s, so 4.0 quarter notes.
	context.projectTimeMusic = static_cast<double> (context.projectTimeSamples) / setupData.sampleRate * 2.0;

	Vst::ProcessData data;
	data.processMode = setupData.processMode;
	data.symbolicSampleSize = setupData.symbolicSampleSize;
	data.numSamples = frames;
	// With null buffers the block has no audio buses at all.
	data.numInputs = buffers ? 1 : 0;
	data.numOutputs = buffers ? 1 : 0;
	data.inputs = buffers ? &buffers->inputBus () : nullptr;
	data.outputs = buffers ? &buffers->outputBus () : nullptr;
	data.inputParameterChanges = inputChanges;
	data.outputParameterChanges = outputChanges;
	data.processContext = &context;
	const tresult result = processorPtr->process (data);
	// Project time advances by the frames even when process fails.
	context.projectTimeSamples += frames;
	return result;
}

void PluginInstance::forwardToController (ParameterChanges& outputChanges)
{
	for (int32 i = 0; i < outputChanges.getParameterCount (); ++i)
	{
		// The cast holds because ParameterChanges hands out only its own ParameterValueQueue
		// slots.
		auto* queue = static_cast<ParameterValueQueue*> (outputChanges.getParameterData (i));
		double value = 0;
		// Only the newest point of each queue reaches the controller; queues without points are
		// skipped.
		if (queue && queue->lastValue (value))
			controllerPtr->setParamNormalized (queue->getParameterId (), value);
	}
}

bool PluginInstance::componentState (std::vector<char>& bytes)
{
	MemoryStream stream;
	if (componentPtr->getState (&stream) != kResultOk)
		return false;
	return readAll (stream, bytes);
}

bool PluginInstance::controllerState (std::vector<char>& bytes)
{
	MemoryStream stream;
	if (controllerPtr->getState (&stream) != kResultOk)
		return false;
	return readAll (stream, bytes);
}

tresult PluginInstance::setComponentState (const std::vector<char>& bytes)
{
	// The stream is given a writable buffer, so it wraps a private copy rather than the caller's
	// bytes.
	std::vector<char> copy (bytes);
	MemoryStream stream (copy.data (), static_cast<TSize> (copy.size ()));
	const tresult result = componentPtr->setState (&stream);
	if (result == kResultOk)
	{
		// Hosts then show the loaded state in the controller, from the start of the same bytes.
		MemoryStream again (copy.data (), static_cast<TSize> (copy.size ()));
		// The controller's answer is ignored; only the component's result is returned.
		controllerPtr->setComponentState (&again);
	}
	return result;
}

tresult PluginInstance::setControllerState (const std::vector<char>& bytes)
{
	std::vector<char> copy (bytes);
	MemoryStream stream (copy.data (), static_cast<TSize> (copy.size ()));
	// The controller's own state goes only to the controller; the component is not involved.
	return controllerPtr->setState (&stream);
}

} // namespace vst3host
