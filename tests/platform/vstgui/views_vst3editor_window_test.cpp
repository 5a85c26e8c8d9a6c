// The VST3 editor base in a real X11 window (private Xvfb): a host's plug-in frame offers its
// Linux run loop, the editor's frame registers its connection and timer with it, a click injected
// with XTest reaches a control through the host's loop, and removing the view unregisters all.
#include "views_recorder.h"
#include "views_xvfb.h"

#include "vstgui/plugin-bindings/vstguieditor.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <vector>

// These options are read by the address sanitizer at start-up; fast_unwind_on_malloc=0 makes it
// record allocation stacks with the slow unwinder.
extern "C" __attribute__ ((visibility ("default"))) const char* __asan_default_options ()
{
	return "fast_unwind_on_malloc=0";
}

namespace ViewsTest {
namespace {

using namespace Steinberg;

// A host's run loop that polls the registered descriptors and fires the registered timers.
struct PollingHostRunLoop : Linux::IRunLoop
{
	// One registered timer; due is the steady-clock millisecond of its next firing and moves on by
	// interval each time it fires.
	struct Timer
	{
		Linux::ITimerHandler* handler;
		uint64_t interval;
		uint64_t due;
	};
	// Each registered handler with its descriptor; the loop holds one reference per entry from
	// registration until unregistration.
	std::vector<std::pair<Linux::IEventHandler*, int>> events;
	std::vector<Timer> timers;

	// Monotonic milliseconds, used both for timer due times and for runUntil's deadline.
	static uint64_t now ()
	{
		using namespace std::chrono;
		return static_cast<uint64_t> (duration_cast<milliseconds> (steady_clock::now ().time_since_epoch ()).count ());
	}
	// Registering the same handler twice adds two entries, and each unregister call removes only
	// the first match and its reference.
	tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor fd) override
	{
		handler->addRef ();
		events.emplace_back (handler, fd);
		return kResultTrue;
	}
	tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
	{
		for (auto it = events.begin (); it != events.end (); ++it)
		{
			if (it->first == handler)
			{
				events.erase (it);
				handler->release ();
				return kResultTrue;
			}
		}
		return kResultFalse;
	}
	// The first firing comes one interval after registration: ms 16 registered at 1000 is due at
	// 1016.
	tresult PLUGIN_API registerTimer (Linux::ITimerHandler* handler, Linux::TimerInterval ms) override
	{
		handler->addRef ();
		timers.push_back ({handler, ms, now () + ms});
		return kResultTrue;
	}
	tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler* handler) override
	{
		for (auto it = timers.begin (); it != timers.end (); ++it)
		{
			if (it->handler == handler)
			{
				timers.erase (it);
				handler->release ();
				return kResultTrue;
			}
		}
		return kResultFalse;
	}
	// Runs the loop until `done` or the time is up.
	bool runUntil (const std::function<bool ()>& done, uint64_t timeout)
	{
		// done is checked before the deadline, so a condition already true returns true even with
		// a timeout of 0.
		const uint64_t end = now () + timeout;
		while (!done ())
		{
			if (now () >= end)
				return false;
			std::vector<pollfd> fds;
			for (auto& e : events)
				fds.push_back ({e.second, POLLIN, 0});
			// Waits at most 5 ms, so timers are still checked on every pass when no descriptor is
			// ready.
			poll (fds.data (), fds.size (), 5);
			// A handler may unregister itself or others inside onFDIsSet; the copy keeps fds
			// indices matched to their handlers, and the find skips entries no longer registered.
			auto snapshot = events;
			for (size_t i = 0; i < fds.size (); ++i)
			{
				if ((fds[i].revents & POLLIN) &&
				    std::find (events.begin (), events.end (), snapshot[i]) != events.end ())
					snapshot[i].first->onFDIsSet (snapshot[i].second);
			}
			// Iterates a copy for the same reason; the live entry is looked up again so a timer
			// unregistered by an earlier callback is not fired, and its next due time is set from
			// now before onTimer runs, so a late timer fires once per pass rather than catching
			// up.
			auto dueTimers = timers;
			for (auto& t : dueTimers)
			{
				auto live = std::find_if (timers.begin (), timers.end (),
				                          [&] (const Timer& x) { return x.handler == t.handler; });
				if (live == timers.end () || live->due > now ())
					continue;
				live->due = now () + live->interval;
				t.handler->onTimer ();
			}
		}
		return true;
	}
	// Answers no interface at all; the run loop is only reached through HostPlugFrame.
	tresult PLUGIN_API queryInterface (const TUID, void** obj) override
	{
		*obj = nullptr;
		return kNoInterface;
	}
	// refs starts at 1 for the host's own hold; the test expects it back at 1 once the editor has
	// returned every reference it took.
	uint32 PLUGIN_API addRef () override { return ++refs; }
	uint32 PLUGIN_API release () override { return --refs; }
	uint32 refs {1};
};

// The host side: a query for IRunLoop hands out the embedded loop with a reference added, while
// its own counting does nothing because it lives on the test's stack.
struct HostPlugFrame : IPlugFrame
{
	PollingHostRunLoop runLoop;
	tresult PLUGIN_API resizeView (IPlugView*, ViewRect*) override { return kResultTrue; }
	tresult PLUGIN_API queryInterface (const TUID iid, void** obj) override
	{
		if (FUnknownPrivate::iidEqual (iid, Linux::IRunLoop::iid))
		{
			runLoop.addRef ();
			*obj = &runLoop;
			return kResultTrue;
		}
		*obj = nullptr;
		return kNoInterface;
	}
	uint32 PLUGIN_API addRef () override { return 1; }
	uint32 PLUGIN_API release () override { return 1; }
};

// Counts left-button presses; every press is reported handled.
struct ClickCounter : CView
{
	using CView::CView;
	int clicks {0};
	CMouseEventResult onMouseDown (CPoint&, const CButtonState& buttons) override
	{
		if (buttons.isLeftButton ())
			++clicks;
		return kMouseEventHandled;
	}
};

// An editor that opens a plain frame with one control.
struct WindowEditor : Vst::VSTGUIEditor
{
	WindowEditor () : VSTGUIEditor (nullptr) {}
	ClickCounter* control {nullptr};
	bool PLUGIN_API open (void* parent, const PlatformType& type) override
	{
		// The control covers (10,10)-(150,110) of the 160 x 120 frame, so the click injected at
		// (50,50) lands on it.
		frame = new CFrame (CRect (0, 0, 160, 120), this);
		control = new ClickCounter (CRect (10, 10, 150, 110));
		frame->addView (control);
		return frame->open (parent, type);
	}
	// Clearing control means editor->control is null after close.
	void PLUGIN_API close () override
	{
		if (frame)
			frame->close ();
		frame = nullptr;
		control = nullptr;
	}
};

TEST (VST3EditorWindow, EventsArriveThroughTheHostRunLoopUntilTheViewIsRemoved)
{
	XvfbServer server;
	ASSERT_TRUE (server.start ()) << "Xvfb could not be started (Debian package xvfb)";
	// Points both XOpenDisplay(nullptr) and the editor's own X connection at the private server.
	setenv ("DISPLAY", server.display.c_str (), 1);
	Display* display = XOpenDisplay (nullptr);
	ASSERT_NE (display, nullptr);
	// The parent sits at the root's origin with no window manager, so root coordinates of the fake
	// motion match the parent's.
	Window parent = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 200, 150, 0, 0, 0);
	XMapWindow (display, parent);
	XSync (display, False);

	HostPlugFrame host;
	auto editor = new WindowEditor;
	editor->setFrame (&host);
	// Opening the frame here makes it ask the host frame for IRunLoop and register one descriptor
	// and one timer, checked below.
	ASSERT_EQ (editor->attached (reinterpret_cast<void*> (static_cast<uintptr_t> (parent)), kPlatformTypeX11EmbedWindowID),
	           kResultTrue);
	EXPECT_EQ (host.runLoop.events.size (), 1u) << "the frame's X connection";
	EXPECT_EQ (host.runLoop.timers.size (), 1u) << "the frame's timer tick";

	// A 200 ms pass lets the frame map and settle before input is injected.
	host.runLoop.runUntil ([] () { return false; }, 200);
	XTestFakeMotionEvent (display, DefaultScreen (display), 50, 50, 0);
	XTestFakeButtonEvent (display, 1, True, 0);
	XTestFakeButtonEvent (display, 1, False, 0);
	XFlush (display);
	EXPECT_TRUE (host.runLoop.runUntil ([&] () { return editor->control->clicks == 1; }, 3000));

	EXPECT_EQ (editor->removed (), kResultOk);
	EXPECT_TRUE (host.runLoop.events.empty ()) << "unregistered before removed returns";
	EXPECT_TRUE (host.runLoop.timers.empty ());
	editor->setFrame (nullptr);
	editor->release ();
	// After the editor's release every addRef the loop saw has been matched by a release.
	EXPECT_EQ (host.runLoop.refs, 1u);

	XDestroyWindow (display, parent);
	XCloseDisplay (display);
}

} // namespace
} // namespace ViewsTest
