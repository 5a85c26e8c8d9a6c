// The viewer's top-level window.
#include "tools/viewer/HostWindow.h"

namespace ZemViewer {

bool HostWindow::open (int w, int h)
{
	// A null name opens the display named by DISPLAY.
	display = XOpenDisplay (nullptr);
	if (!display)
		return false;
	// Non-positive sizes become 1, since X refuses a window of zero width or height.
	width = w > 0 ? w : 1;
	height = h > 0 ? h : 1;
	window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, static_cast<unsigned> (width),
	                              static_cast<unsigned> (height), 0, 0, 0);
	XStoreName (display, window, "zem-viewer");
	// Registering WM_DELETE_WINDOW makes the window manager send a ClientMessage on close, which
	// onEvent turns into closed.
	deleteAtom = XInternAtom (display, "WM_DELETE_WINDOW", False);
	XSetWMProtocols (display, window, &deleteAtom, 1);
	XMapWindow (display, window);
	// XSync waits until the server has handled the creation and mapping, before the editor opens
	// its frame as a child.
	XSync (display, False);
	return true;
}

HostWindow::~HostWindow ()
{
	if (display)
	{
		XDestroyWindow (display, window);
		XCloseDisplay (display);
	}
}

void HostWindow::follow (int w, int h)
{
	// Sizes below 1 and unchanged sizes are ignored, so a call on every tick sends a resize only
	// when the frame's size changes.
	if (!display || w < 1 || h < 1 || (w == width && h == height))
		return;
	width = w;
	height = h;
	XResizeWindow (display, window, static_cast<unsigned> (w), static_cast<unsigned> (h));
	XFlush (display);
}

void HostWindow::onEvent ()
{
	// Drains every queued event, because events can already sit in Xlib's queue with nothing left
	// to read on the socket.
	while (XPending (display))
	{
		XEvent event;
		XNextEvent (display, &event);
		if (event.type == ClientMessage && static_cast<Atom> (event.xclient.data.l[0]) == deleteAtom)
			closed = true;
	}
}

} // namespace ZemViewer
