// A window manager on a private X server.
#include "tools/common/PrivateWindowManager.h"

#include "tools/common/QuietChild.h"

#include <X11/Xlib.h>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zemtools {

namespace {

enum class Probe
{
	framed,   // reparented into a frame before it was mapped: map requests are the manager's
	unframed, // mapped by the server itself, or no answer within a second
};

// Maps a new top-level window and tells whether the manager took its map request. openbox owns
// its selection, and even frames windows already on the screen, before every map request
// reaches it.
Probe probeOnce (Display* display)
{
	const Window root = DefaultRootWindow (display);
	const Window probe = XCreateSimpleWindow (display, root, 0, 0, 1, 1, 0, 0, 0);
	XSelectInput (display, probe, StructureNotifyMask);
	XMapWindow (display, probe);
	XFlush (display);
	Probe result = Probe::unframed;
	bool answered = false;
	for (int quietWaits = 0; !answered && quietWaits < 10;)
	{
		while (!answered && XPending (display))
		{
			XEvent event;
			XNextEvent (display, &event);
			if (event.xany.window != probe)
				continue;
			if (event.type == ReparentNotify && event.xreparent.parent != root)
			{
				result = Probe::framed;
				answered = true;
			}
			else if (event.type == MapNotify)
				answered = true;
		}
		pollfd p {ConnectionNumber (display), POLLIN, 0};
		if (!answered && poll (&p, 1, 100) == 0)
			++quietWaits;
	}
	XDestroyWindow (display, probe);
	XSync (display, True);
	return result;
}

} // namespace

PrivateWindowManager::~PrivateWindowManager ()
{
	if (pid > 0)
	{
		kill (pid, SIGTERM);
		waitpid (pid, nullptr, 0);
	}
}

bool PrivateWindowManager::start (const std::string& display, std::string& error)
{
	if (pid > 0)
		return true;
	Display* connection = XOpenDisplay (display.c_str ());
	if (!connection)
	{
		error = "cannot connect to the X server " + display;
		return false;
	}
	// The child's environment is made before the fork: a forked copy of a threaded process
	// must not allocate.
	const std::string displayVariable = "DISPLAY=" + display;
	std::vector<char*> environment;
	for (char** e = environ; *e; ++e)
	{
		if (std::strncmp (*e, "DISPLAY=", 8) != 0)
			environment.push_back (*e);
	}
	environment.push_back (const_cast<char*> (displayVariable.c_str ()));
	environment.push_back (nullptr);
	char* const arguments[] = {const_cast<char*> ("openbox"), const_cast<char*> ("--sm-disable"), nullptr};
	pid = startQuietChild (arguments, environment.data ());
	if (pid < 0)
	{
		pid = 0;
		XCloseDisplay (connection);
		error = "cannot start openbox";
		return false;
	}
	// Ready once openbox takes a probe's map request; failed if openbox ends first (not
	// installed, or another manager runs).
	bool ok = false;
	while (true)
	{
		int status = 0;
		if (waitpid (pid, &status, WNOHANG) == pid)
		{
			pid = 0;
			error = "openbox ended before it managed the screen (Debian package openbox)";
			break;
		}
		if (probeOnce (connection) == Probe::framed)
		{
			ok = true;
			break;
		}
	}
	XCloseDisplay (connection);
	return ok;
}

} // namespace zemtools
