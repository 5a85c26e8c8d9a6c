// The VST3 processor component: the product's processor behind the host's audio-effect calls.
// It feeds the host's parameter changes to the processor, runs the audio on the host's audio
// thread, returns the meter values 10..20 and the "Processing" heartbeat as output parameters
// after every block with frames, tells the controller the longest block it is set up for, and
// saves and restores its own small state (the values of ids 0..7 and the bypass). A new
// sample rate (setupProcessing) and a fresh analysis (setActive) reach the engine at the start
// of the next block, on the audio thread, whatever thread the host asks them on.
#pragma once

#include "format/common/ZEMEngineRequests.h"
#include "platform/vst3sdk/AudioEffect.h"

#include <memory>

class ZEMAlgorithmsTesterEffect;

namespace Corvelind {

class ZEMVST3MasterAudioEffect;

class ZEMVST3EffectWrapper : public Steinberg::Vst::AudioEffect
{
public:
	static constexpr int kMaxChannels = 24;        // arrangements of up to 24 speakers are accepted
	static constexpr int kCachedValueCount = 8;    // ids 0..7
	static constexpr double kNotSetValue = -1.0;   // a cached id no value has arrived for

	ZEMVST3EffectWrapper ();
	~ZEMVST3EffectWrapper () override;

	// The factory's create function: a new instance with one reference, as its audio processor.
	static Steinberg::FUnknown* createInstance (void* context);

	Steinberg::tresult PLUGIN_API initialize (Steinberg::FUnknown* context) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API setBusArrangements (Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns,
	                                                  Steinberg::Vst::SpeakerArrangement* outputs,
	                                                  Steinberg::int32 numOuts) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API canProcessSampleSize (Steinberg::int32 symbolicSampleSize) SMTG_OVERRIDE;
	Steinberg::uint32 PLUGIN_API getLatencySamples () SMTG_OVERRIDE;
	Steinberg::uint32 PLUGIN_API getTailSamples () SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API setupProcessing (Steinberg::Vst::ProcessSetup& setup) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API setActive (Steinberg::TBool state) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API process (Steinberg::Vst::ProcessData& data) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API getState (Steinberg::IBStream* state) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API setState (Steinberg::IBStream* state) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API notify (Steinberg::Vst::IMessage* message) SMTG_OVERRIDE;

	// What the wrapper holds, for the host-facing checks.
	int getInputChannelCount () const { return inputChannelCount; }
	int getOutputChannelCount () const { return outputChannelCount; }
	int getBypass () const { return bypass; }
	double getHeartbeat () const { return heartbeat; }
	double getCachedValue (int id) const;
	ZEMAlgorithmsTesterEffect* getProcessor () const { return processor.get (); }

private:
	void resetChannelPointers ();
	// Main thread, on activation: the longest block set up, to the controller.
	void sendLongestBlock ();
	// The audio thread, first thing in a block.
	void applyEngineRequests ();
	void applyParameterChanges (Steinberg::Vst::IParameterChanges* changes);
	template <typename Sample>
	void processAudio (Steinberg::Vst::AudioBusBuffers& input, Steinberg::Vst::AudioBusBuffers& output,
	                   Sample** inputBuffers, Sample** outputBuffers, Sample** inputs, Sample** outputs,
	                   Steinberg::int32 frames);
	void writeOutputParameters (Steinberg::Vst::IParameterChanges* changes);

	double cachedValues[kCachedValueCount];
	std::unique_ptr<ZEMAlgorithmsTesterEffect> processor;
	std::unique_ptr<ZEMVST3MasterAudioEffect> master;
	ZEMEngineRequests engineRequests;
	double requestedSampleRate;   // the rate the next block runs at (the host's thread)
	int bypass = 0;
	double heartbeat = 0.0;
	int inputChannelCount = 2;    // the stereo default buses
	int outputChannelCount = 2;
	float* inputs32[kMaxChannels];
	float* outputs32[kMaxChannels];
	double* inputs64[kMaxChannels];
	double* outputs64[kMaxChannels];
};

} // namespace Corvelind
