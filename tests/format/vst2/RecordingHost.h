// A VST2 host callback for tests that records every call the effect makes, and a recording
// view that stands for the open editor view.
#pragma once

#include "format/vst2/ZEMVST24OpenView.h"
#include "platform/vst2/AEffect.h"

#include <utility>
#include <vector>

namespace vst2test {

struct RecordedCall
{
	VstInt32 opcode;
	VstInt32 index;
	VstIntPtr value;
	float opt;
};

// The calls recorded since the last clear.
std::vector<RecordedCall>& recordedCalls ();
// What get-time answers (null: no transport).
extern VstTimeInfo* hostTransport;
// What the size-window request answers (1, the default: the host resizes its window itself).
extern VstIntPtr sizeWindowAnswer;
// The editor's rectangle as get-rect gave it from inside the last size-window request.
extern ERect rectDuringSizeWindow;
VstIntPtr recordingHost (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

class RecordingView : public ZEMVST24OpenView
{
public:
	void setParameter (int id, double value) override { received.emplace_back (id, value); }
	// The last value given for id, or -1 when none was.
	double last (int id) const;
	bool got (int id) const { return last (id) != -1.0; }

	std::vector<std::pair<int, double>> received;
};

} // namespace vst2test
