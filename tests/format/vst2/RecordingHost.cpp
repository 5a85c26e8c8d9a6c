// A recording VST2 host callback and view for tests.
#include "tests/format/vst2/RecordingHost.h"

namespace vst2test {

VstTimeInfo* hostTransport = nullptr;

std::vector<RecordedCall>& recordedCalls ()
{
	static std::vector<RecordedCall> calls;
	return calls;
}

VstIntPtr sizeWindowAnswer = 1;
ERect rectDuringSizeWindow {};

VstIntPtr recordingHost (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* /*ptr*/, float opt)
{
	recordedCalls ().push_back ({opcode, index, value, opt});
	if (opcode == audioMasterSizeWindow)
	{
		// Hosts commonly ask for the editor's rectangle while they resize.
		ERect* rect = nullptr;
		if (effect && effect->dispatcher (effect, effEditGetRect, 0, 0, &rect, 0.f) && rect)
			rectDuringSizeWindow = *rect;
		return sizeWindowAnswer;
	}
	if (opcode == audioMasterVersion)
		return 2400;
	if (opcode == audioMasterGetTime)
		return reinterpret_cast<VstIntPtr> (hostTransport);
	return 1;
}

double RecordingView::last (int id) const
{
	for (auto it = received.rbegin (); it != received.rend (); ++it)
		if (it->first == id)
			return it->second;
	return -1.0;
}

} // namespace vst2test
