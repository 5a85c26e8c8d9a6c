// The bundle's editor as a Linux host shows it, in real X11 windows of a private Xvfb: the
// command-line host's window, plug-in frame and run loop; the user's pointer and wheel injected
// with XTest. A click on a control reaches the host as a completed edit, the panel's new size and
// each zoom are asked of the host with the exact size, a click on a shown hint reaches the control
// beneath, the editor closes and opens again with audio running, and two instances show their
// editors at once.
#include "tests/format/vst3/support/LoadedBundle.h"
#include "tools/vst3host/AudioThread.h"
#include "tools/vst3host/EditorWindow.h"
#include "tools/vst3host/HostRunLoop.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/PluginModule.h"
#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"
#include "tests/support/RenderFolder.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

// After gtest: Xlib defines macros (None, Bool) that gtest's own names would meet.
#include "tests/support/MappedOverrideRedirectWindow.h"
#include "tests/support/XTestInput.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Fontconfig keeps pattern values as offsets, so its configuration looks unreachable at exit.
// cairo's X11 backend keeps 32 bytes per drawing connection for itself after the kit has
// finished and closed the connection; once the bundle is unloaded nothing points at them any
// more. Both belong to the libraries; the editor's own objects are checked in full.
extern "C" __attribute__ ((visibility ("default"))) const char* __lsan_default_suppressions ()
{
	return "leak:libfontconfig.so\nleak:libcairo.so\n";
}

namespace {

using namespace Steinberg;
using namespace vst3host;

// Points of the editor at 100 % (window coordinates): the panel's EXPAND button (parameter 7)
// and the zoom percentage at the left of the bar.
constexpr int kExpandX = 345;
constexpr int kExpandY = 52 + 383;
constexpr int kZoomX = 30;
constexpr int kZoomY = 13;
// The EXPAND button's rectangle at 100 % (window coordinates).
constexpr int kExpandLeft = 315;
constexpr int kExpandTop = 52 + 372;
constexpr int kExpandRight = 376;
constexpr int kExpandBottom = 52 + 394;

// The panel's ZOOM knob (parameter 2), shown once the panel is expanded, and the resize corner of
// the collapsed panel, at 100 % (window coordinates).
constexpr int kZoomKnobX = 327;
constexpr int kZoomKnobY = 52 + 441;
constexpr int kCornerX = 395;
constexpr int kCornerY = 52 + 401;

// The preset bar's previous/next arrows at 100 % (window coordinates; the right half steps on).
constexpr int kStepLeft = 62;
constexpr int kStepTop = 0;
constexpr int kStepRight = 122;
constexpr int kStepBottom = 27;

// The editor's tooltip is the one override-redirect window the test's X server shows.
bool findTooltip (Display* display, XRectangle& place) { return zemtest::findMappedOverrideRedirectWindow (display, place); }

class BundleEditorWindow : public ::testing::Test
{
protected:
	static void SetUpTestSuite ()
	{
		server = new zemtools::PrivateXServer;
		std::string error;
		serverStarted = server->start (2560, 2560, error);
	}
	static void TearDownTestSuite ()
	{
		delete server;
		server = nullptr;
	}
	// Each test starts as a host started afresh: a settings store of its own, empty, and the
	// bundle loaded from it. The GUI zoom lives in the loaded module from its load on (and in
	// the store once an editor closes), so a zoom stored by an earlier test, or by an earlier
	// repeat of the same test, would otherwise be in force.
	void SetUp () override
	{
		ASSERT_TRUE (serverStarted) << "Xvfb could not be started (Debian package xvfb)";
		settingsFolder = ::testing::TempDir () + "zem-editor-window-XXXXXX";
		ASSERT_NE (mkdtemp (settingsFolder.data ()), nullptr);
		setenv ("XDG_CONFIG_HOME", settingsFolder.c_str (), 1);
		std::string error;
		module = PluginModule::load (vst3test::bundlePath (), error);
		ASSERT_NE (module, nullptr) << error;
	}
	void TearDown () override
	{
		module.reset ();
		std::error_code ignored;
		std::filesystem::remove_all (settingsFolder, ignored);
	}
	std::unique_ptr<PluginInstance> makeInstance ()
	{
		std::string error;
		auto instance = PluginInstance::create (module->factory (), error);
		EXPECT_NE (instance, nullptr) << error;
		return instance;
	}
	std::unique_ptr<EditorWindow> makeWindow ()
	{
		std::string error;
		auto window = EditorWindow::create (loop, error);
		EXPECT_NE (window, nullptr) << error;
		return window;
	}
	bool openEditor (PluginInstance& instance, EditorWindow& window)
	{
		std::string error;
		const bool opened = window.open (instance.controller ()->createView (Vst::ViewType::kEditor), "test", error);
		EXPECT_TRUE (opened) << error;
		return opened;
	}
	// The pointer to a point of the editor at 100 % (scaled by the zoom the window shows), then
	// the loop runs until the editor's tick saw it.
	void pointAt (EditorWindow& window, int x, int y)
	{
		int left = 0, top = 0;
		ASSERT_TRUE (window.screenPosition (left, top));
		const double zoom = window.width () / 405.0;
		x = static_cast<int> (x * zoom);
		y = static_cast<int> (y * zoom);
		XTestFakeMotionEvent (window.display (), DefaultScreen (window.display ()), left + x, top + y, 0);
		XFlush (window.display ());
		loop.runUntil (nullptr, 150);
	}
	void click (EditorWindow& window) { zemtest::xtestClick (window.display ()); }
	void wheelUp (EditorWindow& window, int notches)
	{
		for (int i = 0; i < notches; ++i)
		{
			zemtest::xtestClick (window.display (), 4);
			loop.runUntil (nullptr, 40);
		}
	}
	static bool hasEdit (const ComponentHandler& handler, ComponentHandler::Event::Kind kind, Vst::ParamID id)
	{
		const auto& events = handler.events ();
		return std::any_of (events.begin (), events.end (),
		                    [&] (const ComponentHandler::Event& e) { return e.kind == kind && e.id == id; });
	}
	static bool lastRequestIs (const EditorWindow& window, int32 width, int32 height)
	{
		const auto& requests = window.resizeRequests ();
		return !requests.empty () && requests.back ().left == 0 && requests.back ().top == 0 &&
		       requests.back ().getWidth () == width && requests.back ().getHeight () == height;
	}

	// The editor's run loop ticks that many times (its frame's timer) with nothing else happening.
	void runTicks (uint64_t count)
	{
		const uint64_t until = loop.timerCalls () + count;
		loop.runUntil ([&] { return loop.timerCalls () >= until; }, 10000);
	}

	static zemtools::PrivateXServer* server;
	static bool serverStarted;
	std::string settingsFolder;
	// The host's GUI loop, made before the module is loaded and gone only after it was left.
	HostRunLoop loop;
	std::unique_ptr<PluginModule> module;
};

zemtools::PrivateXServer* BundleEditorWindow::server = nullptr;
bool BundleEditorWindow::serverStarted = false;

TEST_F (BundleEditorWindow, AClickIsAHostEditAndEverySizeIsAskedOfTheHostExactly)
{
	auto instance = makeInstance ();
	auto window = makeWindow ();
	ASSERT_TRUE (instance && window);
	ASSERT_TRUE (openEditor (*instance, *window));
	EXPECT_EQ (window->width (), 405);
	EXPECT_EQ (window->height (), 463) << "the panel without the expanded view, below the bar";
	EXPECT_GE (loop.eventHandlerCount (), 2u) << "the host's X connection and the editor's";

	pointAt (*window, kExpandX, kExpandY);
	instance->handler ().clear ();
	click (*window);
	EXPECT_TRUE (loop.runUntil ([&] { return hasEdit (instance->handler (), ComponentHandler::Event::EndEdit, 7); }, 3000));
	EXPECT_TRUE (hasEdit (instance->handler (), ComponentHandler::Event::BeginEdit, 7));
	EXPECT_TRUE (hasEdit (instance->handler (), ComponentHandler::Event::PerformEdit, 7));
	EXPECT_EQ (instance->controller ()->getParamNormalized (7), 1.0);
	// The expanded panel is 560 points high: the window must grow to 405 x 612.
	EXPECT_TRUE (loop.runUntil ([&] { return lastRequestIs (*window, 405, 612); }, 3000));
	EXPECT_EQ (window->height (), 612);

	// Twenty notches up on the zoom percentage: 100 % to 200 %, the window to exactly twice.
	pointAt (*window, kZoomX, kZoomY);
	wheelUp (*window, 20);
	EXPECT_TRUE (loop.runUntil ([&] { return lastRequestIs (*window, 810, 1224); }, 3000));
	EXPECT_EQ (window->width (), 810);
	EXPECT_EQ (window->height (), 1224);
	window->close ();
	// Opened again, it asks for the zoom it keeps and reports it at once.
	ASSERT_TRUE (openEditor (*instance, *window));
	EXPECT_EQ (window->width (), 810);
	EXPECT_EQ (window->height (), 1224);
	window->close ();
	EXPECT_EQ (loop.eventHandlerCount (), 1u) << "the editor gave its X connection back to the loop";
	EXPECT_EQ (loop.timerCount (), 0u) << "the module keeps no timer in the host's run loop";
}

// A hint shows just below the pointer, over what the user moves on to next: a click there at once,
// before the next tick could hide the hint, is a click on the control beneath.
TEST_F (BundleEditorWindow, AClickOnAShownHintReachesTheControlBeneath)
{
	auto instance = makeInstance ();
	auto window = makeWindow ();
	ASSERT_TRUE (instance && window);
	ASSERT_TRUE (openEditor (*instance, *window));

	// Resting near the top of EXPAND until its hint shows, which then covers the button's lower part.
	pointAt (*window, kExpandLeft + 4, kExpandTop + 2);
	XRectangle hint;
	ASSERT_TRUE (loop.runUntil ([&] { return findTooltip (window->display (), hint); }, 5000)) << "no hint shown";
	int left = 0, top = 0;
	ASSERT_TRUE (window->screenPosition (left, top));
	const double zoom = window->width () / 405.0;
	const int x = hint.x + 4;
	const int y = hint.y + 4;
	ASSERT_TRUE (x - left > kExpandLeft * zoom && x - left < kExpandRight * zoom && y - top > kExpandTop * zoom &&
	             y - top < kExpandBottom * zoom)
	    << "the hint must cover EXPAND at " << x - left << ", " << y - top;

	instance->handler ().clear ();
	XTestFakeMotionEvent (window->display (), DefaultScreen (window->display ()), x, y, 0);
	click (*window);
	EXPECT_TRUE (loop.runUntil ([&] { return hasEdit (instance->handler (), ComponentHandler::Event::EndEdit, 7); }, 3000))
	    << "the click was lost";
	EXPECT_EQ (instance->controller ()->getParamNormalized (7), 1.0);
	EXPECT_TRUE (loop.runUntil ([&] { return !findTooltip (window->display (), hint); }, 3000)) << "the hint stays";
	window->close ();
}

TEST_F (BundleEditorWindow, ClosesAndOpensTwentyTimesWithAudioRunning)
{
	auto instance = makeInstance ();
	auto window = makeWindow ();
	ASSERT_TRUE (instance && window);
	AudioThread audio (*instance, zemtools::SignalGenerator::Kind::Noise);
	std::string error;
	ASSERT_TRUE (audio.start (error)) << error;
	const size_t handlersBefore = loop.eventHandlerCount ();
	for (int round = 0; round < 20; ++round)
	{
		ASSERT_TRUE (openEditor (*instance, *window)) << round;
		const long long blocks = audio.blocksProcessed ();
		loop.runUntil ([&] {
			audio.forwardToController ();
			return audio.blocksProcessed () > blocks + 2;
		}, 3000);
		EXPECT_GT (loop.eventHandlerCount (), handlersBefore) << round;
		window->close ();
		EXPECT_EQ (loop.eventHandlerCount (), handlersBefore) << round;
	}
	EXPECT_GT (audio.blocksProcessed (), 40);
	audio.stop ();
}

TEST_F (BundleEditorWindow, TwoInstancesShowTheirEditorsAtOnceAndEachHostHearsOnlyItsOwn)
{
	auto first = makeInstance ();
	auto second = makeInstance ();
	auto firstWindow = makeWindow ();
	auto secondWindow = makeWindow ();
	ASSERT_TRUE (first && second && firstWindow && secondWindow);
	secondWindow->placeAt (900, 0);
	ASSERT_TRUE (openEditor (*first, *firstWindow));
	ASSERT_TRUE (openEditor (*second, *secondWindow));
	loop.runUntil (nullptr, 200);

	first->handler ().clear ();
	second->handler ().clear ();
	pointAt (*secondWindow, kExpandX, kExpandY);
	click (*secondWindow);
	EXPECT_TRUE (loop.runUntil ([&] { return hasEdit (second->handler (), ComponentHandler::Event::EndEdit, 7); }, 3000));
	EXPECT_EQ (second->controller ()->getParamNormalized (7), 1.0);
	EXPECT_EQ (first->controller ()->getParamNormalized (7), 0.0);
	EXPECT_FALSE (hasEdit (first->handler (), ComponentHandler::Event::BeginEdit, 7));
	const int width = secondWindow->width ();
	EXPECT_TRUE (loop.runUntil ([&] { return lastRequestIs (*secondWindow, width, width * 612 / 405); }, 3000));
	EXPECT_EQ (firstWindow->height (), width * 463 / 405) << "the other editor keeps its size";

	// Both pictures show an editor (not the black of an empty window).
	const struct
	{
		EditorWindow* window;
		const char* picture;
	} shown[] = {{firstWindow.get (), "two-editors-first.png"}, {secondWindow.get (), "two-editors-second.png"}};
	for (const auto& [window, picture] : shown)
	{
		const std::string path = renderPath (picture);
		std::string error;
		EXPECT_TRUE (window->writePng (path, error)) << error;
		XImage* image = XGetImage (window->display (), window->window (), 0, 0, 400, 460, AllPlanes, ZPixmap);
		ASSERT_NE (image, nullptr);
		int bright = 0;
		for (int y = 0; y < 460; y += 7)
			for (int x = 0; x < 400; x += 7)
				bright += (XGetPixel (image, x, y) & 0xff) > 0x60 ? 1 : 0;
		XDestroyImage (image);
		EXPECT_GT (bright, 20);
	}
	firstWindow->close ();
	secondWindow->close ();
}

// The same editor under a window manager, as on a user's desktop: openbox focuses and raises on
// click, so it grabs every press and replays it, and it keeps a window that grows on the screen
// by moving it.
class BundleEditorUnderWindowManager : public BundleEditorWindow
{
protected:
	static constexpr int kScreenWidth = 1920;
	static constexpr int kScreenHeight = 1080;
	static void SetUpTestSuite ()
	{
		server = new zemtools::PrivateXServer;
		manager = new zemtools::PrivateWindowManager;
		std::string error;
		serverStarted = server->start (kScreenWidth, kScreenHeight, error) && manager->start (server->display (), error);
	}
	static void TearDownTestSuite ()
	{
		delete manager;
		manager = nullptr;
		BundleEditorWindow::TearDownTestSuite ();
	}
	void press (EditorWindow& window, bool down)
	{
		XTestFakeButtonEvent (window.display (), 1, down, 0);
		XFlush (window.display ());
	}
	// The pointer to a point of the screen.
	void pointerTo (EditorWindow& window, int x, int y)
	{
		XTestFakeMotionEvent (window.display (), DefaultScreen (window.display ()), x, y, 0);
		XFlush (window.display ());
	}
	// A drag of the ZOOM knob straight up by that many pixels, in steps of ten, to its release.
	void dragZoomKnobUp (EditorWindow& window, int pixels)
	{
		int left = 0, top = 0;
		ASSERT_TRUE (window.screenPosition (left, top));
		pointAt (window, kZoomKnobX, kZoomKnobY);
		press (window, true);
		runTicks (10);
		for (int step = 10; step <= pixels; step += 10)
		{
			pointerTo (window, left + kZoomKnobX, top + kZoomKnobY - step);
			runTicks (3);
		}
		press (window, false);
		runTicks (10);
	}

	// Moves the window (its inside, without the manager's frame) to a point of the screen; openbox
	// places the frame by the request, so the request is corrected once by what came of it.
	bool placeWindow (EditorWindow& window, int x, int y)
	{
		int left = 0, top = 0;
		if (!window.screenPosition (left, top))
			return false;
		int requestX = x, requestY = y;
		for (int attempt = 0; attempt < 2 && (left != x || top != y); ++attempt)
		{
			XMoveWindow (window.display (), window.window (), requestX, requestY);
			XFlush (window.display ());
			const int wasLeft = left, wasTop = top;
			if (!loop.runUntil ([&] { return window.screenPosition (left, top) && (left != wasLeft || top != wasTop); }, 3000))
				return false;
			requestX += x - left;
			requestY += y - top;
		}
		return left == x && top == y;
	}

	static zemtools::PrivateWindowManager* manager;
};

zemtools::PrivateWindowManager* BundleEditorUnderWindowManager::manager = nullptr;

TEST_F (BundleEditorUnderWindowManager, AStillClickOnAKnobChangesNothingAndADragMovesByThePointersTravel)
{
	auto instance = makeInstance ();
	auto window = makeWindow ();
	ASSERT_TRUE (instance && window);
	ASSERT_TRUE (openEditor (*instance, *window));
	pointAt (*window, kExpandX, kExpandY);
	click (*window);
	ASSERT_TRUE (loop.runUntil ([&] { return window->height () == 612; }, 3000)) << "the panel did not expand";
	auto* controller = instance->controller ();
	const double before = controller->getParamNormalized (2);
	ASSERT_GT (before, 0.1) << "a still click must not take the knob to its minimum unseen";

	pointAt (*window, kZoomKnobX, kZoomKnobY);
	for (int clicks = 0; clicks < 2; ++clicks)
	{
		click (*window);
		runTicks (10);
		EXPECT_NEAR (controller->getParamNormalized (2), before, 1e-6) << "click " << clicks;
	}
	for (const auto& e : instance->handler ().events ())
	{
		if (e.kind == ComponentHandler::Event::PerformEdit && e.id == 2)
		{
			EXPECT_NEAR (e.value, before, 1e-6) << "a still click performed an edit";
		}
	}

	// Every 50-pixel drag moves the knob by the same sixth of its range, from where it is.
	for (int drags = 1; drags <= 2; ++drags)
	{
		dragZoomKnobUp (*window, 50);
		EXPECT_NEAR (controller->getParamNormalized (2), before + drags * 50.0 / 300.0, 0.01) << "drag " << drags;
	}
	window->close ();
}

// A host echoes the parameter values a preset step changed back to the controller (Ardour does),
// and the editor lays its panel out anew while the pointer rests on the arrows: once the pointer
// has left the editor, the arrows are drawn as before, without their hover box.
TEST_F (BundleEditorUnderWindowManager, TheHoverBoxGoesWhenThePointerLeavesAfterAnEchoedPresetStep)
{
	auto instance = makeInstance ();
	auto window = makeWindow ();
	ASSERT_TRUE (instance && window);
	ASSERT_TRUE (openEditor (*instance, *window));
	const unsigned width = kStepRight - kStepLeft, height = kStepBottom - kStepTop;
	auto arrows = [&] {
		XImage* image = XGetImage (window->display (), window->window (), kStepLeft, kStepTop, width, height, AllPlanes, ZPixmap);
		std::vector<unsigned long> pixels;
		for (unsigned y = 0; image && y < height; ++y)
			for (unsigned x = 0; x < width; ++x)
				pixels.push_back (XGetPixel (image, static_cast<int> (x), static_cast<int> (y)));
		if (image)
			XDestroyImage (image);
		return pixels;
	};
	pointAt (*window, 200, 52 + 200);
	runTicks (10);
	const auto plain = arrows ();
	ASSERT_FALSE (plain.empty ());

	instance->handler ().clear ();
	pointAt (*window, (kStepLeft + kStepRight) / 2 + 15, (kStepTop + kStepBottom) / 2);
	click (*window);
	ASSERT_TRUE (loop.runUntil ([&] { return hasEdit (instance->handler (), ComponentHandler::Event::EndEdit, 7); }, 3000))
	    << "the step applied no preset";
	runTicks (10);
	for (const auto& e : instance->handler ().events ())
	{
		if (e.kind == ComponentHandler::Event::PerformEdit)
			instance->controller ()->setParamNormalized (e.id, e.value);
	}
	runTicks (10);
	int left = 0, top = 0;
	ASSERT_TRUE (window->screenPosition (left, top));
	pointerTo (*window, left + window->width () + 100, top + window->height () + 100);
	EXPECT_TRUE (loop.runUntil ([&] { return arrows () == plain; }, 5000)) << "the hover box stays";
	window->close ();
}

// The resize corner dragged in steps of ten pixels. Near the screen's edges the window manager
// moves a window that grows, which moves the editor under a pointer that rests; a window that
// shrinks leaves the pointer outside. The corner's zoom follows the pointer's travel on the
// screen to the release, and stops when the pointer does.
struct CornerDrag
{
	const char* name;
	bool atRightEdge, atBottomEdge;
	int travelX, travelY;
	double zoom; // the pointer's travel alone gives, from 100 %
};

class BundleEditorCornerDrag : public BundleEditorUnderWindowManager, public ::testing::WithParamInterface<CornerDrag>
{
};

TEST_P (BundleEditorCornerDrag, FollowsThePointerOnTheScreenAndStopsWithIt)
{
	const CornerDrag& c = GetParam ();
	auto instance = makeInstance ();
	auto window = makeWindow ();
	ASSERT_TRUE (instance && window);
	ASSERT_TRUE (openEditor (*instance, *window));
	ASSERT_EQ (window->width (), 405);
	// At an edge, the window where the pointer's travel ends a few pixels from the screen's edge,
	// so that the window, growing with it, reaches past that edge.
	int left = c.atRightEdge ? kScreenWidth - 5 - c.travelX - kCornerX : 200;
	int top = c.atBottomEdge ? kScreenHeight - 5 - c.travelY - kCornerY : 200;
	ASSERT_TRUE (placeWindow (*window, left, top));

	pointAt (*window, kCornerX, kCornerY);
	press (*window, true);
	runTicks (10);
	const int steps = std::max (std::abs (c.travelX), std::abs (c.travelY)) / 10;
	for (int step = 1; step <= steps; ++step)
	{
		pointerTo (*window, left + kCornerX + c.travelX * step / steps, top + kCornerY + c.travelY * step / steps);
		runTicks (5);
	}
	const int width = static_cast<int> (405 * c.zoom);
	EXPECT_TRUE (loop.runUntil ([&] { return std::abs (window->width () - width) <= 3; }, 5000)) << window->width ();
	// The pointer rests: so does the size.
	runTicks (40);
	EXPECT_NEAR (window->width (), width, 4);
	press (*window, false);
	runTicks (20);
	EXPECT_NEAR (window->width (), width, 4) << "after the release";
	EXPECT_NEAR (window->height (), 463 * c.zoom, 5) << "after the release";
	ASSERT_TRUE (window->screenPosition (left, top));
	EXPECT_LE (left + window->width (), kScreenWidth) << "off the screen";
	EXPECT_LE (top + window->height (), kScreenHeight) << "off the screen";
	window->close ();
}

INSTANTIATE_TEST_SUITE_P (
    Drags, BundleEditorCornerDrag,
    ::testing::Values (CornerDrag {"GrowingAtTheRightEdge", true, false, 100, 0, 1.0 + 100.0 / kCornerX * 1.02},
                       CornerDrag {"GrowingAtTheBottomEdge", false, true, 0, 60, 1.0 + 60.0 / kCornerY * 1.02},
                       CornerDrag {"ShrinkingAwayFromThePointer", false, false, -80, 0, 1.0 - 80.0 / kCornerX * 0.9}),
    [] (const ::testing::TestParamInfo<CornerDrag>& info) { return std::string (info.param.name); });

} // namespace
