// The host's Linux run loop (Steinberg::Linux::IRunLoop, offered by the IPlugFrame) as the kit's
// X11 run loop: each kit handler is registered through a small FUnknown handler object of the SDK.
#pragma once

#include "vstgui/lib/platform/x11/x11runloop.h"

#include "pluginterfaces/gui/iplugview.h"

#include <vector>

namespace Steinberg {
namespace Vst {

class RunLoopAdapter : public VSTGUI::X11::IRunLoop
{
public:
	explicit RunLoopAdapter (Linux::IRunLoop* hostRunLoop);
	~RunLoopAdapter () noexcept override;

	bool registerEventHandler (int fd, VSTGUI::X11::IEventHandler* handler) override;
	bool unregisterEventHandler (VSTGUI::X11::IEventHandler* handler) override;
	bool registerTimer (uint64_t intervalMilliseconds, VSTGUI::X11::ITimerHandler* handler) override;
	bool unregisterTimer (VSTGUI::X11::ITimerHandler* handler) override;

private:
	Linux::IRunLoop* host;
	struct EventEntry
	{
		VSTGUI::X11::IEventHandler* kitHandler;
		Linux::IEventHandler* hostHandler;
	};
	struct TimerEntry
	{
		VSTGUI::X11::ITimerHandler* kitHandler;
		Linux::ITimerHandler* hostHandler;
	};
	std::vector<EventEntry> events;
	std::vector<TimerEntry> timers;
};

} // namespace Vst
} // namespace Steinberg
