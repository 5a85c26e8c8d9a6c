// A window manager on a private X server.
#include "tools/common/PrivateWindowManager.h"

#include "tools/common/QuietChild.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zemtools {

namespace {

// Whether a manager has taken the screen and says so as the EWMH asks: it owns the screen's WM_S
// selection and names its check window on the root, so the hints that tests read (the client
// list, the active window) are its own.
bool ownsTheScreen (Display* display)
{
	const std::string selection = "WM_S" + std::to_string (DefaultScreen (display));
	if (XGetSelectionOwner (display, XInternAtom (display, selection.c_str (), False)) == 0)
		return false;
	Atom type = 0;
	int format = 0;
	unsigned long items = 0;
	unsigned long remaining = 0;
	unsigned char* data = nullptr;
	const bool named =
	    XGetWindowProperty (display, DefaultRootWindow (display), XInternAtom (display, "_NET_SUPPORTING_WM_CHECK", False),
	                        0, 1, False, XA_WINDOW, &type, &format, &items, &remaining, &data) == Success &&
	    data && format == 32 && items == 1 && *reinterpret_cast<const unsigned long*> (data) != 0;
	if (data)
		XFree (data);
	return named;
}

// Waits up to a tenth of a second for the root's properties to change (the manager setting its
// hints), dropping the events.
void waitForRootChanges (Display* display)
{
	pollfd p {ConnectionNumber (display), POLLIN, 0};
	if (!XPending (display))
		poll (&p, 1, 100);
	while (XPending (display))
	{
		XEvent event;
		XNextEvent (display, &event);
	}
}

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

const char* PrivateWindowManager::nameOf (Kind kind)
{
	switch (kind)
	{
		case Kind::openbox:
			return "openbox";
		case Kind::metacity:
			return "metacity";
	}
	return "openbox";
}

PrivateWindowManager::~PrivateWindowManager ()
{
	if (probes)
		XCloseDisplay (probes);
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
	const std::string name = nameOf (kind);
	// No session manager to talk to; metacity's compositing would only cost time on a virtual
	// screen.
	char* const openbox[] = {const_cast<char*> ("openbox"), const_cast<char*> ("--sm-disable"), nullptr};
	char* const metacity[] = {const_cast<char*> ("metacity"), const_cast<char*> ("--sm-disable"),
	                          const_cast<char*> ("--no-composite"), nullptr};
	pid = startQuietChild (kind == Kind::metacity ? metacity : openbox, environment.data ());
	if (pid < 0)
	{
		pid = 0;
		XCloseDisplay (connection);
		error = "cannot start " + name;
		return false;
	}
	// Ready once the manager owns the screen and takes a probe's map request; failed if it ends
	// first (not installed, or another manager runs).
	XSelectInput (connection, DefaultRootWindow (connection), PropertyChangeMask);
	bool ok = false;
	while (true)
	{
		int status = 0;
		if (waitpid (pid, &status, WNOHANG) == pid)
		{
			pid = 0;
			error = name + " ended before it managed the screen (Debian package " + name + ")";
			break;
		}
		if (!ownsTheScreen (connection))
			waitForRootChanges (connection);
		else if (probeOnce (connection) == Probe::framed)
		{
			ok = true;
			break;
		}
	}
	if (!ok)
	{
		XCloseDisplay (connection);
		return false;
	}
	// Kept open while the manager runs: the server would hand the probes' window ids to its next
	// client (a test's first windows), and a manager still letting go of a probe would take the
	// test's window of the same id for it.
	XSelectInput (connection, DefaultRootWindow (connection), NoEventMask);
	XSync (connection, True);
	probes = connection;
	return true;
}

} // namespace zemtools
