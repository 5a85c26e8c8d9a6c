// The kit's manual test clock with the platform's tick count following it: the editor's timers
// and the adapters' audio-stopped watch then see one time, which only the test moves.
#pragma once

#include "platform/win32/ZEMTickCount.h"
#include "vstgui/lib/timerservice.h"

#include <cstdint>

class EditorTestClock : public VSTGUI::TestClock
{
public:
	EditorTestClock ()
	{
		current () = this;
		ZEMPlatform::setTickCountSource (&read);
	}
	~EditorTestClock ()
	{
		ZEMPlatform::setTickCountSource (nullptr);
		current () = nullptr;
	}

private:
	static EditorTestClock*& current ()
	{
		static EditorTestClock* clock = nullptr;
		return clock;
	}
	static uint32_t read () { return static_cast<uint32_t> (current ()->now ()); }
};
