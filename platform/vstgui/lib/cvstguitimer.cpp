// The kit timer: start, stop and fire time, notifying its target through the timer service.
#include "vstgui/lib/cvstguitimer.h"

#include "vstgui/lib/timerservice.h"

namespace VSTGUI {

IdStringPtr CVSTGUITimer::kMsgTimer = "timer fired";

CVSTGUITimer::CVSTGUITimer (CBaseObject* timerObject, uint32_t fireTime, bool doStart)
: fireTime (fireTime), timerObject (timerObject)
{
	if (doStart)
		start ();
}

CVSTGUITimer::CVSTGUITimer (const CallbackFunc& callback, uint32_t fireTime, bool doStart)
: fireTime (fireTime), callback (callback)
{
	if (doStart)
		start ();
}

// Stopping here takes a running timer out of the service before it goes away.
CVSTGUITimer::~CVSTGUITimer () noexcept { stop (); }

bool CVSTGUITimer::start ()
{
	// A zero fire time is refused. A start while running returns false without adding the timer
	// again.
	if (running || fireTime == 0)
		return false;
	running = true;
	TimerService::get ().add (this);
	return true;
}

bool CVSTGUITimer::stop ()
{
	if (!running)
		return false;
	running = false;
	TimerService::get ().remove (this);
	return true;
}

bool CVSTGUITimer::setFireTime (uint32_t newFireTime)
{
	if (running || newFireTime == 0)
		return false;
	fireTime = newFireTime;
	return true;
}

void CVSTGUITimer::fire ()
{
	if (!running)
		return;
	// A callback, when set, is called instead of notifying the target object. A stopped timer
	// fires neither.
	if (callback)
		callback (this);
	else if (timerObject)
		timerObject->notify (this, kMsgTimer);
}

} // namespace VSTGUI
