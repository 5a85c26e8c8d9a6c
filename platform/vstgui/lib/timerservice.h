// The one clock and scheduler of every kit timer (CVSTGUITimer, and through it the VST3 SDK's
// Timer). Nothing fires by itself: the service is pumped by a host's run loop (while a frame is
// open on it), by a format's idle call, by a standalone event loop, or by a test that advances
// a manual clock. A pump fires every timer whose time has come once, in start order, and
// schedules its next time one period later, or one period from now when the pump came late.
#pragma once

#include "vstgui/lib/vstguibase.h"

#include <functional>
#include <vector>

namespace VSTGUI {

class CVSTGUITimer;

class TimerService
{
public:
	using Clock = std::function<uint64_t ()>;

	static TimerService& get ();

	// Milliseconds of the service's clock (monotonic by default).
	uint64_t now () const;
	// Replaces the clock (tests); an empty function restores the monotonic clock.
	void setClock (Clock clock);

	// Fires the timers that are due, and pumps the window backends that have no run loop.
	void pump ();
	// Milliseconds until the next timer is due (0 when one is due, -1 when none runs).
	int64_t millisecondsUntilNextFire () const;
	bool hasRunningTimers () const { return !entries.empty (); }

	// Work done on every pump besides the timers (a window backend draining its events).
	// The returned id unregisters it.
	using PumpHook = std::function<void ()>;
	uint64_t addPumpHook (PumpHook hook);
	void removePumpHook (uint64_t id);

	// Used by CVSTGUITimer.
	void add (CVSTGUITimer* timer);
	void remove (CVSTGUITimer* timer);

private:
	TimerService () = default;
	// Removes the entries of stopped timers (and the list's memory once none is left).
	void dropStoppedEntries ();

	struct Entry
	{
		CVSTGUITimer* timer;
		uint64_t due;
	};
	std::vector<Entry> entries;
	std::vector<std::pair<uint64_t, PumpHook>> pumpHooks;
	uint64_t nextHookId {1};
	Clock clock;
	bool pumping {false};
};

// A manual clock for tests: installs itself on construction, restores the real clock when it
// goes. advance moves the time and pumps once per step of at most `step` milliseconds.
class TestClock
{
public:
	explicit TestClock (uint64_t start = 1000);
	~TestClock () noexcept;
	TestClock (const TestClock&) = delete;
	TestClock& operator= (const TestClock&) = delete;

	uint64_t now () const { return time; }
	void advance (uint64_t milliseconds, uint64_t step = 1);
	// Moves the time without pumping (to show a late pump).
	void jump (uint64_t milliseconds) { time += milliseconds; }

private:
	uint64_t time;
};

} // namespace VSTGUI
