// The window that dialogs run by other processes (file dialogs, message boxes) belong to while
// they serve a frame: the top-level window that holds the frame, so that the window manager
// keeps them above it and clicking the host's window cannot hide them.
#pragma once

#include <cstdint>

struct _XDisplay;

namespace VSTGUI {

class CFrame;

// The platform's id of that window (an X11 window id); 0 when there is none: no frame, a frame
// that is not open in a window, or a window that has gone.
uint64_t getDialogOwnerWindow (const CFrame* frame);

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
