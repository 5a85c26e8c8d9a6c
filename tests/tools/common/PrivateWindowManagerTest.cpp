// The private window manager manages the screen once start returns: it is the manager the test
// chose, and a top-level window mapped afterwards is given a frame (reparented away from the
// root window). A manager that does not manage the screen in time, however it is stuck, fails
// the start within its limit and is stopped.
#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"
#include "tools/common/QuietChild.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/WaitUntil.h"
#include "tests/support/Watchdog.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
// Xlib's macros (None, Bool) would break GoogleTest's headers if they came first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using Kind = zemtools::PrivateWindowManager::Kind;
using ::testing::HasSubstr;

// The name the running manager gives its EWMH check window ("Openbox", "Metacity"), or "".
std::string managerName (Display* display)
{
	std::string name;
	Atom type = 0;
	int format = 0;
	unsigned long items = 0, remaining = 0;
	unsigned char* data = nullptr;
	if (XGetWindowProperty (display, DefaultRootWindow (display), XInternAtom (display, "_NET_SUPPORTING_WM_CHECK", False),
	                        0, 1, False, XA_WINDOW, &type, &format, &items, &remaining, &data) == Success &&
	    data && items == 1)
	{
		const Window check = *reinterpret_cast<const unsigned long*> (data);
		XFree (data);
		data = nullptr;
		if (XGetWindowProperty (display, check, XInternAtom (display, "_NET_WM_NAME", False), 0, 64, False,
		                        XInternAtom (display, "UTF8_STRING", False), &type, &format, &items, &remaining,
		                        &data) == Success &&
		    data)
			name.assign (reinterpret_cast<const char*> (data), items);
	}
	if (data)
		XFree (data);
	return name;
}

class PrivateWindowManagerOf : public ::testing::TestWithParam<Kind>
{
};

TEST_P (PrivateWindowManagerOf, TheChosenManagerFramesATopLevelWindowOnceStarted)
{
	std::string error;
	zemtools::XvfbServer server;
	ASSERT_TRUE (server.start (640, 480, error)) << error;
	zemtools::PrivateWindowManager manager (GetParam ());
	ASSERT_TRUE (manager.start (server.display (), error)) << error;

	Display* display = XOpenDisplay (server.display ().c_str ());
	ASSERT_NE (display, nullptr);
	const std::string expected = zemtools::PrivateWindowManager::nameOf (GetParam ());
	std::string running = managerName (display);
	for (char& c : running)
		c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
	EXPECT_EQ (running, expected);
	const Window root = DefaultRootWindow (display);
	const Window window = XCreateSimpleWindow (display, root, 0, 0, 100, 80, 0, 0, 0);
	XSelectInput (display, window, StructureNotifyMask);
	XMapWindow (display, window);
	// The manager reparents the window into its frame before it maps it.
	bool reparented = false;
	bool mapped = false;
	EXPECT_TRUE (zemtest::waitUntil ([&] () {
		while (!mapped && XPending (display))
		{
			XEvent event;
			XNextEvent (display, &event);
			if (event.type == ReparentNotify && event.xreparent.window == window)
				reparented = event.xreparent.parent != root;
			if (event.type == MapNotify && event.xmap.window == window)
				mapped = true;
		}
		return mapped;
	})) << "the window was never mapped";
	EXPECT_TRUE (reparented);
	XCloseDisplay (display);
}

INSTANTIATE_TEST_SUITE_P (Managers, PrivateWindowManagerOf, ::testing::Values (Kind::openbox, Kind::metacity),
                          [] (const ::testing::TestParamInfo<Kind>& info) {
	                          return std::string (zemtools::PrivateWindowManager::nameOf (info.param));
                          });

TEST (PrivateWindowManager, RefusesADisplayThatDoesNotExist)
{
	std::string error;
	zemtools::PrivateWindowManager manager;
	EXPECT_FALSE (manager.start (":32767", error));
	EXPECT_FALSE (error.empty ());
}

// The programs this test program has started and not yet collected, running or ended.
std::set<pid_t> childrenOfThisProgram ()
{
	std::set<pid_t> children;
	for (const auto& task : std::filesystem::directory_iterator ("/proc/self/task"))
	{
		std::ifstream list (task.path () / "children");
		for (pid_t child = 0; list >> child;)
			children.insert (child);
	}
	return children;
}

// A folder first on PATH while the object lives, with an "openbox" in it: a shell script that
// notes its process id, ignores SIGTERM (the disposition outlives exec) and then runs command,
// which may mark that it got stuck as meant (ZEM_STUCK_MARK).
class FakeOpenbox
{
public:
	explicit FakeOpenbox (const std::string& command)
	{
		char pattern[] = "/tmp/zem-fake-openbox-XXXXXX";
		if (!mkdtemp (pattern))
			return;
		folder = pattern;
		std::ofstream (folder + "/openbox") << "#!/bin/sh\necho $$ > '" << folder << "/started'\ntrap '' TERM\n"
		                                    << "ZEM_STUCK_MARK='" << folder << "/stuck' exec " << command << "\n";
		chmod ((folder + "/openbox").c_str (), 0755);
		const char* path = std::getenv ("PATH");
		previousPath = path ? path : "";
		setenv ("PATH", (folder + ":" + previousPath).c_str (), 1);
	}
	~FakeOpenbox ()
	{
		if (folder.empty ())
			return;
		setenv ("PATH", previousPath.c_str (), 1);
		std::filesystem::remove_all (folder);
	}
	FakeOpenbox (const FakeOpenbox&) = delete;
	FakeOpenbox& operator= (const FakeOpenbox&) = delete;

	bool ready () const { return !folder.empty (); }
	// The fake's process id once it has run, else 0.
	pid_t startedPid () const
	{
		pid_t pid = 0;
		std::ifstream (folder + "/started") >> pid;
		return pid;
	}
	// Whether the program it runs got stuck as meant.
	bool gotStuck () const { return std::filesystem::exists (folder + "/stuck"); }

private:
	std::string folder;
	std::string previousPath;
};

// Keeps changing a property of the root window from a connection of its own, as the other
// programs of a desktop do, until it goes.
class RootPropertyChurn
{
public:
	explicit RootPropertyChurn (const std::string& display) : connection (XOpenDisplay (display.c_str ()))
	{
		if (connection)
			churner = std::thread ([this] { churn (); });
	}
	~RootPropertyChurn ()
	{
		stop = true;
		if (churner.joinable ())
			churner.join ();
		if (connection)
			XCloseDisplay (connection);
	}
	RootPropertyChurn (const RootPropertyChurn&) = delete;
	RootPropertyChurn& operator= (const RootPropertyChurn&) = delete;

	bool ready () const { return connection != nullptr; }
	long changes () const { return made; }

private:
	void churn ()
	{
		const Atom property = XInternAtom (connection, "ZEM_TEST_CHURN", False);
		for (long n = 0; !stop; ++n)
		{
			XChangeProperty (connection, DefaultRootWindow (connection), property, XA_INTEGER, 32, PropModeReplace,
			                 reinterpret_cast<const unsigned char*> (&n), 1);
			XSync (connection, False);
			++made;
			std::this_thread::sleep_for (std::chrono::milliseconds (20));
		}
	}

	Display* connection;
	std::atomic<bool> stop {false};
	std::atomic<long> made {0};
	std::thread churner;
};

struct StuckManager
{
	const char* name;
	// What the fake openbox runs.
	std::string command;
	// Whether the program marks that it got stuck (the shell's sleep cannot).
	bool marks;
	// Whether the test keeps changing the root's properties meanwhile.
	bool churn;
};

class StuckManagerStart : public ::testing::TestWithParam<StuckManager>
{
};

// The start fails within its limit and says why; the stuck manager is gone and collected, and the
// X server answers other clients again.
TEST_P (StuckManagerStart, FailsWithinItsLimitAndStopsTheManager)
{
	std::string error;
	zemtools::XvfbServer server;
	ASSERT_TRUE (server.start (640, 480, error)) << error;
	const FakeOpenbox fake (GetParam ().command);
	ASSERT_TRUE (fake.ready ());
	std::unique_ptr<RootPropertyChurn> churn;
	if (GetParam ().churn)
	{
		churn = std::make_unique<RootPropertyChurn> (server.display ());
		ASSERT_TRUE (churn->ready ());
	}
	const std::set<pid_t> before = childrenOfThisProgram ();
	const long changesBefore = churn ? churn->changes () : 0;
	zemtools::PrivateWindowManager manager;
	{
		const zemtest::Watchdog watchdog (std::chrono::seconds (60), "the failed start of a stuck openbox");
		EXPECT_FALSE (manager.start (server.display (), error, std::chrono::seconds (2)));
	}
	// What the test staged did happen: the fake ran, got stuck as meant, and the root changed
	// while the start waited.
	const pid_t fakePid = fake.startedPid ();
	ASSERT_GT (fakePid, 0) << "the fake openbox never ran";
	if (GetParam ().marks)
	{
		EXPECT_TRUE (fake.gotStuck ()) << "the fake openbox never got stuck as meant";
	}
	if (churn)
	{
		EXPECT_GT (churn->changes (), changesBefore) << "the root did not change while the start waited";
	}
	churn.reset ();
	EXPECT_THAT (error, HasSubstr ("openbox did not manage the screen within 2 s"));
	EXPECT_EQ (childrenOfThisProgram (), before) << "the stuck openbox was left running or uncollected";
	EXPECT_TRUE (kill (fakePid, 0) == -1 && errno == ESRCH) << "the stuck openbox still runs";

	const zemtest::Watchdog watchdog (std::chrono::seconds (60), "the X server's answer after the stuck openbox");
	Display* display = XOpenDisplay (server.display ().c_str ());
	ASSERT_NE (display, nullptr);
	Window focus = 0;
	int revert = 0;
	XGetInputFocus (display, &focus, &revert);
	XCloseDisplay (display);
}

INSTANTIATE_TEST_SUITE_P (
    Managers, StuckManagerStart,
    ::testing::Values (StuckManager {"SleepingWithoutTakingTheScreen", "sleep 1000", false, false},
                       StuckManager {"HoldingTheServer", std::string (ZEM_STUCK_WINDOW_MANAGER) + " grab", true, false},
                       StuckManager {"TakingTheScreenButFramingNothingWhileTheRootChanges",
                                     std::string (ZEM_STUCK_WINDOW_MANAGER) + " claim", true, true}),
    [] (const ::testing::TestParamInfo<StuckManager>& info) { return std::string (info.param.name); });

} // namespace
