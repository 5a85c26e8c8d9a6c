// The window that dialogs run by other processes (file dialogs, message boxes) belong to while
// they serve a frame: the top-level window that holds the frame, so that the window manager
// keeps them above it and clicking the host's window cannot hide them. A dialog that the user
// minimised or left on another workspace is brought back when asked for again.
#pragma once

#include <cstdint>

struct _XDisplay;

namespace VSTGUI {

class CFrame;

// The platform's id of that window (an X11 window id); 0 when there is none: no frame, a frame
// that is not open in a window, or a window that has gone.
uint64_t getDialogOwnerWindow (const CFrame* frame);

// Brings the window of a dialog program that is up (process processId) into sight, as the user's
// own request to the window manager: de-iconified, raised and focused. On a display connection
// of its own, opened through DISPLAY as the frame's are. False while the program has no window
// that the window manager lists (not up yet, no window manager, or no display).
bool bringProcessWindowIntoSight (long processId);

// For a dialog program that cannot be told its owner (zenity's file dialog ignores --attach):
// once the program's window is up, it is made to belong to the owner window all the same.
class DialogProcessOwner
{
public:
	explicit DialogProcessOwner (uint64_t ownerWindow) : owner (ownerWindow) {}
	~DialogProcessOwner () noexcept;
	DialogProcessOwner (const DialogProcessOwner&) = delete;
	DialogProcessOwner& operator= (const DialogProcessOwner&) = delete;

	// Called while the program runs, on the GUI thread: looks for its window and hands it to the
	// owner once. True once done, or when there is no owner.
	bool poll (long processId);

private:
	uint64_t owner;
	bool done {false};
	_XDisplay* display {nullptr};  // a connection of its own while it looks
	void closeDisplay ();
};

} // namespace VSTGUI
