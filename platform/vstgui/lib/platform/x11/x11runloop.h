// The run loop an X11 frame takes its events and timer ticks from: a host's (the VST3 editor
// adapts Steinberg::Linux::IRunLoop to it), or a standalone one (StandaloneRunLoop). All
// callbacks arrive on the GUI thread.
#pragma once

#include "vstgui/lib/platform/iplatformframe.h"

namespace VSTGUI {
namespace X11 {

class IEventHandler
{
public:
	virtual ~IEventHandler () noexcept = default;
	// The registered file descriptor is readable.
	virtual void onEvent () = 0;
};

class ITimerHandler
{
public:
	virtual ~ITimerHandler () noexcept = default;
	virtual void onTimer () = 0;
};

class IRunLoop : public NonAtomicReferenceCounted
{
public:
	virtual bool registerEventHandler (int fd, IEventHandler* handler) = 0;
	virtual bool unregisterEventHandler (IEventHandler* handler) = 0;
	virtual bool registerTimer (uint64_t intervalMilliseconds, ITimerHandler* handler) = 0;
	virtual bool unregisterTimer (ITimerHandler* handler) = 0;
};

// Hands a run loop to CFrame::open.
struct FrameConfig : IPlatformFrameConfig
{
	SharedPointer<IRunLoop> runLoop;
};

// Makes a run loop the one that frames opened without a config use, for the lifetime of this
// object (an editor sets it around its frame's open).
class ScopedRunLoop
{
public:
	explicit ScopedRunLoop (IRunLoop* runLoop);
	~ScopedRunLoop () noexcept;
	ScopedRunLoop (const ScopedRunLoop&) = delete;
	ScopedRunLoop& operator= (const ScopedRunLoop&) = delete;

	// The run loop in scope, or null.
	static IRunLoop* current ();

private:
	IRunLoop* previous;
};

} // namespace X11
} // namespace VSTGUI
