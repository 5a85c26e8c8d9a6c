// A periodic timer on the GUI thread: every fire time (milliseconds) it sends kMsgTimer to its
// target object, or calls its function. Driven by the TimerService; a late pump fires a timer
// once, never in a burst to catch up.
#pragma once

#include "vstgui/lib/vstguibase.h"

#include <functional>

namespace VSTGUI {

class CVSTGUITimer : public CBaseObject
{
public:
	using CallbackFunc = std::function<void (CVSTGUITimer*)>;

	// The message a target object receives (compare by pointer or by text).
	static IdStringPtr kMsgTimer;

	CVSTGUITimer (CBaseObject* timerObject, uint32_t fireTime = 100, bool doStart = false);
	CVSTGUITimer (const CallbackFunc& callback, uint32_t fireTime = 100, bool doStart = true);
	~CVSTGUITimer () noexcept override;

	bool start ();
	bool stop ();
	// Only while stopped (false when running); a fire time of 0 is refused.
	bool setFireTime (uint32_t newFireTime);
	uint32_t getFireTime () const { return fireTime; }
	bool isRunning () const { return running; }

	// Called by the timer service when the fire time has passed.
	void fire ();

private:
	uint32_t fireTime;
	CBaseObject* timerObject {nullptr};
	CallbackFunc callback;
	bool running {false};
};

} // namespace VSTGUI
