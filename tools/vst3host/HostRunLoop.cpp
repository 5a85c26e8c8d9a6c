// The host's GUI loop: poll for descriptors, periodic timers.
#include "tools/vst3host/HostRunLoop.h"

#include <algorithm>
#include <chrono>
#include <poll.h>

namespace vst3host {

using namespace Steinberg;

// Each handler still registered holds the reference taken when it registered; it is given back
// here.
HostRunLoop::~HostRunLoop ()
{
	// A plug-in that forgot to unregister: its handlers get their references back.
	for (const Event& event : events)
		event.handler->release ();
	for (const Timer& timer : timers)
		timer.handler->release ();
}

// Milliseconds on the steady clock, so timer deadlines are not moved by changes to the wall-clock
// time.
uint64_t HostRunLoop::now ()
{
	using namespace std::chrono;
	return static_cast<uint64_t> (duration_cast<milliseconds> (steady_clock::now ().time_since_epoch ()).count ());
}

tresult PLUGIN_API HostRunLoop::registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor fd)
{
	if (!handler || fd < 0)
		return kInvalidArgument;
	// A handler registered twice gets two entries and two references; each unregister removes one
	// entry and one reference.
	handler->addRef ();
	events.push_back ({handler, fd});
	return kResultTrue;
}

tresult PLUGIN_API HostRunLoop::unregisterEventHandler (Linux::IEventHandler* handler)
{
	auto it = std::find_if (events.begin (), events.end (), [&] (const Event& e) { return e.handler == handler; });
	if (it == events.end ())
		return kResultFalse;
	events.erase (it);
	handler->release ();
	return kResultTrue;
}

tresult PLUGIN_API HostRunLoop::registerTimer (Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds)
{
	// The first call is due one interval after registration: 100 ms registered at 5000 is first
	// due at 5100.
	if (!handler || milliseconds == 0)
		return kInvalidArgument;
	handler->addRef ();
	timers.push_back ({handler, milliseconds, now () + milliseconds});
	return kResultTrue;
}

tresult PLUGIN_API HostRunLoop::unregisterTimer (Linux::ITimerHandler* handler)
{
	auto it = std::find_if (timers.begin (), timers.end (), [&] (const Timer& t) { return t.handler == handler; });
	if (it == timers.end ())
		return kResultFalse;
	timers.erase (it);
	handler->release ();
	return kResultTrue;
}

tresult PLUGIN_API HostRunLoop::queryInterface (const TUID iid, void** obj)
{
	if (FUnknownPrivate::iidEqual (iid, Linux::IRunLoop::iid) || FUnknownPrivate::iidEqual (iid, FUnknown::iid))
	{
		addRef ();
		*obj = static_cast<Linux::IRunLoop*> (this);
		return kResultTrue;
	}
	*obj = nullptr;
	return kNoInterface;
}

void HostRunLoop::runOnce (int waitMilliseconds)
{
	std::vector<pollfd> fds;
	for (const Event& e : events)
		fds.push_back ({e.fd, POLLIN, 0});
	// fds[i] belongs to events[i] as it was at poll time; the snapshot keeps that pairing after
	// handlers change the list.
	poll (fds.data (), fds.size (), waitMilliseconds);
	// A handler may unregister itself or others: each is called only while still registered.
	const std::vector<Event> snapshot = events;
	for (size_t i = 0; i < fds.size (); ++i)
	{
		// A hang-up also calls the handler, so it learns that its descriptor closed.
		if ((fds[i].revents & (POLLIN | POLLHUP)) == 0)
			continue;
		const Event& e = snapshot[i];
		const bool live = std::any_of (events.begin (), events.end (),
		                               [&] (const Event& x) { return x.handler == e.handler && x.fd == e.fd; });
		if (live)
			e.handler->onFDIsSet (e.fd);
	}
	// Timers run from a copy, and one unregistered earlier in this pass is skipped; the next
	// deadline counts from now, not from the old deadline, so a late timer fires once rather than
	// catching up: interval 100 fired at 5130 is next due at 5230.
	const std::vector<Timer> due = timers;
	for (const Timer& t : due)
	{
		auto live = std::find_if (timers.begin (), timers.end (), [&] (const Timer& x) { return x.handler == t.handler; });
		if (live == timers.end () || live->due > now ())
			continue;
		live->due = now () + live->interval;
		++timerCallCount;
		t.handler->onTimer ();
	}
}

bool HostRunLoop::runUntil (const std::function<bool ()>& done, uint64_t timeoutMilliseconds)
{
	const uint64_t end = now () + timeoutMilliseconds;
	// With no done condition the loop runs until the timeout and returns false; a condition
	// already met returns true at once, without running a pass.
	while (!(done && done ()))
	{
		if (now () >= end)
			return false;
		runOnce (5);
	}
	return true;
}

} // namespace vst3host
