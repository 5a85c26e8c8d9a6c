// The viewer's own top-level window, standing in for a host's: the frame opens as its child,
// and it watches for its close button.
#pragma once

#include "vstgui/lib/platform/x11/x11runloop.h"

#include <X11/Xlib.h>

namespace ZemViewer {

class HostWindow : public VSTGUI::X11::IEventHandler
{
public:
	HostWindow () = default;
	HostWindow (const HostWindow&) = delete;
	HostWindow& operator= (const HostWindow&) = delete;
	~HostWindow () override;

	// False without a display.
	bool open (int width, int height);
	// Takes the size the editor's frame has now, as a host follows its editor's size.
	void follow (int width, int height);
	void onEvent () override;

	Display* display {nullptr};
	Window window {0};
	Atom deleteAtom {0};
	bool closed {false};

private:
	int width {0};
	int height {0};
};

} // namespace ZemViewer
