#pragma once
// Real input for window tests through XTest: the server takes it as if a user moved the mouse,
// clicked or typed, so a window manager's grabs and focus rules act on it too. Each call flushes,
// so the input is on its way before the test waits for what it brings.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zemtest {

inline void xtestMoveTo (Display* display, int rootX, int rootY)
{
	XTestFakeMotionEvent (display, DefaultScreen (display), rootX, rootY, 0);
	XFlush (display);
}

inline void xtestClick (Display* display, unsigned int button = 1)
{
	XTestFakeButtonEvent (display, button, True, 0);
	XTestFakeButtonEvent (display, button, False, 0);
	XFlush (display);
}

inline void xtestTypeKey (Display* display, KeySym sym)
{
	const KeyCode code = XKeysymToKeycode (display, sym);
	XTestFakeKeyEvent (display, code, True, 0);
	XTestFakeKeyEvent (display, code, False, 0);
	XFlush (display);
}

} // namespace zemtest
