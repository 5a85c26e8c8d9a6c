// One plug-in instance driven the way a host drives it: component and controller created from
// the factory and initialised with the host's context, connected through connection proxies,
// the controller given a logging component handler and the component's state; then bus
// arrangements, process setup, activation and blocks of audio. Everything it hands the plug-in
// stays valid until the instance is shut down.
#pragma once

#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/ConnectionProxy.h"
#include "tools/vst3host/ParameterChanges.h"

#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <memory>
#include <string>
#include <vector>

namespace vst3host {

class AudioBuffers;

class PluginInstance
{
public:
	// Creates and initialises the first audio-effect class of the factory (or the class with the
	// given id) and its controller. Null with a reason on failure.
	static std::unique_ptr<PluginInstance> create (Steinberg::IPluginFactory* factory, std::string& error,
	                                               const Steinberg::TUID classId = nullptr);
	~PluginInstance ();
	PluginInstance (const PluginInstance&) = delete;
	PluginInstance& operator= (const PluginInstance&) = delete;

	Steinberg::Vst::IComponent* component () const { return componentPtr; }
	Steinberg::Vst::IAudioProcessor* processor () const { return processorPtr; }
	Steinberg::Vst::IEditController* controller () const { return controllerPtr; }
	ComponentHandler& handler () { return componentHandler; }
	Steinberg::FUnknown* hostApplication () { return &hostContext; }
	int messagesToController () const { return componentProxy ? componentProxy->forwardedMessages () : 0; }
	int messagesToComponent () const { return controllerProxy ? controllerProxy->forwardedMessages () : 0; }

	// Process setup and activation, in the order hosts use. Each returns the plug-in's answer.
	Steinberg::tresult setArrangement (Steinberg::Vst::SpeakerArrangement input, Steinberg::Vst::SpeakerArrangement output);
	Steinberg::tresult setup (double sampleRate, int maxBlock, bool doublePrecision);
	Steinberg::tresult activate (bool on);
	double sampleRate () const { return setupData.sampleRate; }
	bool isDouble () const { return setupData.symbolicSampleSize == Steinberg::Vst::kSample64; }

	// Runs one block. inputs may be null for a block without audio buses; the process context
	// advances by the block's frames.
	Steinberg::tresult process (AudioBuffers* buffers, int frames, ParameterChanges* inputChanges,
	                            ParameterChanges* outputChanges);
	// Hands the last point of every output queue to the controller, as a host does on its GUI thread.
	void forwardToController (ParameterChanges& outputChanges);

	// States as byte strings.
	bool componentState (std::vector<char>& bytes);
	bool controllerState (std::vector<char>& bytes);
	Steinberg::tresult setComponentState (const std::vector<char>& bytes);
	Steinberg::tresult setControllerState (const std::vector<char>& bytes);

	// Stops processing, disconnects, terminates and releases both sides (also done by the destructor).
	void shutdown ();

private:
	PluginInstance () = default;
	bool connect ();

	Steinberg::Vst::HostApplication hostContext;
	ComponentHandler componentHandler;
	std::unique_ptr<ConnectionProxy> componentProxy;   // in front of the component
	std::unique_ptr<ConnectionProxy> controllerProxy;  // in front of the controller
	Steinberg::Vst::IComponent* componentPtr = nullptr;
	Steinberg::Vst::IAudioProcessor* processorPtr = nullptr;
	Steinberg::Vst::IEditController* controllerPtr = nullptr;
	bool controllerIsComponent = false;
	bool componentInitialized = false;
	bool controllerInitialized = false;
	bool active = false;
	bool processing = false;
	Steinberg::Vst::ProcessSetup setupData {Steinberg::Vst::kRealtime, Steinberg::Vst::kSample32, 1024, 44100.0};
	Steinberg::Vst::ProcessContext context {};
};

} // namespace vst3host
