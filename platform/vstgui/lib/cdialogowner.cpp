// A frame's dialog owner: on X11 the managed top-level window above the frame's window; another
// process's window is handed to it by setting its transient-for hint, and brought into sight by
// an activation request to the window manager.
#include "vstgui/lib/cdialogowner.h"

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/platform/x11/x11errortrap.h"
#include "vstgui/lib/platform/x11/x11frame.h"
#include "vstgui/lib/platform/x11/x11toplevel.h"

namespace VSTGUI {

uint64_t getDialogOwnerWindow (const CFrame* frame)
{
	if (!frame)
		return 0;
	const auto* window = dynamic_cast<const X11::Frame*> (frame->getPlatformFrame ());
	if (!window)
		return 0;
	return X11::findTopLevelWindow (window->getDisplay (), window->getWindow ());
}

namespace {

// A connection of the kit's own through DISPLAY, as the frame's. Errors (a window that has just
// gone) are counted, never fatal.
Display* openWatchedDisplay ()
{
	Display* display = XOpenDisplay (nullptr);
	if (display)
		X11::ErrorTrap::watch (display);
	return display;
}

void closeWatchedDisplay (Display* display)
{
	X11::ErrorTrap::unwatch (display);
	XCloseDisplay (display);
}

} // namespace

bool bringProcessWindowIntoSight (long processId)
{
	if (processId <= 0)
		return false;
	Display* display = openWatchedDisplay ();
	if (!display)
		return false;
	const Window window = X11::findProcessWindow (display, processId);
	const bool asked = window != 0 && X11::activateWindow (display, window);
	closeWatchedDisplay (display);
	return asked;
}

DialogProcessOwner::~DialogProcessOwner () noexcept { closeDisplay (); }

void DialogProcessOwner::closeDisplay ()
{
	if (!display)
		return;
	closeWatchedDisplay (display);
	display = nullptr;
}

bool DialogProcessOwner::poll (long processId)
{
	if (done || owner == 0)
		return true;
	if (!display)
	{
		display = openWatchedDisplay ();
		if (!display)
			return false;
	}
	done = X11::makeProcessWindowTransient (display, processId, static_cast<Window> (owner));
	if (done)
		closeDisplay ();
	return done;
}

} // namespace VSTGUI
