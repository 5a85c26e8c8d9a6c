// The kept host run loop that pumps the kit's timer service.
#include "vstgui/plugin-bindings/hostrunloopkeeper.h"

#include "platform/vst3sdk/ModuleInit.h"
#include "vstgui/lib/timerservice.h"
#include "vstgui/plugin-bindings/runloopadapter.h"

namespace Steinberg {
namespace Vst {

namespace {

class TimerPump : public VSTGUI::X11::ITimerHandler
{
public:
	void onTimer () override { VSTGUI::TimerService::get ().pump (); }
};

struct Kept
{
	Linux::IRunLoop* host {nullptr};
	VSTGUI::SharedPointer<RunLoopAdapter> adapter;
	TimerPump pump;
};

// Never destroyed: a host may still call the registered timer while statics go. Made only when
// a run loop is kept, so a module that never keeps one (and leaves at exit) allocates nothing.
Kept* existing = nullptr;

Kept& keptState ()
{
	if (!existing)
		existing = new Kept;
	return *existing;
}

void releaseAtExit () { HostRunLoopKeeper::release (); }
ModuleTerminator releaseKeptRunLoop (&releaseAtExit);

} // namespace

bool HostRunLoopKeeper::keep (Linux::IRunLoop* hostRunLoop)
{
	Kept& state = keptState ();
	if (!hostRunLoop)
		return false;
	if (state.host)
		return state.host == hostRunLoop;
	auto adapter = VSTGUI::owned (new RunLoopAdapter (hostRunLoop));
	if (!adapter->registerTimer (kPumpMilliseconds, &state.pump))
		return false;
	state.host = hostRunLoop;
	state.adapter = adapter;
	return true;
}

bool HostRunLoopKeeper::keepFrom (IPlugFrame* plugFrame)
{
	if (!plugFrame)
		return false;
	Linux::IRunLoop* hostRunLoop = nullptr;
	if (plugFrame->queryInterface (Linux::IRunLoop::iid, reinterpret_cast<void**> (&hostRunLoop)) != kResultTrue ||
	    !hostRunLoop)
		return false;
	const bool keeping = keep (hostRunLoop);
	hostRunLoop->release ();
	return keeping;
}

void HostRunLoopKeeper::release ()
{
	if (!existing)
		return;
	// The adapter unregisters the timer and releases its reference of the host's run loop.
	existing->adapter = nullptr;
	existing->host = nullptr;
}

Linux::IRunLoop* HostRunLoopKeeper::kept () { return existing ? existing->host : nullptr; }

} // namespace Vst
} // namespace Steinberg
