// Kit timers on the test clock: fire times, start and stop, no catch-up bursts after a late pump,
// timers stopped or started from inside a tick, and the timer's target message.
#include "vstgui/lib/cvstguitimer.h"
#include "vstgui/lib/timerservice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace VSTGUI;

// Collects the clock times at which a timer fired.
struct Ticks
{
	// Readings of TimerService::now taken inside each callback, in firing order, so a test can
	// compare exact deadlines.
	std::vector<uint64_t> times;
	// The callback captures this, so the Ticks must outlive every timer it makes. The returned
	// pointer adopts the creation reference through owned, and passing false for start leaves the
	// timer stopped.
	SharedPointer<CVSTGUITimer> make (uint32_t period, bool start = true)
	{
		return owned (new CVSTGUITimer ([this] (CVSTGUITimer*) { times.push_back (TimerService::get ().now ()); },
		                                period, start));
	}
};

TEST (KitTimer, FiresEveryPeriodFromItsStart)
{
	TestClock clock (1000);
	Ticks ticks;
	auto timer = ticks.make (30);
	clock.advance (100);
	// Starting at 1000 with a period of 30, advancing by 100 reaches 1100. The deadlines 1030,
	// 1060 and 1090 fire, and 1120 lies beyond the end.
	EXPECT_THAT (ticks.times, ::testing::ElementsAre (1030, 1060, 1090));
}

TEST (KitTimer, LatePumpFiresOnceAndKeepsThePeriodFromThen)
{
	TestClock clock (0);
	Ticks ticks;
	auto timer = ticks.make (30);
	clock.jump (100); // three periods pass without a pump
	// The single pump at 100 fires once, and the next deadline is counted from there. Advancing to
	// 135 therefore adds only 130.
	TimerService::get ().pump ();
	clock.advance (35);
	EXPECT_THAT (ticks.times, ::testing::ElementsAre (100, 130)) << "one tick for the late pump, no burst";
}

TEST (KitTimer, FireTimeIsSetWhileStoppedAndTakesEffectAtTheNextStart)
{
	TestClock clock (0);
	Ticks ticks;
	auto timer = ticks.make (100, false);
	// Accepted while stopped: 30 replaces the period of 100 given at construction.
	EXPECT_TRUE (timer->setFireTime (30));
	clock.advance (200);
	EXPECT_TRUE (ticks.times.empty ()) << "created stopped";
	ASSERT_TRUE (timer->start ());
	EXPECT_FALSE (timer->setFireTime (10)) << "not while running";
	EXPECT_FALSE (timer->start ()) << "already running";
	clock.advance (60);
	// The timer started at 200 and ran until 260. The ticks at 230 and 260 show that the period of
	// 30 set while stopped is the one in use.
	EXPECT_THAT (ticks.times, ::testing::ElementsAre (230, 260));
	EXPECT_TRUE (timer->stop ());
	clock.advance (100);
	// After stop, nothing more fires up to 360.
	EXPECT_EQ (ticks.times.size (), 2u);
	EXPECT_FALSE (timer->setFireTime (0)) << "a period of 0 is refused";
}

TEST (KitTimer, TimersMayStopThemselvesAndOthersInsideATick)
{
	TestClock clock (0);
	std::vector<std::string> log;
	SharedPointer<CVSTGUITimer> second;
	auto first = owned (new CVSTGUITimer (
	    [&] (CVSTGUITimer* self) {
		    log.push_back ("first");
		    self->stop ();
		    second = nullptr; // released while the service walks its timers
	    },
	    10));
	second = owned (new CVSTGUITimer ([&] (CVSTGUITimer*) { log.push_back ("second"); }, 10));
	clock.advance (50);
	EXPECT_THAT (log, ::testing::ElementsAre ("first"));
	// Nothing is left running: first stopped itself and second was destroyed.
	EXPECT_FALSE (TimerService::get ().hasRunningTimers ());
}

struct Target : CBaseObject
{
	int ticks {0};
	CMessageResult notify (CBaseObject* sender, IdStringPtr message) override
	{
		// Compares the pointer to the constant, not its text, and counts only messages whose
		// sender really is a timer.
		if (message == CVSTGUITimer::kMsgTimer && dynamic_cast<CVSTGUITimer*> (sender))
			++ticks;
		return kMessageNotified;
	}
};

TEST (KitTimer, TargetObjectHearsTheTimerMessage)
{
	TestClock clock (0);
	auto target = owned (new Target);
	auto timer = owned (new CVSTGUITimer (target.get (), 25, true));
	clock.advance (100);
	// A period of 25 over 100 fires at 25, 50, 75 and 100, so a deadline equal to the end of the
	// advance counts.
	EXPECT_EQ (target->ticks, 4);
	EXPECT_STREQ (CVSTGUITimer::kMsgTimer, "timer fired");
}

TEST (TimerService, PumpHooksRunOnEveryPumpUntilRemoved)
{
	int pumps = 0;
	const auto id = TimerService::get ().addPumpHook ([&] () { ++pumps; });
	TimerService::get ().pump ();
	TimerService::get ().pump ();
	// The hook captures a local by reference, so it must be removed before the test returns. The
	// service is a process-wide singleton and would otherwise keep a dangling hook.
	TimerService::get ().removePumpHook (id);
	TimerService::get ().pump ();
	EXPECT_EQ (pumps, 2);
}

TEST (TimerService, HookRemovedByAnEarlierHookIsNotCalled)
{
	std::vector<std::string> log;
	uint64_t second = 0;
	const auto first = TimerService::get ().addPumpHook ([&] () {
		log.push_back ("first");
		// second is captured by reference and assigned at registration, so by the time of the pump
		// it holds the real id.
		TimerService::get ().removePumpHook (second);
	});
	second = TimerService::get ().addPumpHook ([&] () { log.push_back ("second"); });
	TimerService::get ().pump ();
	// Removed so that no hook capturing this test's locals remains registered with the global
	// service.
	TimerService::get ().removePumpHook (first);
	EXPECT_THAT (log, ::testing::ElementsAre ("first"));
}

TEST (TimerService, ReportsTheWaitUntilTheNextTick)
{
	TestClock clock (0);
	// With no running timer there is no wait to report, and -1 is returned.
	EXPECT_EQ (TimerService::get ().millisecondsUntilNextFire (), -1);
	Ticks ticks;
	auto timer = ticks.make (40);
	clock.jump (15);
	// The period is 40, 15 has passed, and 25 remains.
	EXPECT_EQ (TimerService::get ().millisecondsUntilNextFire (), 25);
}

} // namespace
