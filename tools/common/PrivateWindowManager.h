// A window manager on a private X server, so windows behave as on a user's desktop: click-to-focus
// grabs and replays presses, new windows are placed and kept on the screen, and top-level windows
// get frames. openbox (Debian package openbox) unless the test chooses metacity (Debian package
// metacity), which holds back a window that asks for the focus with a timestamp older than the
// user's last input (focus-stealing prevention).
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

struct _XDisplay;

namespace zemtools {

class PrivateWindowManager
{
public:
	enum class Kind
	{
		openbox,
		metacity,
	};
	// The program's name, as on PATH.
	static const char* nameOf (Kind kind);

	explicit PrivateWindowManager (Kind kind = Kind::openbox) : kind (kind) {}
	~PrivateWindowManager ();
	PrivateWindowManager (const PrivateWindowManager&) = delete;
	PrivateWindowManager& operator= (const PrivateWindowManager&) = delete;

	// Starts the manager on display (":N") and returns once it manages the screen: it owns the
	// WM_S0 selection, has put up its EWMH check window and frames a window that is mapped; false
	// with a reason. A manager that has not managed the screen within the limit is stopped (killed
	// if need be) and start fails; the default limit is far beyond what a loaded machine takes.
	// The manager is stopped before its X server goes.
	bool start (const std::string& display, std::string& error,
	            std::chrono::seconds limit = std::chrono::seconds (20));

private:
	Kind kind;
	pid_t pid = 0;
	_XDisplay* probes = nullptr;  // the connection that made sure the manager runs
};

} // namespace zemtools
