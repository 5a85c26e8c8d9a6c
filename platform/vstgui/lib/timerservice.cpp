// The timer service: one clock, due times per running timer, pumping without catch-up bursts.
#include "vstgui/lib/timerservice.h"

#include "vstgui/lib/cvstguitimer.h"

#include <algorithm>
#include <chrono>
#include <new>

namespace VSTGUI {

TimerService& TimerService::get ()
{
	// Never destroyed: timers are released from static destructors at unload (the VST3 SDK's
	// singletons, and with them their running timers), possibly after this service was made.
	// Made in storage of the module itself, so a module unloaded with no timer left takes
	// nothing of it along into the heap (its lists give their memory back when they empty).
	alignas (TimerService) static unsigned char storage[sizeof (TimerService)];
	static TimerService* const service = new (storage) TimerService ();
	return *service;
}

uint64_t TimerService::now () const
{
	if (clock)
		return clock ();
	using namespace std::chrono;
	return static_cast<uint64_t> (duration_cast<milliseconds> (steady_clock::now ().time_since_epoch ()).count ());
}

void TimerService::setClock (Clock newClock) { clock = std::move (newClock); }

void TimerService::add (CVSTGUITimer* timer)
{
	remove (timer);
	entries.push_back ({timer, now () + timer->getFireTime ()});
}

void TimerService::dropStoppedEntries ()
{
	entries.erase (std::remove_if (entries.begin (), entries.end (), [] (const Entry& e) { return !e.timer; }),
	               entries.end ());
	if (entries.empty ())
		std::vector<Entry> ().swap (entries);
}

void TimerService::remove (CVSTGUITimer* timer)
{
	for (auto& entry : entries)
	{
		if (entry.timer == timer)
			entry.timer = nullptr;
	}
	if (!pumping)
		dropStoppedEntries ();
}

void TimerService::pump ()
{
	if (pumping)
		return;
	pumping = true;
	// A hook may open or close windows, adding or removing hooks: each is looked up anew, so a
	// hook removed by an earlier one is not called.
	std::vector<uint64_t> ids;
	for (auto& hook : pumpHooks)
		ids.push_back (hook.first);
	for (auto id : ids)
	{
		auto it = std::find_if (pumpHooks.begin (), pumpHooks.end (),
		                        [id] (const std::pair<uint64_t, PumpHook>& h) { return h.first == id; });
		if (it == pumpHooks.end ())
			continue;
		PumpHook hook = it->second;
		hook ();
	}

	const uint64_t t = now ();
	// Timers started during this pump wait for the next one.
	const size_t count = entries.size ();
	for (size_t i = 0; i < count; ++i)
	{
		CVSTGUITimer* timer = entries[i].timer;
		if (!timer || entries[i].due > t)
			continue;
		uint64_t next = entries[i].due + timer->getFireTime ();
		if (next <= t)
			next = t + timer->getFireTime ();
		entries[i].due = next;
		SharedPointer<CVSTGUITimer> guard (timer);
		timer->fire ();
	}
	dropStoppedEntries ();
	pumping = false;
}

int64_t TimerService::millisecondsUntilNextFire () const
{
	int64_t best = -1;
	const uint64_t t = now ();
	for (auto& entry : entries)
	{
		if (!entry.timer)
			continue;
		const int64_t wait = entry.due > t ? static_cast<int64_t> (entry.due - t) : 0;
		if (best < 0 || wait < best)
			best = wait;
	}
	return best;
}

uint64_t TimerService::addPumpHook (PumpHook hook)
{
	const uint64_t id = nextHookId++;
	pumpHooks.emplace_back (id, std::move (hook));
	return id;
}

void TimerService::removePumpHook (uint64_t id)
{
	pumpHooks.erase (std::remove_if (pumpHooks.begin (), pumpHooks.end (),
	                                 [id] (const std::pair<uint64_t, PumpHook>& h) { return h.first == id; }),
	                 pumpHooks.end ());
}

TestClock::TestClock (uint64_t start) : time (start)
{
	TimerService::get ().setClock ([this] () { return time; });
}

TestClock::~TestClock () noexcept { TimerService::get ().setClock (nullptr); }

void TestClock::advance (uint64_t milliseconds, uint64_t step)
{
	if (step == 0)
		step = 1;
	while (milliseconds > 0)
	{
		const uint64_t d = std::min (step, milliseconds);
		time += d;
		milliseconds -= d;
		TimerService::get ().pump ();
	}
}

} // namespace VSTGUI
