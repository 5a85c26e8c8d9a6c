// A window manager (openbox, Debian package openbox) on a private X server, so windows behave as
// on a user's desktop: click-to-focus grabs and replays presses, new windows are placed and kept
// on the screen, and top-level windows get frames.
#pragma once

#include <string>
#include <sys/types.h>

namespace zemtools {

class PrivateWindowManager
{
public:
	PrivateWindowManager () = default;
	~PrivateWindowManager ();
	PrivateWindowManager (const PrivateWindowManager&) = delete;
	PrivateWindowManager& operator= (const PrivateWindowManager&) = delete;

	// Starts openbox on display (":N") and returns once it manages the screen (it owns the
	// WM_S0 selection); false with a reason.
	bool start (const std::string& display, std::string& error);

private:
	pid_t pid = 0;
};

} // namespace zemtools
