// Resizing a host's window in place (SetWindowPos with "no move" and "no Z-order change"): the
// window keeps its position and stacking, only its size changes. On X11 the window is a window id
// of the display in $DISPLAY, reached through a connection of its own.
//
// Tests replace the call (no display needed) with setWindowSizeFunction.
#pragma once

#include <cstdint>

// window: the native window (an X11 window id cast to a pointer). False for a null window, a
// size outside 1..32767 or a display that cannot be reached.
bool setWindowSizeKeepingPosition(void* window, int width, int height);

using ZEMWindowSizeFunction = bool (*)(void* window, int width, int height);
// Replaces the function behind setWindowSizeKeepingPosition (null restores the real one) and
// returns the one in place before.
ZEMWindowSizeFunction setWindowSizeFunction(ZEMWindowSizeFunction function);
