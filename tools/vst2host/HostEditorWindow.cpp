// The host's editor window under X11.
#include "tools/vst2host/HostEditorWindow.h"

#include "tools/common/WindowPng.h"

#include <X11/Xutil.h>

#include <cstdint>
#include <cstdlib>

namespace vst2host {

bool HostEditorWindow::displayAvailable ()
{
	const char* name = std::getenv ("DISPLAY");
	// An unset or empty DISPLAY fails at once. Otherwise a trial connection is opened and closed,
	// so an unreachable server also gives false.
	if (!name || !*name)
		return false;
	Display* probe = XOpenDisplay (nullptr);
	if (!probe)
		return false;
	XCloseDisplay (probe);
	return true;
}

HostEditorWindow::~HostEditorWindow ()
{
	if (!display)
		return;
	// The window is destroyed before the connection that made it is closed.
	if (window)
		XDestroyWindow (display, window);
	XCloseDisplay (display);
}

bool HostEditorWindow::create (int width, int height, const std::string& title)
{
	// A second call makes no new window and reports whether the first call made one.
	if (display)
		return window != 0;
	display = XOpenDisplay (nullptr);
	if (!display)
		return false;
	// Widths and heights below 1 become 1, since X windows cannot have zero size.
	window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, static_cast<unsigned> (width > 0 ? width : 1),
	                              static_cast<unsigned> (height > 0 ? height : 1), 0, 0, 0x202020);
	XStoreName (display, window, title.c_str ());
	XMapWindow (display, window);
	// The sync makes sure the server has the window before its id is handed on to another
	// connection.
	XSync (display, False);
	return true;
}

void* HostEditorWindow::parentPointer () const
{
	// The X window id is an integer, passed as a pointer-sized value.
	return reinterpret_cast<void*> (static_cast<uintptr_t> (window));
}

void HostEditorWindow::resize (int width, int height)
{
	if (!display || width < 1 || height < 1)
		return;
	XResizeWindow (display, window, static_cast<unsigned> (width), static_cast<unsigned> (height));
	XSync (display, False);
}

void HostEditorWindow::pump ()
{
	if (!display)
		return;
	// Pending events are read and discarded; none of them is handled.
	while (XPending (display) > 0)
	{
		XEvent event;
		XNextEvent (display, &event);
	}
}

unsigned int HostEditorWindow::childCount ()
{
	if (!display)
		return 0;
	// The sync lets requests already sent be processed before the tree is read. XQueryTree counts
	// only direct children, and the list is freed at once because only the count is used.
	XSync (display, False);
	Window root = 0, up = 0, *children = nullptr;
	unsigned int count = 0;
	if (!XQueryTree (display, window, &root, &up, &children, &count))
		return 0;
	if (children)
		XFree (children);
	return count;
}

bool HostEditorWindow::size (int& width, int& height)
{
	XWindowAttributes attributes;
	if (!display || !XGetWindowAttributes (display, window, &attributes))
		return false;
	width = attributes.width;
	height = attributes.height;
	return true;
}

bool HostEditorWindow::savePng (const std::string& path, std::string& error)
{
	int width = 0, height = 0;
	if (!size (width, height))
	{
		error = "no window";
		return false;
	}
	// Only what the screen shows of the window can be read.
	int x = 0, y = 0;
	Window child = 0;
	// The window's origin in root coordinates, used to clip the capture to the screen.
	XTranslateCoordinates (display, window, DefaultRootWindow (display), 0, 0, &x, &y, &child);
	const int screenWidth = DisplayWidth (display, DefaultScreen (display));
	const int screenHeight = DisplayHeight (display, DefaultScreen (display));
	// A window at x 1800 that is 300 wide, on a 1920-wide screen, is captured 120 wide. A window
	// partly off the left or top edge is refused rather than clipped.
	if (x + width > screenWidth)
		width = screenWidth - x;
	if (y + height > screenHeight)
		height = screenHeight - y;
	if (x < 0 || y < 0 || width <= 0 || height <= 0)
	{
		error = "the window is not on the screen";
		return false;
	}
	return zemtools::writeWindowPng (display, window, width, height, path, error);
}

} // namespace vst2host
