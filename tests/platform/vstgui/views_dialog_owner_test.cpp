// Dialogs run by other processes belong to the editor's top-level window. Under a window manager
// (openbox on a private Xvfb) the frame's dialog owner is the host's managed window (not the
// manager's decoration around it), and a real message box and a real file dialog (zenity) stay
// above the host's window when the user clicks the host.
#include "platform/win32/ZEMMessageBox.h"
#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"
#include "vstgui/lib/cdialogowner.h"
#include "vstgui/lib/cfileselector.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/timerservice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/WaitUntil.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "vstgui/lib/platform/x11/x11toplevel.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include "tests/support/ManagedWindows.h"
#include "tests/support/MappedOverrideRedirectWindow.h"
#include "tests/support/XTestInput.h"

extern "C" __attribute__ ((visibility ("default"))) const char* __asan_default_options ()
{
	return "fast_unwind_on_malloc=0";
}

namespace {

using namespace VSTGUI;

zemtools::XvfbServer* server = nullptr;
zemtools::PrivateWindowManager* manager = nullptr;
std::string startError;

using zemtest::activeWindow;
using zemtest::waitUntil;

// The first managed window titled title, or 0.
Window clientTitled (Display* display, const std::string& title)
{
	const std::vector<Window> titled = zemtest::clientsTitled (display, title);
	return titled.empty () ? 0 : titled.front ();
}

// Whether the window manager manages the window: it sets WM_STATE on it then.
bool hasWmState (Display* display, Window window) { return zemtest::wmStateOf (display, window) != -1; }

struct DialogOwner : ::testing::Test
{
	static void SetUpTestSuite ()
	{
		server = new zemtools::XvfbServer;
		manager = new zemtools::PrivateWindowManager;
		// Room beside the file dialog, which zenity makes large.
		if (!server->start (2560, 1600, startError) || !manager->start (server->display (), startError))
			return;
		setenv ("DISPLAY", server->display ().c_str (), 1);
	}
	static void TearDownTestSuite ()
	{
		delete manager;
		delete server;
		manager = nullptr;
		server = nullptr;
	}

	Display* display {nullptr};
	Window host {0};      // the host's top-level window
	Window embedder {0};  // the host's window that it opens the editor in

	void SetUp () override
	{
		ASSERT_TRUE (startError.empty ()) << startError;
		display = XOpenDisplay (server->display ().c_str ());
		ASSERT_NE (display, nullptr);
		host = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 2400, 1500, 0, 0, 0x808080);
		XStoreName (display, host, "Host");
		embedder = XCreateSimpleWindow (display, host, 20, 20, 400, 300, 0, 0, 0x404040);
		XMapWindow (display, embedder);
		XMapWindow (display, host);
		XFlush (display);
		// The manager's list may still name the previous test's host, which had the same id and
		// title: managed means the window manager has put its WM_STATE on this window.
		ASSERT_TRUE (waitUntil ([&] { return clientTitled (display, "Host") == host && hasWmState (display, host); }))
		    << "the window manager did not manage the host's window";
	}
	void TearDown () override
	{
		if (display)
		{
			for (Window client : clients)
				XDestroyWindow (display, client);
			XDestroyWindow (display, host);
			XCloseDisplay (display);
		}
	}

	std::vector<Window> clients;  // stand-ins for other programs' windows

	// A top-level window titled title, as a program shows it: its process pid and its machine
	// (_NET_WM_PID, WM_CLIENT_MACHINE). Returns once the window manager lists it, after the
	// windows listed before.
	Window showClientWindow (const char* title, unsigned long pid, const std::string& machine)
	{
		const Window window =
		    XCreateSimpleWindow (display, DefaultRootWindow (display), 100, 100, 300, 200, 0, 0, 0xC0C0C0);
		clients.push_back (window);
		XStoreName (display, window, title);
		XChangeProperty (display, window, XInternAtom (display, "_NET_WM_PID", False), XA_CARDINAL, 32,
		                 PropModeReplace, reinterpret_cast<const unsigned char*> (&pid), 1);
		XTextProperty text {};
		char* name = const_cast<char*> (machine.c_str ());
		if (XStringListToTextProperty (&name, 1, &text))
		{
			XSetWMClientMachine (display, window, &text);
			XFree (text.value);
		}
		XMapWindow (display, window);
		XFlush (display);
		const bool listed = waitUntil ([&] {
			const std::vector<Window> list = zemtest::rootWindowList (display, "_NET_CLIENT_LIST");
			return std::find (list.begin (), list.end (), window) != list.end () && hasWmState (display, window);
		});
		EXPECT_TRUE (listed) << "the window manager did not manage " << title;
		return window;
	}

	// The user clicks a point of the host's window that the dialog does not cover: the window
	// manager raises the host, and the dialog must stay above it. pump runs meanwhile.
	void expectDialogAboveHostAfterAClick (Window dialog, const std::function<void ()>& pump)
	{
		// Up, focused, and handed to the host's window (zenity's file dialog is handed over only
		// once its window is up).
		Window active = 0;
		Window owner = 0;
		ASSERT_TRUE (waitUntil ([&] {
			pump ();
			active = activeWindow (display);
			owner = 0;
			return active == dialog && XGetTransientForHint (display, dialog, &owner) && owner == host;
		})) << "the dialog was never made to belong to the host's window (active window " << active << ", dialog "
		    << dialog << ", its owner " << owner << ", the host's " << host << ")";
		XWindowAttributes attributes;
		ASSERT_TRUE (XGetWindowAttributes (display, dialog, &attributes));
		int dialogX = 0, dialogY = 0, hostX = 0, hostY = 0;
		Window child = 0;
		XTranslateCoordinates (display, dialog, DefaultRootWindow (display), 0, 0, &dialogX, &dialogY, &child);
		XTranslateCoordinates (display, host, DefaultRootWindow (display), 5, 1490, &hostX, &hostY, &child);
		ASSERT_FALSE (hostX >= dialogX && hostX < dialogX + attributes.width && hostY >= dialogY &&
		              hostY < dialogY + attributes.height);
		zemtest::xtestMoveTo (display, hostX, hostY);
		zemtest::xtestClick (display);
		// The press focuses the host; the raise that comes with it is done by then.
		ASSERT_TRUE (waitUntil ([&] {
			pump ();
			return activeWindow (display) == host;
		})) << "the click did not reach the host's window";
		const std::vector<Window> stacking = zemtest::rootWindowList (display, "_NET_CLIENT_LIST_STACKING");
		const auto hostAt = std::find (stacking.begin (), stacking.end (), host);
		const auto dialogAt = std::find (stacking.begin (), stacking.end (), dialog);
		ASSERT_NE (hostAt, stacking.end ());
		ASSERT_NE (dialogAt, stacking.end ());
		EXPECT_GT (dialogAt - stacking.begin (), hostAt - stacking.begin ()) << "the dialog went behind the host";
	}
};

TEST_F (DialogOwner, TheFramesOwnerIsTheHostsManagedWindowAndTheFileDialogAttachesToIt)
{
	auto* frame = new CFrame (CRect (0, 0, 200, 100), nullptr);
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (embedder)), kX11EmbedWindowID));
	EXPECT_EQ (getDialogOwnerWindow (frame), host);
	EXPECT_EQ (X11::findTopLevelWindow (display, embedder), host);
	EXPECT_EQ (getDialogOwnerWindow (nullptr), 0u);

	CNewFileSelector::Request seen;
	CNewFileSelector::setRunner ([&] (const CNewFileSelector::Request& request, std::vector<std::string>&) {
		seen = request;
		return false;
	});
	CNewFileSelector* selector = CNewFileSelector::create (frame, CNewFileSelector::kSelectSaveFile);
	const bool ran = selector->run ([] (CNewFileSelector*) {});
	waitUntil ([&] {
		TimerService::get ().pump ();
		return !selector->isRunning ();
	});
	selector->forget ();
	CNewFileSelector::setRunner (nullptr);
	frame->close ();
	ASSERT_TRUE (ran);
	EXPECT_EQ (seen.ownerWindow, host);
	const std::vector<std::string> arguments = CNewFileSelector::zenityArguments (seen);
	EXPECT_THAT (arguments, ::testing::Contains ("--attach=" + std::to_string (host)));
}

// A process id names a process only on its own machine: a dialog program's window is the
// managed window with its id and this machine's name. A window of another process of this
// machine, and one of another machine's process with the same id, are listed before it; the
// user's request brings the dialog's own window into sight, and only it is handed to the host.
TEST_F (DialogOwner, TheDialogsWindowIsTheOneWithItsProcessIdAndThisMachinesName)
{
	char hostName[256] {};
	ASSERT_EQ (gethostname (hostName, sizeof (hostName) - 1), 0);
	const std::string thisMachine = hostName;
	const unsigned long dialogPid = static_cast<unsigned long> (getpid ());
	const unsigned long otherPid = static_cast<unsigned long> (getppid ());
	const Window otherProcess = showClientWindow ("Other process", otherPid, thisMachine);
	const Window otherMachine = showClientWindow ("Other machine", dialogPid, "another-" + thisMachine);
	const Window dialog = showClientWindow ("Dialog", dialogPid, thisMachine);
	const std::vector<Window> listed = zemtest::rootWindowList (display, "_NET_CLIENT_LIST");
	const auto at = [&] (Window window) { return std::find (listed.begin (), listed.end (), window) - listed.begin (); };
	ASSERT_LT (at (otherProcess), at (dialog)) << "the window of the other process must come first in the list";
	ASSERT_LT (at (otherMachine), at (dialog)) << "the other machine's window must come first in the list";

	// The user clicks the host's window where none of the others is (the manager placed them): it
	// becomes the active window.
	int x = 0, y = 0;
	Window child = 0;
	XTranslateCoordinates (display, host, DefaultRootWindow (display), 1200, 750, &x, &y, &child);
	for (const Window window : clients)
	{
		XWindowAttributes attributes;
		ASSERT_TRUE (XGetWindowAttributes (display, window, &attributes));
		int left = 0, top = 0;
		XTranslateCoordinates (display, window, DefaultRootWindow (display), 0, 0, &left, &top, &child);
		ASSERT_FALSE (x >= left && x < left + attributes.width && y >= top && y < top + attributes.height)
		    << "the window manager placed a window over the host's middle";
	}
	zemtest::xtestMoveTo (display, x, y);
	zemtest::xtestClick (display);
	ASSERT_TRUE (waitUntil ([&] { return activeWindow (display) == host; }))
	    << "the click did not reach the host's window";

	ASSERT_TRUE (bringProcessWindowIntoSight (static_cast<long> (dialogPid)));
	Window active = 0;
	ASSERT_TRUE (waitUntil ([&] {
		active = activeWindow (display);
		return active == dialog || active == otherProcess || active == otherMachine;
	})) << "no window was brought into sight";
	EXPECT_EQ (active, dialog) << "brought into sight: " << (active == otherProcess ? "the other process's window"
	                                                                                 : "the other machine's window");

	DialogProcessOwner owner (host);
	EXPECT_TRUE (owner.poll (static_cast<long> (dialogPid)));
	for (const Window window : {otherProcess, otherMachine, dialog})
	{
		Window transientFor = 0;
		const bool handed = XGetTransientForHint (display, window, &transientFor) && transientFor == host;
		EXPECT_EQ (handed, window == dialog) << (window == otherProcess   ? "the other process's window"
		                                         : window == otherMachine ? "the other machine's window"
		                                                                  : "the dialog's window");
	}
}

// The user clicks the host's window while a message is up: the window manager raises the host
// but keeps the message above it, so the message stays in sight and a repeat of it is seen.
TEST_F (DialogOwner, AMessageStaysAboveTheHostsWindowWhenTheHostIsClicked)
{
	ASSERT_FALSE (ZEMPlatform::ChildProcess::findProgram ("zenity").empty ()) << "zenity is needed (Debian package)";
	ZEMPlatform::MessageBoxRun message;
	ASSERT_EQ (message.start ("The preset folder could not be opened.", "Owner test", ZEMPlatform::kMessageBoxOk,
	                          static_cast<uint64_t> (host)),
	           ZEMPlatform::MessageBoxRun::State::Running);
	Window dialog = 0;
	const bool shown = waitUntil ([&] { return (dialog = clientTitled (display, "Owner test")) != 0; });
	if (shown)
		expectDialogAboveHostAfterAClick (dialog, [] {});
	message.end ();
	EXPECT_TRUE (shown) << "the message never appeared";
}

TEST_F (DialogOwner, AFileDialogStaysAboveTheHostsWindowWhenTheHostIsClicked)
{
	ASSERT_FALSE (ZEMPlatform::ChildProcess::findProgram ("zenity").empty ()) << "zenity is needed (Debian package)";
	auto* frame = new CFrame (CRect (0, 0, 200, 100), nullptr);
	ASSERT_TRUE (frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (embedder)), kX11EmbedWindowID));
	CNewFileSelector* selector = CNewFileSelector::create (frame, CNewFileSelector::kSelectFile);
	selector->setTitle ("Owner file test");
	const bool started = selector->run ([] (CNewFileSelector*) {});
	Window dialog = 0;
	const auto pump = [] { TimerService::get ().pump (); };
	const bool shown = started && waitUntil ([&] {
		pump ();
		return (dialog = clientTitled (display, "Owner file test")) != 0;
	});
	if (shown)
		expectDialogAboveHostAfterAClick (dialog, pump);
	selector->cancel ();
	selector->forget ();
	frame->close ();
	ASSERT_TRUE (started);
	EXPECT_TRUE (shown) << "the file dialog never appeared";
}

} // namespace
