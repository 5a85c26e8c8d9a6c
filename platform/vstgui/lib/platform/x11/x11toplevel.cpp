// Top-level windows: XQueryTree up to the root, WM_STATE marks the managed one; the manager's
// client list and _NET_WM_PID find another process's window.
#include "vstgui/lib/platform/x11/x11toplevel.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "vstgui/lib/platform/x11/x11errortrap.h"

#include <vector>

namespace VSTGUI {
namespace X11 {

namespace {

bool isManaged (Display* display, Window window, Atom wmState)
{
	Atom type = 0;
	int format = 0;
	unsigned long items = 0;
	unsigned long remaining = 0;
	unsigned char* data = nullptr;
	const int status =
	    XGetWindowProperty (display, window, wmState, 0, 0, False, AnyPropertyType, &type, &format, &items, &remaining, &data);
	if (data)
		XFree (data);
	return status == Success && type != 0;
}

// The 32-bit items of a property of type type (Xlib hands them over as longs).
std::vector<unsigned long> longsOf (Display* display, Window window, const char* name, Atom type)
{
	std::vector<unsigned long> values;
	Atom actualType = 0;
	int format = 0;
	unsigned long items = 0;
	unsigned long remaining = 0;
	unsigned char* data = nullptr;
	if (XGetWindowProperty (display, window, XInternAtom (display, name, False), 0, 65536, False, type, &actualType,
	                        &format, &items, &remaining, &data) == Success &&
	    data && format == 32 && actualType == type)
	{
		const auto* longs = reinterpret_cast<const unsigned long*> (data);
		values.assign (longs, longs + items);
	}
	if (data)
		XFree (data);
	return values;
}

} // namespace

bool makeProcessWindowTransient (Display* display, long pid, Window owner)
{
	if (!display || pid <= 0 || owner == 0)
		return false;
	ErrorTrap trap (display);
	for (Window window : longsOf (display, DefaultRootWindow (display), "_NET_CLIENT_LIST", XA_WINDOW))
	{
		const std::vector<unsigned long> windowPid = longsOf (display, window, "_NET_WM_PID", XA_CARDINAL);
		if (windowPid.size () != 1 || windowPid[0] != static_cast<unsigned long> (pid))
			continue;
		XSetTransientForHint (display, window, owner);
		return !trap.failed ();
	}
	trap.failed ();
	return false;
}

Window findTopLevelWindow (Display* display, Window window)
{
	if (!display || window == 0)
		return 0;
	// The host's windows may go at any moment: an error ends the walk without an answer.
	ErrorTrap trap (display);
	const Atom wmState = XInternAtom (display, "WM_STATE", False);
	Window managed = 0;
	Window belowRoot = 0;
	for (Window current = window; current != 0;)
	{
		Window root = 0;
		Window parent = 0;
		Window* children = nullptr;
		unsigned int count = 0;
		if (!XQueryTree (display, current, &root, &parent, &children, &count))
			return 0;
		if (children)
			XFree (children);
		if (current == root)
			break;
		if (isManaged (display, current, wmState))
			managed = current;
		belowRoot = current;
		current = parent;
	}
	if (trap.failed ())
		return 0;
	return managed != 0 ? managed : belowRoot;
}

} // namespace X11
} // namespace VSTGUI
