// The SDK timer on a kit timer.
#include "vstgui/plugin-bindings/timer.h"

#include "vstgui/lib/cvstguitimer.h"

namespace Steinberg {

namespace {

class KitTimer : public Timer
{
public:
	KitTimer (ITimerCallback* callback, uint32 interval)
	: callback (callback),
	  timer (VSTGUI::owned (new VSTGUI::CVSTGUITimer ([this] (VSTGUI::CVSTGUITimer*) { fire (); }, interval, true)))
	{
	}
	~KitTimer () override { stop (); }

	void stop () override
	{
		if (timer)
			timer->stop ();
		callback = nullptr;
	}

private:
	void fire ()
	{
		if (!callback)
			return;
		// The callback may release the timer; keep it whole until the call returns.
		addRef ();
		callback->onTimer (this);
		release ();
	}

	ITimerCallback* callback;
	VSTGUI::SharedPointer<VSTGUI::CVSTGUITimer> timer;
};

} // namespace

Timer* Timer::create (ITimerCallback* callback, uint32 intervalMilliseconds)
{
	if (!callback || intervalMilliseconds == 0)
		return nullptr;
	return new KitTimer (callback, intervalMilliseconds);
}

} // namespace Steinberg
