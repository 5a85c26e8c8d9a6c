// The private window manager manages the screen once start returns: it is the manager the test
// chose, and a top-level window mapped afterwards is given a frame (reparented away from the
// root window).
#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
// Xlib's macros (None, Bool) would break GoogleTest's headers if they came first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using Kind = zemtools::PrivateWindowManager::Kind;

// The name the running manager gives its EWMH check window ("Openbox", "Metacity"), or "".
std::string managerName (Display* display)
{
	std::string name;
	Atom type = 0;
	int format = 0;
	unsigned long items = 0, remaining = 0;
	unsigned char* data = nullptr;
	if (XGetWindowProperty (display, DefaultRootWindow (display), XInternAtom (display, "_NET_SUPPORTING_WM_CHECK", False),
	                        0, 1, False, XA_WINDOW, &type, &format, &items, &remaining, &data) == Success &&
	    data && items == 1)
	{
		const Window check = *reinterpret_cast<const unsigned long*> (data);
		XFree (data);
		data = nullptr;
		if (XGetWindowProperty (display, check, XInternAtom (display, "_NET_WM_NAME", False), 0, 64, False,
		                        XInternAtom (display, "UTF8_STRING", False), &type, &format, &items, &remaining,
		                        &data) == Success &&
		    data)
			name.assign (reinterpret_cast<const char*> (data), items);
	}
	if (data)
		XFree (data);
	return name;
}

class PrivateWindowManagerOf : public ::testing::TestWithParam<Kind>
{
};

TEST_P (PrivateWindowManagerOf, TheChosenManagerFramesATopLevelWindowOnceStarted)
{
	std::string error;
	zemtools::XvfbServer server;
	ASSERT_TRUE (server.start (640, 480, error)) << error;
	zemtools::PrivateWindowManager manager (GetParam ());
	ASSERT_TRUE (manager.start (server.display (), error)) << error;

	Display* display = XOpenDisplay (server.display ().c_str ());
	ASSERT_NE (display, nullptr);
	const std::string expected = zemtools::PrivateWindowManager::nameOf (GetParam ());
	std::string running = managerName (display);
	for (char& c : running)
		c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
	EXPECT_EQ (running, expected);
	const Window root = DefaultRootWindow (display);
	const Window window = XCreateSimpleWindow (display, root, 0, 0, 100, 80, 0, 0, 0);
	XSelectInput (display, window, StructureNotifyMask);
	XMapWindow (display, window);
	// The manager reparents the window into its frame before it maps it.
	bool reparented = false;
	bool mapped = false;
	while (!mapped)
	{
		XEvent event;
		XNextEvent (display, &event);
		if (event.type == ReparentNotify && event.xreparent.window == window)
			reparented = event.xreparent.parent != root;
		if (event.type == MapNotify && event.xmap.window == window)
			mapped = true;
	}
	EXPECT_TRUE (reparented);
	XCloseDisplay (display);
}

INSTANTIATE_TEST_SUITE_P (Managers, PrivateWindowManagerOf, ::testing::Values (Kind::openbox, Kind::metacity),
                          [] (const ::testing::TestParamInfo<Kind>& info) {
	                          return std::string (zemtools::PrivateWindowManager::nameOf (info.param));
                          });

TEST (PrivateWindowManager, RefusesADisplayThatDoesNotExist)
{
	std::string error;
	zemtools::PrivateWindowManager manager;
	EXPECT_FALSE (manager.start (":32767", error));
	EXPECT_FALSE (error.empty ());
}

} // namespace
