// A run loop of our own for programs without a host (the viewer, window tests): waits on the
// registered file descriptors with poll and fires the registered timers and the kit's timers.
#pragma once

#include "vstgui/lib/platform/x11/x11runloop.h"

#include <functional>
#include <vector>

namespace VSTGUI {
namespace X11 {

class StandaloneRunLoop : public IRunLoop
{
public:
	bool registerEventHandler (int fd, IEventHandler* handler) override;
	bool unregisterEventHandler (IEventHandler* handler) override;
	bool registerTimer (uint64_t intervalMilliseconds, ITimerHandler* handler) override;
	bool unregisterTimer (ITimerHandler* handler) override;

	// Runs until `done` answers true (checked after every wake-up) or the time is up; true when
	// `done` ended it.
	bool runUntil (const std::function<bool ()>& done, uint64_t timeoutMilliseconds);
	void runFor (uint64_t milliseconds);

private:
	// One wait of at most maxWait milliseconds, then the handlers that are ready.
	void step (uint64_t maxWait);

	struct EventEntry
	{
		int fd;
		IEventHandler* handler;
	};
	struct TimerEntry
	{
		uint64_t interval;
		uint64_t due;
		ITimerHandler* handler;
	};
	std::vector<EventEntry> events;
	std::vector<TimerEntry> timers;
};

} // namespace X11
} // namespace VSTGUI
