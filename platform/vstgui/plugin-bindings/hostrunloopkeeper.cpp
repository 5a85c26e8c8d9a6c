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

// Made when a run loop is first kept and deleted when the module exits (release). Never by a
// static destructor: a host may still call the registered timer while statics go. A plain
// pointer, so nothing of it is made or left behind by a module that never kept a run loop.
Kept* keptPointer = nullptr;

Kept& keptState ()
{
	if (!keptPointer)
		keptPointer = new Kept;
	return *keptPointer;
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
	if (!keptPointer)
		return;
	// The adapter unregisters the timer and releases its reference of the host's run loop; then
	// nothing can call into the state any more.
	keptPointer->adapter = nullptr;
	keptPointer->host = nullptr;
	delete keptPointer;
	keptPointer = nullptr;
}

Linux::IRunLoop* HostRunLoopKeeper::kept () { return keptPointer ? keptPointer->host : nullptr; }

} // namespace Vst
} // namespace Steinberg
