// The frame in a real X11 window: a private Xvfb server (started here on a free display), a
// parent window standing in for the host's, clicks and keys injected with XTest, the window
// grabbed to a PNG file and probed, tooltips as override-redirect windows, and event delivery both
// through a run loop and by pumping the timer service.
#include "views_recorder.h"
#include "views_xvfb.h"

#include "vstgui/lib/controls/ctextedit.h"
#include "vstgui/lib/platform/x11/x11standalonerunloop.h"
#include "vstgui/lib/timerservice.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
// After gtest: Xlib defines None, which gtest uses as a name.
#include "vstgui/lib/platform/x11/x11servertime.h"
#include "vstgui/lib/platform/x11/x11tooltipwindow.h"
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

// After gtest: Xlib defines macros (None, Bool) that gtest's own names would meet.
#include "tests/support/MappedOverrideRedirectWindow.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/XTestInput.h"
#include <cairo/cairo-xlib.h>
#include <cairo/cairo.h>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

// cairo's libraries carry no frame pointers: the leak checker needs the slow unwinder to see the
// cairo function named in the suppressions (views_lsan_suppressions.cpp) in an allocation's stack.
extern "C" __attribute__ ((visibility ("default"))) const char* __asan_default_options ()
{
	return "fast_unwind_on_malloc=0";
}

namespace ViewsTest {
namespace {

XvfbServer* server = nullptr;

class ClickTarget : public FilledView
{
public:
	using FilledView::FilledView;
	std::vector<CPoint> clicks;
	CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons) override
	{
		if (buttons.isLeftButton ())
			clicks.push_back (where);
		return kMouseEventHandled;
	}
};

struct X11Window : ::testing::Test
{
	static void SetUpTestSuite ()
	{
		server = new XvfbServer;
		if (server->start ())
			setenv ("DISPLAY", server->display.c_str (), 1);
	}
	static void TearDownTestSuite ()
	{
		delete server;
		server = nullptr;
	}

	Display* display {nullptr};
	Window parent {0};
	CFrame* frame {nullptr};
	ClickTarget* target {nullptr};
	CTextEdit* edit {nullptr};

	void SetUp () override
	{
		ASSERT_FALSE (server->display.empty ()) << "Xvfb could not be started (Debian package xvfb)";
		display = XOpenDisplay (nullptr);
		ASSERT_NE (display, nullptr);
		int eventBase, errorBase, major, minor;
		ASSERT_TRUE (XTestQueryExtension (display, &eventBase, &errorBase, &major, &minor));
		// The host's window, at the screen's top-left corner (no window manager moves it).
		parent = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 300, 200, 0, 0, 0x808080);
		XMapWindow (display, parent);
		XSync (display, False);

		frame = new CFrame (CRect (0, 0, 200, 100), nullptr);
		frame->setBackgroundColor (CColor (0, 0, 255, 255));
		target = new ClickTarget (CRect (20, 20, 120, 70), CColor (255, 0, 0, 255));
		frame->addView (target);
		edit = new CTextEdit (CRect (130, 20, 190, 40), nullptr, 1, "");
		frame->addView (edit);
	}
	void TearDown () override
	{
		if (frame)
			frame->close ();
		if (display)
		{
			if (parent)
				XDestroyWindow (display, parent);
			XCloseDisplay (display);
		}
	}

	// Moves the pointer to a point of the frame window (at the parent's origin) and clicks.
	void clickAt (int x, int y)
	{
		zemtest::xtestMoveTo (display, x, y);
		zemtest::xtestClick (display);
	}
	void typeKey (KeySym sym) { zemtest::xtestTypeKey (display, sym); }
	Window frameWindow () const
	{
		return static_cast<Window> (reinterpret_cast<uintptr_t> (frame->getPlatformFrame ()->getPlatformRepresentation ()));
	}
};

// The frame window's pixels written as a PNG file, then read back for probing.
cairo_surface_t* grabToPNGAndReadBack (Display* display, Window window, int w, int h, const std::string& path)
{
	XImage* image = XGetImage (display, window, 0, 0, static_cast<unsigned> (w), static_cast<unsigned> (h), AllPlanes, ZPixmap);
	if (!image)
		return nullptr;
	cairo_surface_t* surface = cairo_image_surface_create (CAIRO_FORMAT_RGB24, w, h);
	auto data = cairo_image_surface_get_data (surface);
	const int stride = cairo_image_surface_get_stride (surface);
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			*reinterpret_cast<uint32_t*> (data + y * stride + x * 4) = static_cast<uint32_t> (XGetPixel (image, x, y)) & 0xFFFFFF;
	cairo_surface_mark_dirty (surface);
	XDestroyImage (image);
	const bool written = cairo_surface_write_to_png (surface, path.c_str ()) == CAIRO_STATUS_SUCCESS;
	cairo_surface_destroy (surface);
	if (!written)
		return nullptr;
	return cairo_image_surface_create_from_png (path.c_str ());
}

uint32_t rgbAt (cairo_surface_t* surface, int x, int y)
{
	auto data = cairo_image_surface_get_data (surface);
	return *reinterpret_cast<uint32_t*> (data + y * cairo_image_surface_get_stride (surface) + x * 4) & 0xFFFFFF;
}

using zemtest::findMappedOverrideRedirectWindow;

bool hasMappedOverrideRedirectWindow (Display* display)
{
	XRectangle place;
	return findMappedOverrideRedirectWindow (display, place);
}

TEST_F (X11Window, ChildWindowTakesAClickPaintsAndShowsTooltipsThroughARunLoop)
{
	auto loop = makeOwned<X11::StandaloneRunLoop> ();
	X11::FrameConfig config;
	config.runLoop = loop;
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (parent)), kX11EmbedWindowID, &config));
	ASSERT_NE (frameWindow (), 0u);
	Window root, windowParent, *children = nullptr;
	unsigned int count = 0;
	ASSERT_TRUE (XQueryTree (display, frameWindow (), &root, &windowParent, &children, &count));
	XFree (children);
	EXPECT_EQ (windowParent, parent) << "a child of the host's window";

	loop->runFor (200);
	clickAt (50, 30);
	ASSERT_TRUE (loop->runUntil ([&] () { return !target->clicks.empty (); }, 3000));
	EXPECT_EQ (target->clicks[0], CPoint (50, 30));

	const std::string path = "/tmp/zem-views-x11-" + std::to_string (getpid ()) + ".png";
	cairo_surface_t* grabbed = grabToPNGAndReadBack (display, frameWindow (), 200, 100, path);
	ASSERT_NE (grabbed, nullptr);
	EXPECT_EQ (rgbAt (grabbed, 70, 45), 0xFF0000u) << "the control";
	EXPECT_EQ (rgbAt (grabbed, 10, 90), 0x0000FFu) << "the frame's background";
	cairo_surface_destroy (grabbed);
	std::remove (path.c_str ());

	frame->getPlatformFrame ()->showTooltip (CRect (50, 30, 75, 45), "Zoom");
	loop->runFor (50);
	EXPECT_TRUE (hasMappedOverrideRedirectWindow (display));
	frame->getPlatformFrame ()->hideTooltip ();
	loop->runFor (50);
	EXPECT_FALSE (hasMappedOverrideRedirectWindow (display));
}

// A tooltip lies near the pointer, often over the control the user moves on to: a click there at
// once, before anything hid the tooltip, must reach that control, and the tooltip goes.
TEST_F (X11Window, AClickOnAShownTooltipReachesTheControlUnderItAndHidesTheTooltip)
{
	auto loop = makeOwned<X11::StandaloneRunLoop> ();
	X11::FrameConfig config;
	config.runLoop = loop;
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (parent)), kX11EmbedWindowID, &config));
	ASSERT_TRUE (loop->runUntil (
	    [&] () {
		    XWindowAttributes a;
		    return XGetWindowAttributes (display, frameWindow (), &a) && a.map_state == IsViewable;
	    },
	    3000));

	frame->getPlatformFrame ()->showTooltip (CRect (50, 30, 75, 45), "Zoom");
	XRectangle tooltip;
	ASSERT_TRUE (findMappedOverrideRedirectWindow (display, tooltip));
	// The frame window lies at the screen's top-left corner: screen and frame coordinates agree.
	const int x = tooltip.x + tooltip.width / 2;
	const int y = tooltip.y + tooltip.height / 2;
	ASSERT_TRUE (target->getViewSize ().pointInside (CPoint (x, y))) << "the tooltip must cover the control";

	clickAt (x, y);
	EXPECT_TRUE (loop->runUntil ([&] () { return !target->clicks.empty (); }, 3000)) << "the press was lost";
	ASSERT_EQ (target->clicks.size (), 1u);
	EXPECT_EQ (target->clicks[0], CPoint (x, y));
	EXPECT_TRUE (loop->runUntil ([&] () { return !hasMappedOverrideRedirectWindow (display); }, 3000))
	    << "the tooltip stays over the clicked control";
}

// No window manager keeps an override-redirect window on the screen: a tooltip for a control by
// the screen's right edge moves left, one by the bottom edge goes above the control, and one too
// tall for either side of the control ends at the screen's bottom, so its text is never cut.
TEST_F (X11Window, ATooltipByTheScreensEdgeStaysWholeOnTheScreen)
{
	auto loop = makeOwned<X11::StandaloneRunLoop> ();
	X11::FrameConfig config;
	config.runLoop = loop;
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (parent)), kX11EmbedWindowID, &config));
	const int screenW = DisplayWidth (display, DefaultScreen (display));
	const int screenH = DisplayHeight (display, DefaultScreen (display));
	const std::string wide = "Adjusts the scope's zoom: drag up or down, double-click for 100 %";
	std::string tall = "Band";
	for (int i = 0; i < 20; ++i)
		tall += "\nline";
	enum Vertical { kBelow, kAbove, kScreenBottom };
	// The host's window (300 x 200) is placed in each case so that the control lies where named.
	const struct
	{
		const char* where;
		const std::string& text;
		int parentX, parentY;
		CRect control;  // frame coordinates
		bool byRight;
		Vertical vertical;
	} cases[] = {
	    {"away from the edges", wide, 0, 0, CRect (50, 30, 75, 45), false, kBelow},
	    {"by the right edge", wide, screenW - 300, 0, CRect (280, 30, 295, 45), true, kBelow},
	    {"by the bottom edge", wide, 0, screenH - 200, CRect (50, 180, 75, 195), false, kAbove},
	    {"in the bottom-right corner", wide, screenW - 300, screenH - 200, CRect (280, 180, 295, 195), true, kAbove},
	    {"mid-screen, too tall for above or below", tall, 0, screenH / 2 - 100, CRect (50, 90, 75, 105), false,
	     kScreenBottom},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.where);
		XMoveWindow (display, parent, c.parentX, c.parentY);
		XSync (display, False);
		frame->getPlatformFrame ()->showTooltip (c.control, c.text.c_str ());
		XRectangle tip;
		ASSERT_TRUE (findMappedOverrideRedirectWindow (display, tip));
		const int controlLeft = c.parentX + static_cast<int> (c.control.left);
		const int controlTop = c.parentY + static_cast<int> (c.control.top);
		const int controlBottom = c.parentY + static_cast<int> (c.control.bottom);
		if (c.byRight)
		{
			ASSERT_GT (tip.width, screenW - controlLeft) << "the case needs a text that reaches past the edge";
		}
		if (c.vertical != kBelow)
		{
			ASSERT_GT (tip.height, screenH - controlBottom) << "the case needs a tooltip that reaches past the edge";
		}
		if (c.vertical == kScreenBottom)
		{
			ASSERT_GT (tip.height, controlTop) << "the case needs a tooltip with no room above the control";
		}
		EXPECT_GE (tip.x, 0);
		EXPECT_GE (tip.y, 0);
		EXPECT_LE (tip.x + tip.width, screenW) << "cut by the right edge";
		EXPECT_LE (tip.y + tip.height, screenH) << "cut by the bottom edge";
		if (c.byRight)
			EXPECT_EQ (tip.x + tip.width, screenW) << "moved left only as far as needed";
		else
			EXPECT_EQ (tip.x, controlLeft) << "left edges aligned";
		switch (c.vertical)
		{
			case kBelow: EXPECT_EQ (tip.y, controlBottom) << "just below the control"; break;
			case kAbove: EXPECT_EQ (tip.y + tip.height, controlTop) << "just above the control"; break;
			case kScreenBottom: EXPECT_EQ (tip.y + tip.height, screenH) << "as low as the screen allows"; break;
		}
		frame->getPlatformFrame ()->hideTooltip ();
	}
}

TEST (TooltipLines, SplitAtLineBreaksWithoutCarriageReturnsOrAFinalEmptyLine)
{
	using Lines = std::vector<std::string>;
	const struct
	{
		const char* text;
		Lines lines;
	} cases[] = {
	    {"Zoom", {"Zoom"}},
	    {"", {""}},
	    {"Expand View:\nEnable the Expand View.\n", {"Expand View:", "Enable the Expand View."}},
	    {"a\r\nb", {"a", "b"}},
	    {"a\n\nb", {"a", "", "b"}},
	};
	for (const auto& c : cases)
		EXPECT_EQ (X11::TooltipWindow::splitLines (c.text), c.lines) << c.text;
}

// The server's clock wraps every 49.7 days of its uptime: a stamp just past the wrap is later
// than a press just before it, or the focus request tries in vain for a later stamp and goes out
// unstamped.
TEST (ServerTime, LaterIsAheadOnTheWrappingThirtyTwoBitClock)
{
	const struct
	{
		Time time;
		Time other;
		bool later;
	} cases[] = {
	    {0x00000010, 0xFFFFFFF0, true},
	    {0xFFFFFFF0, 0x00000010, false},
	    {0x00000000, 0xFFFFFFFF, true},
	    {0x12345678, 0x12345678, false},
	    {1001, 1000, true},
	    {1000, 1001, false},
	    {0x7FFFFFFF, 0x00000000, true},
	    {0xFFFFFFFF, 0x00000000, false},
	};
	for (const auto& c : cases)
		EXPECT_EQ (X11::isLaterServerTime (c.time, c.other), c.later) << std::hex << c.time << " after " << c.other;
}

// The focus an edit takes is stamped after the press that opened it, also across the wrap;
// before the first press any stamp will do, also one past half the clock's range (a server up
// more than 24.9 days), or the focus request tries in vain and goes out unstamped.
TEST (ServerTime, AFocusStampFollowsThePressOrAnyWithNoPressYet)
{
	const struct
	{
		Time stamp;
		Time press;
		bool after;
	} cases[] = {
	    {1001, 1000, true},
	    {1000, 1000, false},
	    {999, 1000, false},
	    {0x00000010, 0xFFFFFFF0, true},
	    {0xFFFFFFF0, 0x00000010, false},
	    {0x00000005, 0, true},
	    {0x80000000, 0, true},
	    {0xFFFFFFFF, 0, true},
	};
	for (const auto& c : cases)
		EXPECT_EQ (X11::isStampAfterPress (c.stamp, c.press), c.after) << std::hex << c.stamp << " after a press at "
		                                                                << c.press;
}

// The focus requests (SetInputFocus) of every client as the server reads them, recorded through
// the RECORD extension: the window and the time each request names.
class FocusRequests
{
public:
	struct Request
	{
		Window focus;
		Time time;
	};
	std::vector<Request> requests;

	explicit FocusRequests (Display* control) : control (control) {}
	~FocusRequests ()
	{
		if (enabled)
		{
			// The data connection is told the end before the context may go.
			XRecordDisableContext (control, context);
			XSync (control, False);
			EXPECT_TRUE (zemtest::waitUntil ([&] {
				XRecordProcessReplies (data);
				return ended;
			})) << "the end of the recorded focus requests did not come";
		}
		if (context)
		{
			XRecordFreeContext (control, context);
			XSync (control, False);
		}
		if (data)
			XCloseDisplay (data);
	}
	FocusRequests (const FocusRequests&) = delete;
	FocusRequests& operator= (const FocusRequests&) = delete;

	// False when the server cannot record.
	bool start ()
	{
		int major = 0, minor = 0;
		if (!XRecordQueryVersion (control, &major, &minor))
			return false;
		// Recorded data comes on a connection of its own, which must serve nothing else.
		data = XOpenDisplay (DisplayString (control));
		XRecordRange* range = XRecordAllocRange ();
		if (!data || !range)
			return false;
		range->core_requests.first = X_SetInputFocus;
		range->core_requests.last = X_SetInputFocus;
		XRecordClientSpec clients = XRecordAllClients;
		context = XRecordCreateContext (control, 0, &clients, 1, &range, 1);
		XFree (range);
		XSync (control, False);
		enabled = context != 0 && XRecordEnableContextAsync (data, context, &FocusRequests::intercept,
		                                                     reinterpret_cast<XPointer> (this));
		return enabled;
	}
	// Takes in what has been recorded so far.
	void poll () { XRecordProcessReplies (data); }
	// The time of the last request that gave window the focus; false while there was none.
	bool lastTimeFor (Window window, Time& time) const
	{
		for (auto request = requests.rbegin (); request != requests.rend (); ++request)
			if (request->focus == window)
			{
				time = request->time;
				return true;
			}
		return false;
	}

private:
	static void intercept (XPointer closure, XRecordInterceptData* recorded)
	{
		auto* self = reinterpret_cast<FocusRequests*> (closure);
		// A SetInputFocus request in the client's byte order: its window at byte 4, its time at
		// byte 8, 32 bits each. The length counts 4-byte units.
		if (recorded->category == XRecordFromClient && recorded->data_len >= 3)
		{
			uint32_t focus = 0, time = 0;
			std::memcpy (&focus, recorded->data + 4, 4);
			std::memcpy (&time, recorded->data + 8, 4);
			if (recorded->client_swapped)
			{
				focus = __builtin_bswap32 (focus);
				time = __builtin_bswap32 (time);
			}
			self->requests.push_back ({focus, time});
		}
		else if (recorded->category == XRecordEndOfData)
			self->ended = true;
		XRecordFreeData (recorded);
	}

	Display* control;
	Display* data {nullptr};
	XRecordContext context {0};
	bool enabled {false};
	bool ended {false};
};

// A press just before the server's clock wraps opens an edit once the clock has passed the wrap:
// the focus the edit takes is requested at a server time after the press, not at CurrentTime,
// which a host's own focus request for that press would beat.
TEST_F (X11Window, AnEditOpenedByAPressJustBeforeTheClocksWrapTakesTheFocusAtALaterServerTime)
{
	constexpr Time kPressTime = 0xFFFFFFF0;
	// The server's clock is its machine's uptime on the wrapping clock: a press before the wrap
	// lies behind it only while the clock is in the first half of its range.
	XSelectInput (display, parent, PropertyChangeMask);
	const Time now = X11::stampPropertyChange (display, parent, XInternAtom (display, "_ZEM_TEST_CLOCK", False));
	ASSERT_NE (now, static_cast<Time> (CurrentTime)) << "the server's clock could not be read";
	if (!X11::isLaterServerTime (now, kPressTime))
		GTEST_SKIP () << "the server's clock (" << now
		              << " ms) is past half its range: no press before the wrap lies behind it";
	FocusRequests focusRequests (display);
	ASSERT_TRUE (focusRequests.start ()) << "the X server cannot record requests (RECORD extension)";

	auto loop = makeOwned<X11::StandaloneRunLoop> ();
	X11::ScopedRunLoop scope (loop.get ());
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (parent))));
	XEvent press {};
	press.xbutton.type = ButtonPress;
	press.xbutton.window = frameWindow ();
	press.xbutton.root = DefaultRootWindow (display);
	press.xbutton.time = kPressTime;
	press.xbutton.x = press.xbutton.x_root = 150;
	press.xbutton.y = press.xbutton.y_root = 30;
	press.xbutton.button = Button1;
	press.xbutton.same_screen = True;
	XSendEvent (display, frameWindow (), False, ButtonPressMask, &press);
	XEvent release = press;
	release.xbutton.type = ButtonRelease;
	release.xbutton.state = Button1Mask;
	release.xbutton.time = kPressTime + 5;
	XSendEvent (display, frameWindow (), False, ButtonReleaseMask, &release);
	XFlush (display);
	ASSERT_TRUE (loop->runUntil ([&] { return edit->isTextEditorOpen (); }, 30000)) << "the press did not open the edit";

	Time focusTime = 0;
	ASSERT_TRUE (loop->runUntil (
	    [&] {
		    focusRequests.poll ();
		    return focusRequests.lastTimeFor (frameWindow (), focusTime);
	    },
	    30000))
	    << "the frame never asked for the focus";
	EXPECT_NE (focusTime, static_cast<Time> (CurrentTime)) << "the focus was asked for at CurrentTime";
	// A time of the server's clock, read after the clock was read above (past the press).
	EXPECT_FALSE (X11::isLaterServerTime (now, focusTime))
	    << "the focus was asked for at " << focusTime << ", before the server's clock read " << now;
}

TEST_F (X11Window, AMultiLineTooltipIsAsWideAsItsWidestLineAndOneLineHighPerLine)
{
	X11::TooltipWindow oneLine (display);
	oneLine.show (10, 10, "Expand View:");
	X11::TooltipWindow twoLines (display);
	twoLines.show (10, 40, "Expand View:\nEnable the Expand View to access Band control.\n");
	X11::TooltipWindow threeLines (display);
	threeLines.show (10, 80, "Expand View:\nEnable the Expand View\nto access Band control.");
	X11::TooltipWindow joined (display);
	joined.show (10, 120, "Expand View: Enable the Expand View to access Band control.");
	// The padding is unknown here; each further line must add the same height (to a pixel of
	// rounding), so the final line break of the two-line text adds none.
	const int second = twoLines.getHeight () - oneLine.getHeight ();
	const int third = threeLines.getHeight () - twoLines.getHeight ();
	EXPECT_GT (second, 0);
	EXPECT_NEAR (third, second, 1) << "each further line adds one line height";
	EXPECT_LT (twoLines.getWidth (), joined.getWidth ()) << "not measured as one line";
	EXPECT_GT (twoLines.getWidth (), oneLine.getWidth ());
}

// A tooltip shows its text, and once it has gone nothing holds on to cairo's state for the
// display: what stays referenced outlives the display's close, so every editor that showed a
// tooltip would leave it behind in the host.
TEST_F (X11Window, ATooltipShowsItsTextAndLeavesCairosStateForTheDisplayAsItWas)
{
	cairo_surface_t* probe = cairo_xlib_surface_create (display, DefaultRootWindow (display),
	                                                    DefaultVisual (display, DefaultScreen (display)), 1, 1);
	cairo_device_t* device = cairo_device_reference (cairo_surface_get_device (probe));
	cairo_surface_destroy (probe);
	ASSERT_NE (device, nullptr);
	const unsigned int referencesBefore = cairo_device_get_reference_count (device);

	X11::TooltipWindow tooltip (display);
	tooltip.show (10, 10, "Zoom");
	XSync (display, False);
	XImage* image = XGetImage (display, tooltip.getWindow (), 0, 0, static_cast<unsigned> (tooltip.getWidth ()),
	                           static_cast<unsigned> (tooltip.getHeight ()), AllPlanes, ZPixmap);
	ASSERT_NE (image, nullptr);
	int ink = 0, paper = 0;
	for (int y = 0; y < image->height; ++y)
		for (int x = 0; x < image->width; ++x)
		{
			const unsigned long pixel = XGetPixel (image, x, y) & 0xFFFFFF;
			ink += pixel == 0x000000;
			paper += pixel == 0xFFFFE1;
		}
	XDestroyImage (image);
	EXPECT_GT (ink, 0) << "no text";
	EXPECT_GT (paper, ink) << "no tooltip background";
	tooltip.hide ();

	EXPECT_EQ (cairo_device_get_reference_count (device), referencesBefore)
	    << "cairo's state for the display is still held after the tooltip has gone";
	cairo_device_destroy (device);
}

TEST_F (X11Window, KeysTypedIntoTheFocusedTextEdit)
{
	auto loop = makeOwned<X11::StandaloneRunLoop> ();
	X11::ScopedRunLoop scope (loop.get ());
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (parent))));
	loop->runFor (200);
	clickAt (150, 30);
	ASSERT_TRUE (loop->runUntil ([&] () { return edit->isTextEditorOpen (); }, 3000));
	loop->runFor (100);
	typeKey (XK_4);
	typeKey (XK_2);
	typeKey (XK_Return);
	ASSERT_TRUE (loop->runUntil ([&] () { return !edit->isTextEditorOpen (); }, 3000));
	EXPECT_STREQ (edit->getText ().get (), "42");
}

TEST_F (X11Window, WithoutARunLoopTheTimerServicePumpDeliversTheEvents)
{
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (parent))));
	ASSERT_TRUE (zemtest::waitUntil ([&] () {
		TimerService::get ().pump ();
		XWindowAttributes a;
		return XGetWindowAttributes (display, frameWindow (), &a) && a.map_state == IsViewable;
	})) << "the frame's window was never shown";
	clickAt (100, 60);
	ASSERT_TRUE (zemtest::waitUntil ([&] () {
		TimerService::get ().pump ();
		return !target->clicks.empty ();
	})) << "the click never reached the control";
	ASSERT_EQ (target->clicks.size (), 1u);
	EXPECT_EQ (target->clicks[0], CPoint (100, 60));
	CButtonState buttons = frame->getCurrentMouseButtons ();
	EXPECT_FALSE (buttons.isLeftButton ()) << "released by now, as the server reports";
}

TEST_F (X11Window, ParentIdThatIsNoWindowIsRefused)
{
	EXPECT_FALSE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (0x7ffffff0))));
	EXPECT_FALSE (frame->isOpen ());
	EXPECT_FALSE (target->isAttached ());
}

// X11 carries window sizes and positions in 16 bits: a frame of a size that no window can take
// is not opened, rather than opened as a window of some other, wrapped size.
TEST_F (X11Window, FrameOfASizeNoWindowCanTakeIsNotOpened)
{
	const CRect unusable[] = {{0, 0, std::numeric_limits<double>::quiet_NaN (), 100},
	                          {0, 0, 70000, 100},
	                          {0, 0, 200, 0},
	                          {1e9, 0, 1e9 + 200, 100}};
	for (const CRect& size : unusable)
	{
		auto other = new CFrame (size, nullptr);
		EXPECT_FALSE (other->open (reinterpret_cast<void*> (static_cast<uintptr_t> (parent))))
		    << size.left << ", " << size.top << ", " << size.right << ", " << size.bottom;
		EXPECT_FALSE (other->isOpen ());
		other->forget ();
	}

	// Moving or sizing an open frame's window there is refused as well.
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (parent))));
	IPlatformFrame* window = frame->getPlatformFrame ();
	for (const CRect& size : unusable)
		EXPECT_FALSE (window->setSize (size));
	CRect now;
	ASSERT_TRUE (window->getSize (now));
	EXPECT_EQ (now, CRect (0, 0, 200, 100));
}

TEST_F (X11Window, HostDestroyingItsWindowBeforeTheFrameClosesIsSurvived)
{
	auto loop = makeOwned<X11::StandaloneRunLoop> ();
	X11::ScopedRunLoop scope (loop.get ());
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (parent))));
	loop->runFor (100);
	XDestroyWindow (display, parent);
	XSync (display, False);
	parent = 0;
	target->invalid ();
	frame->getPlatformFrame ()->takeKeyboardFocus ();
	loop->runFor (100);
	CPoint where;
	frame->getCurrentMouseLocation (where);
	frame->close ();
	frame = nullptr;
	SUCCEED () << "no X error ended the process";
}

} // namespace
} // namespace ViewsTest
