// A window manager on a private X server.
#include "tools/common/PrivateWindowManager.h"

#include "tools/common/DeadlineWatch.h"
#include "tools/common/QuietChild.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zemtools {

namespace {

using Clock = std::chrono::steady_clock;

// openbox and metacity end at once on SIGTERM; one that does not must not hold the test, and a
// manager keeps nothing that a kill would lose.
constexpr std::chrono::seconds managerGrace {2};

// How far a manager has taken the screen, as the EWMH asks it to say so: it owns the screen's
// WM_S selection and names its check window on the root, so the hints that tests read (the client
// list, the active window) are its own.
struct ScreenClaim
{
	bool ownsSelection = false;
	bool namesCheckWindow = false;

	bool whole () const { return ownsSelection && namesCheckWindow; }
};

std::string selectionOf (Display* display) { return "WM_S" + std::to_string (DefaultScreen (display)); }

ScreenClaim claimOf (Display* display)
{
	ScreenClaim claim;
	claim.ownsSelection = XGetSelectionOwner (display, XInternAtom (display, selectionOf (display).c_str (), False)) != 0;
	if (!claim.ownsSelection)
		return claim;
	Atom type = 0;
	int format = 0;
	unsigned long items = 0;
	unsigned long remaining = 0;
	unsigned char* data = nullptr;
	claim.namesCheckWindow =
	    XGetWindowProperty (display, DefaultRootWindow (display), XInternAtom (display, "_NET_SUPPORTING_WM_CHECK", False),
	                        0, 1, False, XA_WINDOW, &type, &format, &items, &remaining, &data) == Success &&
	    data && format == 32 && items == 1 && *reinterpret_cast<const unsigned long*> (data) != 0;
	if (data)
		XFree (data);
	return claim;
}

// Waits up to a tenth of a second for the root's properties to change (the manager setting its
// hints), dropping the events that are there: a manager that keeps changing them must not keep
// us draining.
void waitForRootChanges (Display* display)
{
	pollfd p {ConnectionNumber (display), POLLIN, 0};
	if (!XPending (display))
		poll (&p, 1, 100);
	for (int queued = XPending (display); queued > 0; --queued)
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
// reaches it. The second is read on the clock, not counted in quiet polls: the root's property
// changes arrive on this connection too, and a manager that keeps making them would never let a
// poll be quiet. Never waits past limit.
Probe probeOnce (Display* display, Clock::time_point limit)
{
	const Window root = DefaultRootWindow (display);
	const Window probe = XCreateSimpleWindow (display, root, 0, 0, 1, 1, 0, 0, 0);
	XSelectInput (display, probe, StructureNotifyMask);
	XMapWindow (display, probe);
	XFlush (display);
	const Clock::time_point answerBy = std::min (limit, Clock::now () + std::chrono::seconds (1));
	Probe result = Probe::unframed;
	bool answered = false;
	while (!answered)
	{
		while (!answered && XPending (display) && Clock::now () < answerBy)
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
		const auto left = std::chrono::duration_cast<std::chrono::milliseconds> (answerBy - Clock::now ()).count ();
		if (answered || left <= 0)
			break;
		pollfd p {ConnectionNumber (display), POLLIN, 0};
		poll (&p, 1, static_cast<int> (std::min<decltype (left)> (left, 100)));
	}
	XDestroyWindow (display, probe);
	XSync (display, True);
	return result;
}

// Whether the child has ended, leaving it uncollected.
bool hasEnded (pid_t pid)
{
	siginfo_t ended {};
	return waitid (P_PID, static_cast<id_t> (pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == pid;
}

const char* yesNo (bool yes) { return yes ? "yes" : "no"; }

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
	// The manager goes first: one that holds a server grab would hold the probes' closing round
	// trip.
	if (pid > 0)
		stopQuietChild (pid, managerGrace);
	if (probes)
		XCloseDisplay (probes);
}

bool PrivateWindowManager::start (const std::string& display, std::string& error, std::chrono::seconds limit)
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
	// first (not installed, or another manager runs) or has not managed the screen in time.
	const Clock::time_point deadline = Clock::now () + limit;
	XSelectInput (connection, DefaultRootWindow (connection), PropertyChangeMask);
	enum class Outcome
	{
		managed,
		ended,
		late,
	} outcome = Outcome::late;
	ScreenClaim claim;
	// A manager that grabs the server and then hangs holds each round trip of ours for ever, and
	// the loop blocked there reads no clock: the manager is killed at the deadline, the server lets
	// go of a killed client's grab, and the loop finds the manager gone. It is not collected
	// before the watch is off: its pid could be another program's by then.
	const pid_t manager = pid;
	zemtools::DeadlineWatch watch (deadline, [manager] { kill (manager, SIGKILL); });
	while (true)
	{
		if (hasEnded (pid))
		{
			outcome = Outcome::ended;
			break;
		}
		if (Clock::now () >= deadline)
			break;
		claim = claimOf (connection);
		if (!claim.whole ())
			waitForRootChanges (connection);
		else if (probeOnce (connection, deadline) == Probe::framed)
		{
			outcome = Outcome::managed;
			break;
		}
	}
	// Killed at the deadline: whatever the loop saw last, the manager is gone or going.
	if (watch.callOff ())
		outcome = Outcome::late;
	if (outcome != Outcome::managed)
	{
		// Stopped before the connection closes: closing takes a round trip, which a grab would hold.
		stopQuietChild (pid, managerGrace);
		pid = 0;
		if (outcome == Outcome::ended)
			error = name + " ended before it managed the screen (Debian package " + name + ")";
		else
			error = name + " did not manage the screen within " + std::to_string (limit.count ()) + " s (it owns " +
			        selectionOf (connection) + ": " + yesNo (claim.ownsSelection) +
			        ", names its check window: " + yesNo (claim.namesCheckWindow) + "); it was stopped";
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
