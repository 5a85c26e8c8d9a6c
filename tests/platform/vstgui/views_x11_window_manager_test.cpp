// The frame in a host's top-level window under a window manager (openbox on a private Xvfb), as on
// a user's desktop: openbox focuses and raises on click, so it grabs every press and replays it,
// and the frame sees the crossings of that grab around the press. Pointer input is injected with
// XTest.
#include "views_recorder.h"

#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"
#include "vstgui/lib/platform/x11/x11standalonerunloop.h"

#include <gtest/gtest.h>

#include "tests/support/WaitUntil.h"

#include <X11/Xlib.h>
// After gtest: Xlib defines macros (None, Bool) that gtest's own names would meet.
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <string>
#include <vector>

extern "C" __attribute__ ((visibility ("default"))) const char* __asan_default_options ()
{
	return "fast_unwind_on_malloc=0";
}

namespace ViewsTest {
namespace {

zemtools::XvfbServer* server = nullptr;
zemtools::PrivateWindowManager* manager = nullptr;
std::string startError;

// What a control sees of the pointer: each event with its place and held buttons.
struct PointerEvent
{
	enum Kind
	{
		down,
		moved,
		up,
		entered,
		exited
	} kind;
	CPoint where;
	int32_t buttons;
};

class PointerProbe : public CView
{
public:
	using CView::CView;
	std::vector<PointerEvent> events;

	CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons) override { return note (PointerEvent::down, where, buttons); }
	CMouseEventResult onMouseMoved (CPoint& where, const CButtonState& buttons) override { return note (PointerEvent::moved, where, buttons); }
	CMouseEventResult onMouseUp (CPoint& where, const CButtonState& buttons) override { return note (PointerEvent::up, where, buttons); }
	CMouseEventResult onMouseEntered (CPoint& where, const CButtonState& buttons) override { return note (PointerEvent::entered, where, buttons); }
	CMouseEventResult onMouseExited (CPoint& where, const CButtonState& buttons) override { return note (PointerEvent::exited, where, buttons); }

	bool saw (PointerEvent::Kind kind) const { return find (kind) != events.end (); }
	std::vector<PointerEvent>::const_iterator find (PointerEvent::Kind kind) const
	{
		return std::find_if (events.begin (), events.end (), [&] (const PointerEvent& e) { return e.kind == kind; });
	}

private:
	CMouseEventResult note (PointerEvent::Kind kind, const CPoint& where, const CButtonState& buttons)
	{
		events.push_back ({kind, where, buttons () & (kLButton | kMButton | kRButton)});
		return kMouseEventHandled;
	}
};

// The frame as an editor's frame uses it: it hears that the pointer left the window (and takes
// the buttons for released then).
class ExitCountingFrame : public CFrame
{
public:
	using CFrame::CFrame;
	int exits {0};
	CMouseEventResult onMouseExited (CPoint&, const CButtonState&) override
	{
		++exits;
		return kMouseEventNotImplemented;
	}
};

bool isDragStep (const PointerEvent& e) { return e.kind == PointerEvent::moved && e.buttons != 0; }

struct X11WindowManager : ::testing::Test
{
	static void SetUpTestSuite ()
	{
		server = new zemtools::XvfbServer;
		manager = new zemtools::PrivateWindowManager;
		if (server->start (640, 480, startError) && manager->start (server->display (), startError))
			setenv ("DISPLAY", server->display ().c_str (), 1);
		else
			startError += " (Debian packages xvfb, openbox)";
	}
	static void TearDownTestSuite ()
	{
		delete manager;
		manager = nullptr;
		delete server;
		server = nullptr;
	}

	Display* display {nullptr};
	Window host {0};
	ExitCountingFrame* frame {nullptr};
	PointerProbe* knob {nullptr};
	SharedPointer<X11::StandaloneRunLoop> loop;

	void SetUp () override
	{
		ASSERT_TRUE (startError.empty ()) << startError;
		display = XOpenDisplay (nullptr);
		ASSERT_NE (display, nullptr);
		// The host's top-level window; the window manager frames and places it.
		host = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 300, 200, 0, 0, 0x808080);
		XSelectInput (display, host, StructureNotifyMask);
		XMapWindow (display, host);
		ASSERT_TRUE (zemtest::waitUntil ([&] () {
			XEvent event;
			while (XCheckWindowEvent (display, host, StructureNotifyMask, &event))
			{
				if (event.type == MapNotify)
					return true;
			}
			return false;
		})) << "the window manager never mapped the host's window";
		frame = new ExitCountingFrame (CRect (0, 0, 200, 100), nullptr);
		knob = new PointerProbe (CRect (20, 20, 120, 70));
		frame->addView (knob);
		loop = makeOwned<X11::StandaloneRunLoop> ();
		X11::FrameConfig config;
		config.runLoop = loop;
		ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (host)), kX11EmbedWindowID, &config));
		ASSERT_TRUE (loop->runUntil (
		    [&] () {
			    XWindowAttributes a;
			    return XGetWindowAttributes (display, frameWindow (), &a) && a.map_state == IsViewable;
		    },
		    3000));
	}
	void TearDown () override
	{
		if (frame)
			frame->close ();
		if (display)
		{
			if (host)
				XDestroyWindow (display, host);
			XCloseDisplay (display);
		}
	}

	Window frameWindow () const
	{
		return static_cast<Window> (reinterpret_cast<uintptr_t> (frame->getPlatformFrame ()->getPlatformRepresentation ()));
	}
	// The pointer to a point of the frame window, wherever the window manager put it.
	void movePointer (int x, int y)
	{
		int left = 0, top = 0;
		Window child = 0;
		ASSERT_TRUE (XTranslateCoordinates (display, frameWindow (), DefaultRootWindow (display), 0, 0, &left, &top, &child));
		XTestFakeMotionEvent (display, DefaultScreen (display), left + x, top + y, 0);
		XFlush (display);
	}
	// ... and the loop runs until the view heard of it.
	void pointAt (int x, int y)
	{
		movePointer (x, y);
		ASSERT_TRUE (loop->runUntil ([&] () { return knob->saw (PointerEvent::moved); }, 3000));
	}
	void button (bool down)
	{
		XTestFakeButtonEvent (display, 1, down, 0);
		XFlush (display);
	}
};

// A control drags on moves with the button held; a move before its press would run a drag step
// from whatever its last drag left behind.
TEST_F (X11WindowManager, AStillClickReachesTheViewAsAPressAndAReleaseOnly)
{
	pointAt (50, 40);
	for (int click = 0; click < 2; ++click)
	{
		knob->events.clear ();
		button (true);
		button (false);
		ASSERT_TRUE (loop->runUntil ([&] () { return knob->saw (PointerEvent::up); }, 3000)) << "click " << click;
		ASSERT_TRUE (knob->saw (PointerEvent::down)) << "click " << click;
		EXPECT_EQ (std::count_if (knob->events.begin (), knob->events.end (), isDragStep), 0) << "click " << click;
	}
}

TEST_F (X11WindowManager, ADragMovesAfterItsPressByThePointersTravel)
{
	pointAt (50, 40);
	knob->events.clear ();
	button (true);
	ASSERT_TRUE (loop->runUntil ([&] () { return knob->saw (PointerEvent::down); }, 3000));
	for (int step = 1; step <= 5; ++step)
		movePointer (50, 40 - 10 * step);
	ASSERT_TRUE (loop->runUntil (
	    [&] () {
		    return !knob->events.empty () && isDragStep (knob->events.back ()) &&
		           knob->events.back ().where.y == knob->find (PointerEvent::down)->where.y - 50;
	    },
	    3000));
	button (false);
	ASSERT_TRUE (loop->runUntil ([&] () { return knob->saw (PointerEvent::up); }, 3000));
	const auto down = knob->find (PointerEvent::down);
	EXPECT_EQ (std::count_if (knob->events.cbegin (), down, isDragStep), 0) << "a drag step before the press";
	for (auto e = down + 1; e != knob->find (PointerEvent::up); ++e)
	{
		if (e->kind == PointerEvent::moved)
		{
			EXPECT_EQ (e->where.x, down->where.x) << "the pointer moved straight up";
		}
	}
}

// A drag that leaves the window (or a window that shrinks away from under the pointer) still
// belongs to its press: the pointer leaves the view only when the button is released.
TEST_F (X11WindowManager, ADragThatLeavesTheWindowKeepsThePointerUntilTheRelease)
{
	pointAt (50, 40);
	knob->events.clear ();
	button (true);
	ASSERT_TRUE (loop->runUntil ([&] () { return knob->saw (PointerEvent::down); }, 3000));
	const CPoint pressed = knob->find (PointerEvent::down)->where;
	// The window manager's grab of the press may have counted as one.
	const int exitsAtPress = frame->exits;
	for (int step = 1; step <= 5; ++step)
		movePointer (50 + 40 * step, 40);
	ASSERT_TRUE (loop->runUntil (
	    [&] () { return !knob->events.empty () && isDragStep (knob->events.back ()) && knob->events.back ().where.x == pressed.x + 200; },
	    3000))
	    << "the moves outside the window are the drag's";
	EXPECT_EQ (frame->exits, exitsAtPress) << "left while the button is held";
	button (false);
	ASSERT_TRUE (loop->runUntil ([&] () { return knob->saw (PointerEvent::up); }, 3000));
	EXPECT_TRUE (loop->runUntil ([&] () { return frame->exits == exitsAtPress + 1; }, 3000)) << "no leave at the release";
}

// A button pressed elsewhere (under another client's grab, given up while the button stays
// down) is no press of this window: once the window's own drag has ended, the pointer that comes
// in and goes out again with that button held leaves at once.
TEST_F (X11WindowManager, AfterADragEndsThePointerHoldingAButtonPressedElsewhereLeavesAtOnce)
{
	pointAt (50, 40);
	button (true);
	ASSERT_TRUE (loop->runUntil ([&] () { return knob->saw (PointerEvent::down); }, 3000));
	movePointer (50, 30);
	ASSERT_TRUE (loop->runUntil ([&] () { return !knob->events.empty () && isDragStep (knob->events.back ()); }, 3000));
	button (false);
	ASSERT_TRUE (loop->runUntil ([&] () { return knob->saw (PointerEvent::up); }, 3000));
	const int exitsAtRelease = frame->exits;
	XTestFakeMotionEvent (display, DefaultScreen (display), 630, 470, 0);
	XFlush (display);
	ASSERT_TRUE (loop->runUntil ([&] () { return frame->exits > exitsAtRelease; }, 3000)) << "the pointer never left";

	ASSERT_EQ (XGrabPointer (display, DefaultRootWindow (display), False, ButtonPressMask | ButtonReleaseMask,
	                         GrabModeAsync, GrabModeAsync, 0, 0, CurrentTime),
	           GrabSuccess);
	button (true);
	struct ReleaseAtEnd
	{
		X11WindowManager& test;
		~ReleaseAtEnd () { test.button (false); }
	} releaseAtEnd {*this};
	XUngrabPointer (display, CurrentTime);
	XSync (display, False);
	knob->events.clear ();
	movePointer (50, 40);
	ASSERT_TRUE (loop->runUntil (
	    [&] () {
		    return std::any_of (knob->events.begin (), knob->events.end (),
		                        [] (const PointerEvent& e) { return e.kind == PointerEvent::moved && e.buttons == kLButton; });
	    },
	    3000))
	    << "the pointer came in without the button held";
	const int exitsInside = frame->exits;
	XTestFakeMotionEvent (display, DefaultScreen (display), 630, 470, 0);
	XFlush (display);
	EXPECT_TRUE (loop->runUntil ([&] () { return frame->exits > exitsInside; }, 3000))
	    << "the leave waits for a release of a press this window never had";
}

// An editor takes containers out of the frame and puts them back when it lays itself out anew (a
// host that echoes a parameter's value makes it do so after a click): the view under the resting
// pointer must still lose its hover when the pointer then leaves the window.
TEST_F (X11WindowManager, AViewTakenOutAndPutBackUnderTheRestingPointerLosesItsHoverWhenThePointerLeaves)
{
	pointAt (50, 40);
	ASSERT_TRUE (knob->saw (PointerEvent::entered));
	// Taken out without being released, and put back with the same reference.
	frame->removeView (knob, false);
	frame->addView (knob);
	const int exitsBefore = frame->exits;
	movePointer (-200, -200);
	ASSERT_TRUE (loop->runUntil ([&] () { return frame->exits > exitsBefore; }, 3000)) << "the pointer never left";
	const auto last = std::find_if (knob->events.rbegin (), knob->events.rend (), [] (const PointerEvent& e) {
		return e.kind == PointerEvent::entered || e.kind == PointerEvent::exited;
	});
	ASSERT_NE (last, knob->events.rend ());
	EXPECT_EQ (last->kind, PointerEvent::exited) << "the hover stays drawn";
}

// A client that grabs the pointer (a host, a window manager) takes it away from the frame: the
// frame hears only that the pointer left for the grab, and nothing when it moves on from there.
TEST_F (X11WindowManager, ThePointerTakenByAnotherClientsGrabLeavesTheView)
{
	pointAt (50, 40);
	ASSERT_TRUE (knob->saw (PointerEvent::entered));
	knob->events.clear ();
	ASSERT_EQ (XGrabPointer (display, DefaultRootWindow (display), False, ButtonPressMask | PointerMotionMask,
	                         GrabModeAsync, GrabModeAsync, 0, 0, CurrentTime),
	           GrabSuccess);
	XTestFakeMotionEvent (display, DefaultScreen (display), 630, 470, 0);
	XUngrabPointer (display, CurrentTime);
	XFlush (display);
	EXPECT_TRUE (loop->runUntil ([&] () { return knob->saw (PointerEvent::exited); }, 3000)) << "the hover stays";
	EXPECT_EQ (frame->exits, 1) << "the editor's frame would keep the pointer inside";
}

} // namespace
} // namespace ViewsTest
