// The kit's timer service at unload. The VST3 SDK releases its singletons (among them the idle
// handler with its running timer) from a static destructor when the module unloads, after the
// objects the kit made on first use: the timer service must still be whole then.
#include "vstgui/lib/cvstguitimer.h"
#include "vstgui/lib/timerservice.h"

#include <gtest/gtest.h>

namespace {

using namespace VSTGUI;

// Made before main and so released after everything made later, as the SDK's singleton list is.
struct ReleasedAtUnload
{
	SharedPointer<CVSTGUITimer> runningTimer;
} releasedAtUnload;

// The check happens as the program ends: the running timer, released then, leaves the timer
// service (the address sanitizer reports a service already destroyed).
TEST (KitTimerAtUnload, RunningTimerMayBeReleasedWhenTheModuleUnloads)
{
	releasedAtUnload.runningTimer = owned (new CVSTGUITimer ([] (CVSTGUITimer*) {}, 33, true));
	ASSERT_TRUE (releasedAtUnload.runningTimer->isRunning ());
	EXPECT_TRUE (TimerService::get ().hasRunningTimers ());
}

} // namespace
