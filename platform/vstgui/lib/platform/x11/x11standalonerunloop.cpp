// A poll-based run loop for programs that have no host.
#include "vstgui/lib/platform/x11/x11standalonerunloop.h"

#include <algorithm>
#include <chrono>
#include <poll.h>

namespace VSTGUI {
namespace X11 {

namespace {

// Steady clock, so a change of the wall clock never moves a timer's due time.
uint64_t nowMilliseconds ()
{
	using namespace std::chrono;
	return static_cast<uint64_t> (duration_cast<milliseconds> (steady_clock::now ().time_since_epoch ()).count ());
}

} // namespace

bool StandaloneRunLoop::registerEventHandler (int fd, IEventHandler* handler)
{
	if (!handler || fd < 0)
		return false;
	events.push_back ({fd, handler});
	return true;
}

// Entries are only nulled here, so a handler may unregister during a step without shifting the
// indexes step walks; step erases them when it next starts. Every entry of the handler is cleared.
bool StandaloneRunLoop::unregisterEventHandler (IEventHandler* handler)
{
	bool found = false;
	for (auto& e : events)
	{
		if (e.handler == handler)
		{
			e.handler = nullptr;
			found = true;
		}
	}
	return found;
}

// The first tick comes one interval after registration.
bool StandaloneRunLoop::registerTimer (uint64_t intervalMilliseconds, ITimerHandler* handler)
{
	if (!handler || intervalMilliseconds == 0)
		return false;
	timers.push_back ({intervalMilliseconds, nowMilliseconds () + intervalMilliseconds, handler});
	return true;
}

bool StandaloneRunLoop::unregisterTimer (ITimerHandler* handler)
{
	bool found = false;
	for (auto& t : timers)
	{
		if (t.handler == handler)
		{
			t.handler = nullptr;
			found = true;
		}
	}
	return found;
}

void StandaloneRunLoop::step (uint64_t maxWait)
{
	// Handlers unregistered during the last step leave now.
	events.erase (std::remove_if (events.begin (), events.end (), [] (const EventEntry& e) { return !e.handler; }),
	              events.end ());
	timers.erase (std::remove_if (timers.begin (), timers.end (), [] (const TimerEntry& t) { return !t.handler; }),
	              timers.end ());

	// The wait shrinks to the earliest due timer: with maxWait 50 and a timer due in 10 ms, poll
	// waits 10; an overdue timer makes it 0.
	uint64_t now = nowMilliseconds ();
	uint64_t wait = maxWait;
	for (auto& t : timers)
		wait = std::min (wait, t.due > now ? t.due - now : 0);

	std::vector<pollfd> fds;
	for (auto& e : events)
		fds.push_back ({e.fd, POLLIN, 0});
	poll (fds.data (), fds.size (), static_cast<int> (wait));

	// Handlers may register or unregister others: walk by index over what existed before.
	const size_t eventCount = fds.size ();
	for (size_t i = 0; i < eventCount && i < events.size (); ++i)
	{
		// A hang-up or error also wakes the handler, so a closed connection still reaches it.
		if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && events[i].handler)
			events[i].handler->onEvent ();
	}
	now = nowMilliseconds ();
	const size_t timerCount = timers.size ();
	for (size_t i = 0; i < timerCount && i < timers.size (); ++i)
	{
		if (!timers[i].handler || timers[i].due > now)
			continue;
		// Rescheduled from now, not from the old due time: a timer that is late fires once, with
		// no catching up of missed ticks.
		timers[i].due = now + timers[i].interval;
		timers[i].handler->onTimer ();
	}
}

bool StandaloneRunLoop::runUntil (const std::function<bool ()>& done, uint64_t timeoutMilliseconds)
{
	const uint64_t end = nowMilliseconds () + timeoutMilliseconds;
	for (;;)
	{
		if (done && done ())
			return true;
		const uint64_t now = nowMilliseconds ();
		if (now >= end)
			return false;
		// Waits of at most 50 ms keep done checked often; with 120 ms left the step waits 50.
		step (std::min<uint64_t> (end - now, 50));
	}
}

// Without a done test it only ends when the time is up.
void StandaloneRunLoop::runFor (uint64_t milliseconds) { runUntil (nullptr, milliseconds); }

} // namespace X11
} // namespace VSTGUI
