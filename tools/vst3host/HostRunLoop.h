// The host's GUI loop as a plug-in sees it through Steinberg::Linux::IRunLoop: file descriptors
// watched with poll and periodic timers, all called on the thread that runs the loop. The
// editor's X connection and its timers run from here, as they do in a Linux host.
#pragma once

#include "tools/vst3host/HostObject.h"

#include "pluginterfaces/gui/iplugview.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vst3host {

class HostRunLoop : public Steinberg::Linux::IRunLoop
{
public:
	~HostRunLoop ();

	// Runs the loop until done answers true (checked between rounds) or the time is up; true
	// when done. A null done runs for the whole time.
	bool runUntil (const std::function<bool ()>& done, uint64_t timeoutMilliseconds);
	// One round: waits at most waitMilliseconds for a descriptor, then calls the ready handlers
	// and the due timers.
	void runOnce (int waitMilliseconds);

	size_t eventHandlerCount () const { return events.size (); }
	size_t timerCount () const { return timers.size (); }
	// Timer calls made so far: an editor's ticks, counted rather than waited for.
	uint64_t timerCalls () const { return timerCallCount; }

	Steinberg::tresult PLUGIN_API registerEventHandler (Steinberg::Linux::IEventHandler* handler,
	                                                    Steinberg::Linux::FileDescriptor fd) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API unregisterEventHandler (Steinberg::Linux::IEventHandler* handler) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API registerTimer (Steinberg::Linux::ITimerHandler* handler,
	                                             Steinberg::Linux::TimerInterval milliseconds) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API unregisterTimer (Steinberg::Linux::ITimerHandler* handler) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;
	VST3HOST_REFCOUNT

private:
	struct Event
	{
		Steinberg::Linux::IEventHandler* handler;
		int fd;
	};
	struct Timer
	{
		Steinberg::Linux::ITimerHandler* handler;
		uint64_t interval;
		uint64_t due;
	};
	static uint64_t now ();

	std::vector<Event> events;
	std::vector<Timer> timers;
	uint64_t timerCallCount = 0;
};

} // namespace vst3host
