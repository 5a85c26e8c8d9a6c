// The VST3 deliverable's services for the product's processor: the transport of the current
// block as a TimeInfo record, and the message channel to the controller through the component.
#pragma once

#include "core/ZEMMasterAudioProcessor.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"

namespace Steinberg { namespace Vst { class ComponentBase; } }

namespace Corvelind {

class ZEMVST3MasterAudioEffect : public ZEMMasterAudioProcessor
{
public:
	// owner: the component whose peer connection carries the messages (not owned).
	explicit ZEMVST3MasterAudioEffect (Steinberg::Vst::ComponentBase* owner);

	const TimeInfo* getTimeInfo (int requestMask) override;
	bool sendMessageToController (const void* data, int size) override;
	void notifyLatencyChanged () override;

	// The host's context of the current block (null when none); valid only during that block.
	void setProcessContext (Steinberg::Vst::ProcessContext* context) { processContext = context; }

private:
	bool sendBinary (const char* messageId, const void* data, int size);

	Steinberg::Vst::ComponentBase* owner;
	Steinberg::Vst::ProcessContext* processContext = nullptr;
	TimeInfo timeInfo {};
};

} // namespace Corvelind
