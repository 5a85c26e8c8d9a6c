#pragma once
// What a window manager says of the windows it manages, read from a test's own connection: the
// EWMH lists on the root window, the windows' titles and their WM_STATE. Include after gtest:
// Xlib's macros (None, Bool) would break its headers.

#include "tests/support/MappedOverrideRedirectWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <string>
#include <vector>

namespace zemtest {

// A 32-bit list property of a window (of the given type), empty where there is none.
inline std::vector<unsigned long> longsOf (Display* display, Window window, const char* property, Atom type)
{
	std::vector<unsigned long> values;
	Atom actual = 0;
	int format = 0;
	unsigned long items = 0, remaining = 0;
	unsigned char* data = nullptr;
	if (XGetWindowProperty (display, window, XInternAtom (display, property, False), 0, 4096, False, type, &actual,
	                        &format, &items, &remaining, &data) == Success &&
	    data && format == 32)
	{
		const auto* longs = reinterpret_cast<const unsigned long*> (data);
		values.assign (longs, longs + items);
	}
	if (data)
		XFree (data);
	return values;
}

// A window list the manager keeps on the root (_NET_CLIENT_LIST, _NET_CLIENT_LIST_STACKING).
inline std::vector<Window> rootWindowList (Display* display, const char* property)
{
	const std::vector<unsigned long> ids = longsOf (display, DefaultRootWindow (display), property, XA_WINDOW);
	return std::vector<Window> (ids.begin (), ids.end ());
}

inline Window activeWindow (Display* display)
{
	const std::vector<Window> active = rootWindowList (display, "_NET_ACTIVE_WINDOW");
	return active.empty () ? 0 : active[0];
}

// The managed windows titled title. A listed window may be gone before its name is read (a
// dialog program's windows come and go as it starts): that error is expected, not fatal.
inline std::vector<Window> clientsTitled (Display* display, const std::string& title)
{
	XSync (display, False);
	auto previous = XSetErrorHandler (ignoreVanishedWindowErrors);
	std::vector<Window> found;
	for (Window window : rootWindowList (display, "_NET_CLIENT_LIST"))
	{
		char* name = nullptr;
		if (XFetchName (display, window, &name) && name && title == name)
			found.push_back (window);
		if (name)
			XFree (name);
	}
	XSync (display, False);
	XSetErrorHandler (previous);
	return found;
}

// The window's WM_STATE (NormalState, IconicState), or -1 while the manager has set none; a
// window that has gone has none either.
inline long wmStateOf (Display* display, Window window)
{
	XSync (display, False);
	auto previous = XSetErrorHandler (ignoreVanishedWindowErrors);
	const Atom wmState = XInternAtom (display, "WM_STATE", False);
	const std::vector<unsigned long> state = longsOf (display, window, "WM_STATE", wmState);
	XSync (display, False);
	XSetErrorHandler (previous);
	return state.empty () ? -1 : static_cast<long> (state[0]);
}

} // namespace zemtest
