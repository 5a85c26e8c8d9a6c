// Top-level windows: XQueryTree up to the root, WM_STATE marks the managed one; the manager's
// client list, _NET_WM_PID and WM_CLIENT_MACHINE find another process's window, and a
// _NET_ACTIVE_WINDOW request brings it back into sight.
#include "vstgui/lib/platform/x11/x11toplevel.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "vstgui/lib/platform/x11/x11errortrap.h"
#include "vstgui/lib/platform/x11/x11servertime.h"

#include <string>
#include <unistd.h>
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

// The server's present time, stamped on a window of this connection's own made for it.
Time presentServerTime (Display* display)
{
	XSetWindowAttributes attributes {};
	attributes.event_mask = PropertyChangeMask;
	const Window clock = XCreateWindow (display, DefaultRootWindow (display), -1, -1, 1, 1, 0, 0, InputOnly,
	                                    CopyFromParent, CWEventMask, &attributes);
	const Time now = stampPropertyChange (display, clock, XInternAtom (display, "_ZEM_SERVER_TIME", False));
	XDestroyWindow (display, clock);
	return now;
}

// This machine's name as its clients put it in WM_CLIENT_MACHINE; empty when it cannot be had.
std::string localHostName ()
{
	char name[256] {};
	if (gethostname (name, sizeof (name) - 1) != 0)
		return {};
	return name;
}

// The window's WM_CLIENT_MACHINE; empty where there is none. A host name is ASCII, which reads
// the same in each of the property's encodings (STRING, COMPOUND_TEXT, UTF8_STRING).
std::string clientMachineOf (Display* display, Window window)
{
	XTextProperty machine {};
	if (!XGetWMClientMachine (display, window, &machine))
		return {};
	std::string name;
	if (machine.value && machine.format == 8)
		name.assign (reinterpret_cast<const char*> (machine.value), machine.nitems);
	if (machine.value)
		XFree (machine.value);
	// Some clients count the terminating null in the property.
	while (!name.empty () && name.back () == '\0')
		name.pop_back ();
	return name;
}

} // namespace

Window findProcessWindow (Display* display, long pid)
{
	if (!display || pid <= 0)
		return 0;
	// A pid names a process only on its own machine: a client of another machine that shows a
	// window on this display may have the same number. Only windows whose WM_CLIENT_MACHINE is
	// this machine's are the process's.
	const std::string thisMachine = localHostName ();
	if (thisMachine.empty ())
		return 0;
	// A listed window may go while it is looked at: its error is counted on the caller's watched
	// connection, and it is not the one.
	for (Window window : longsOf (display, DefaultRootWindow (display), "_NET_CLIENT_LIST", XA_WINDOW))
	{
		const std::vector<unsigned long> windowPid = longsOf (display, window, "_NET_WM_PID", XA_CARDINAL);
		if (windowPid.size () == 1 && windowPid[0] == static_cast<unsigned long> (pid) &&
		    clientMachineOf (display, window) == thisMachine)
			return window;
	}
	return 0;
}

bool makeProcessWindowTransient (Display* display, long pid, Window owner)
{
	if (owner == 0)
		return false;
	const Window window = findProcessWindow (display, pid);
	if (window == 0)
		return false;
	ErrorTrap trap (display);
	XSetTransientForHint (display, window, owner);
	return !trap.failed ();
}

bool activateWindow (Display* display, Window window)
{
	if (!display || window == 0)
		return false;
	ErrorTrap trap (display);
	// The EWMH's source indication 2: a request on the user's direct action (a pager's). An
	// application's (1) is what a manager's focus-stealing prevention may hold back.
	constexpr long kUserRequest = 2;
	XEvent event {};
	event.xclient.type = ClientMessage;
	event.xclient.window = window;
	event.xclient.message_type = XInternAtom (display, "_NET_ACTIVE_WINDOW", False);
	event.xclient.format = 32;
	event.xclient.data.l[0] = kUserRequest;
	event.xclient.data.l[1] = static_cast<long> (presentServerTime (display));
	// No window of the requester's own is active: the click was in the host's window.
	event.xclient.data.l[2] = 0;
	XSendEvent (display, DefaultRootWindow (display), False, SubstructureRedirectMask | SubstructureNotifyMask,
	            &event);
	return !trap.failed ();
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
