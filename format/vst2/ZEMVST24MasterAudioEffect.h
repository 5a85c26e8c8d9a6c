// The VST2 deliverable's services for the product's processor: the host's transport as a
// TimeInfo record, messages to the product controller, latency changes, and whether input and
// output are stereo (VST2 hosts may set mono arrangements).
#pragma once

#include "core/ZEMMasterAudioProcessor.h"

class ZEMVST24EffectWrapper;

class ZEMVST24MasterAudioEffect : public ZEMMasterAudioProcessor
{
public:
	explicit ZEMVST24MasterAudioEffect (ZEMVST24EffectWrapper* effect) : effect (effect) {}

	const TimeInfo* getTimeInfo (int requestMask) override;
	bool sendMessageToController (const void* data, int size) override;
	void notifyLatencyChanged () override;
	bool isInputStereo () override;
	bool isOutputStereo () override;

private:
	ZEMVST24EffectWrapper* effect;
	TimeInfo timeInfo {};
};
