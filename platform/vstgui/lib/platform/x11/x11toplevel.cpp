// The top-level window: XQueryTree up to the root, WM_STATE marks the managed one.
#include "vstgui/lib/platform/x11/x11toplevel.h"

#include <X11/Xatom.h>

#include "vstgui/lib/platform/x11/x11errortrap.h"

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

} // namespace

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
