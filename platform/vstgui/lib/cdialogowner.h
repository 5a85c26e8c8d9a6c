// The window that dialogs run by other processes (file dialogs, message boxes) belong to while
// they serve a frame: the top-level window that holds the frame, so that the window manager
// keeps them above it and clicking the host's window cannot hide them.
#pragma once

#include <cstdint>

namespace VSTGUI {

class CFrame;

// The platform's id of that window (an X11 window id); 0 when there is none: no frame, a frame
// that is not open in a window, or a window that has gone.
uint64_t getDialogOwnerWindow (const CFrame* frame);

} // namespace VSTGUI
