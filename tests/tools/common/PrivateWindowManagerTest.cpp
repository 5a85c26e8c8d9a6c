// The private window manager manages the screen once start returns: a top-level window mapped
// afterwards is given a frame (reparented away from the root window).
#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"

#include <gtest/gtest.h>
// Xlib's macros (None, Bool) would break GoogleTest's headers if they came first.
#include <X11/Xlib.h>

namespace {

TEST (PrivateWindowManager, TopLevelWindowIsFramedOnceStarted)
{
	std::string error;
	zemtools::XvfbServer server;
	ASSERT_TRUE (server.start (640, 480, error)) << error;
	zemtools::PrivateWindowManager manager;
	ASSERT_TRUE (manager.start (server.display (), error)) << error;

	Display* display = XOpenDisplay (server.display ().c_str ());
	ASSERT_NE (display, nullptr);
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

TEST (PrivateWindowManager, RefusesADisplayThatDoesNotExist)
{
	std::string error;
	zemtools::PrivateWindowManager manager;
	EXPECT_FALSE (manager.start (":32767", error));
	EXPECT_FALSE (error.empty ());
}

} // namespace
