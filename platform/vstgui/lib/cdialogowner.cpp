// A frame's dialog owner: on X11 the managed top-level window above the frame's window; another
// process's window is handed to it by setting its transient-for hint.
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

DialogProcessOwner::~DialogProcessOwner () noexcept { closeDisplay (); }

void DialogProcessOwner::closeDisplay ()
{
	if (!display)
		return;
	X11::ErrorTrap::unwatch (display);
	XCloseDisplay (display);
	display = nullptr;
}

bool DialogProcessOwner::poll (long processId)
{
	if (done || owner == 0)
		return true;
	if (!display)
	{
		// The frame's own connections go through DISPLAY too. Errors (a window that has just
		// gone) are counted, never fatal.
		display = XOpenDisplay (nullptr);
		if (!display)
			return false;
		X11::ErrorTrap::watch (display);
	}
	done = X11::makeProcessWindowTransient (display, processId, static_cast<Window> (owner));
	if (done)
		closeDisplay ();
	return done;
}

} // namespace VSTGUI
