// Top-level windows and their owners. The one that holds a window is the one the window manager
// manages (it carries WM_STATE), found by walking up the window tree. Dialogs of other processes
// are made transient for it, so the window manager keeps them above the host's window that holds
// the frame, and are brought back into sight when the user asks for them again.
#pragma once

#include <X11/Xlib.h>

namespace VSTGUI {
namespace X11 {

// The outermost ancestor of window (window included) that carries WM_STATE; without one (no
// window manager, or not yet managed), the ancestor that is a child of the root. 0 when window
// is not valid.
Window findTopLevelWindow (Display* display, Window window);

// The window that the window manager manages for process pid of this machine (its _NET_WM_PID,
// with this machine's name in its WM_CLIENT_MACHINE); 0 while the process has no such window (not
// up yet, or no window manager lists its windows).
Window findProcessWindow (Display* display, long pid);

// Marks the window that the window manager manages for process pid as transient for owner, for a
// program that cannot be told its owner itself. False while the process has no such window.
bool makeProcessWindowTransient (Display* display, long pid, Window owner);

// Asks the window manager to show a window it manages and give it the focus: de-iconified, on the
// current workspace, raised. The request is the user's own (a click asked for the window), so
// it says so and carries the server's present time: a manager that prevents focus stealing
// refuses an application's request with an old or missing timestamp, or only marks the window
// as wanting attention. False when the request could not be sent.
bool activateWindow (Display* display, Window window);

} // namespace X11
} // namespace VSTGUI
