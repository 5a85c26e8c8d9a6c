// The VST3 SDK's timer, which the installed SDK lacks: Timer::create starts a periodic timer that
// calls its callback on the GUI thread until stop. It runs on the kit's timer service, so it
// ticks wherever the kit's timers tick (the host's run loop while an editor is open, a format's
// idle call, a test clock).
#pragma once

#include "base/source/fobject.h"

namespace Steinberg {

class Timer;

class ITimerCallback
{
public:
	virtual ~ITimerCallback () = default;
	virtual void onTimer (Timer* timer) = 0;
};

class Timer : public FObject
{
public:
	// A running timer (one reference, released by the caller), or null for a null callback or
	// an interval of 0.
	static Timer* create (ITimerCallback* callback, uint32 intervalMilliseconds);

	virtual void stop () = 0;

	OBJ_METHODS (Timer, FObject)
};

} // namespace Steinberg
