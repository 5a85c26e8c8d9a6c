// Top-level windows and their owners. The one that holds a window is the one the window manager
// manages (it carries WM_STATE), found by walking up the window tree. Dialogs of other processes
// are made transient for it, so the window manager keeps them above the host's window that holds
// the frame.
#pragma once

#include <X11/Xlib.h>

namespace VSTGUI {
namespace X11 {

// The outermost ancestor of window (window included) that carries WM_STATE; without one (no
// window manager, or not yet managed), the ancestor that is a child of the root. 0 when window
// is not valid.
Window findTopLevelWindow (Display* display, Window window);

// Marks the window that the window manager manages for process pid (its _NET_WM_PID) as
// transient for owner, for a program that cannot be told its owner itself. False while the
// process has no such window (not up yet, or no window manager lists its windows).
bool makeProcessWindowTransient (Display* display, long pid, Window owner);

} // namespace X11
} // namespace VSTGUI
