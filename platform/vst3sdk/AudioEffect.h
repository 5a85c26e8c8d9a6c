// The audio-effect base of a VST3 processor component: a component that is also an audio
// processor. It keeps the audio buses and the process setup the host gave, answers the bus
// arrangement queries, and leaves the actual processing to the subclass.
#pragma once

#include "public.sdk/source/vst/vstcomponent.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"

namespace Steinberg {
namespace Vst {

class AudioEffect : public Component, public IAudioProcessor
{
public:
	AudioEffect ();

	// Adds an audio bus; the returned bus stays owned by the component. Without memory for it
	// nothing is added and std::bad_alloc passes on to the caller.
	AudioBus* addAudioInput (const TChar* name, SpeakerArrangement arrangement,
	                         BusType busType = kMain, int32 flags = BusInfo::kDefaultActive);
	AudioBus* addAudioOutput (const TChar* name, SpeakerArrangement arrangement,
	                          BusType busType = kMain, int32 flags = BusInfo::kDefaultActive);
	// The bus at that index, or null.
	AudioBus* getAudioInput (int32 index);
	AudioBus* getAudioOutput (int32 index);

	// IPluginBase. A second initialize without a terminate between is refused, whether or not
	// the first brought a host context (the SDK's component checks only the context).
	tresult PLUGIN_API initialize (FUnknown* context) SMTG_OVERRIDE;
	tresult PLUGIN_API terminate () SMTG_OVERRIDE;

	// IAudioProcessor. The defaults: arrangements are accepted when their count matches the
	// buses; 32-bit samples only; no latency; no tail; process does nothing.
	tresult PLUGIN_API setBusArrangements (SpeakerArrangement* inputs, int32 numIns,
	                                       SpeakerArrangement* outputs, int32 numOuts) SMTG_OVERRIDE;
	tresult PLUGIN_API getBusArrangement (BusDirection dir, int32 index,
	                                      SpeakerArrangement& arrangement) SMTG_OVERRIDE;
	tresult PLUGIN_API canProcessSampleSize (int32 symbolicSampleSize) SMTG_OVERRIDE;
	uint32 PLUGIN_API getLatencySamples () SMTG_OVERRIDE;
	tresult PLUGIN_API setupProcessing (ProcessSetup& setup) SMTG_OVERRIDE;
	tresult PLUGIN_API setProcessing (TBool state) SMTG_OVERRIDE;
	tresult PLUGIN_API process (ProcessData& data) SMTG_OVERRIDE;
	uint32 PLUGIN_API getTailSamples () SMTG_OVERRIDE;

	OBJ_METHODS (AudioEffect, Component)
	DEFINE_INTERFACES
		DEF_INTERFACE (IAudioProcessor)
	END_DEFINE_INTERFACES (Component)
	REFCOUNT_METHODS (Component)

protected:
	ProcessSetup processSetup;

private:
	bool initialized = false;
};

} // namespace Vst
} // namespace Steinberg
