// The file selector: what it asks zenity for (one argument per value, no shell), scripted runs,
// and the answer without zenity.
#include "vstgui/lib/cfileselector.h"
#include "vstgui/lib/cvstguitimer.h"
#include "vstgui/lib/timerservice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace VSTGUI;
using ::testing::ElementsAre;

// Pumps the kit's timers, as a host's run loop does, until done or a generous bound has passed.
bool pumpUntil (const std::function<bool ()>& done)
{
	const auto limit = std::chrono::steady_clock::now () + std::chrono::seconds (30);
	while (!done ())
	{
		if (std::chrono::steady_clock::now () > limit)
			return false;
		TimerService::get ().pump ();
		std::this_thread::sleep_for (std::chrono::milliseconds (2));
	}
	return true;
}

struct Selector : ::testing::Test
{
	void TearDown () override { CNewFileSelector::setRunner (nullptr); }
};

TEST_F (Selector, SaveDialogArgumentsKeepEveryValueInOneArgument)
{
	CNewFileSelector::Request request;
	request.style = CNewFileSelector::kSelectSaveFile;
	request.title = "Save preset; rm -rf ~ \"$(x)\"";
	request.initialDirectory = "/home/u/My Presets";
	request.defaultSaveName = "Wide mix";
	request.extensions.push_back (CFileExtension ("ZEM Preset", "zem"));
	request.defaultExtension = &request.extensions[0];
	EXPECT_THAT (CNewFileSelector::zenityArguments (request),
	             ElementsAre ("zenity", "--file-selection", "--save", "--confirm-overwrite",
	                          "--title=Save preset; rm -rf ~ \"$(x)\"", "--filename=/home/u/My Presets/Wide mix.zem",
	                          "--file-filter=ZEM Preset | *.zem"));
}

TEST_F (Selector, OpenDialogArgumentsWithAllFilesAndMultipleSelection)
{
	CNewFileSelector::Request request;
	request.extensions.push_back (CNewFileSelector::getAllFilesExtension ());
	request.allowMultiFileSelection = true;
	request.initialDirectory = "/tmp/";
	EXPECT_THAT (CNewFileSelector::zenityArguments (request),
	             ElementsAre ("zenity", "--file-selection", "--multiple", "--separator=\n", "--filename=/tmp/",
	                          "--file-filter=All Files | *"));
}

TEST_F (Selector, ScriptedRunnerSeesTheRequestAndChoosesTheFile)
{
	CNewFileSelector::Request seen;
	CNewFileSelector::setRunner ([&] (const CNewFileSelector::Request& r, std::vector<std::string>& selected) {
		seen = r;
		selected = {"/tmp/a.zem", "/tmp/b.zem"};
		return true;
	});
	TestClock clock;
	auto selector = owned (CNewFileSelector::create (nullptr, CNewFileSelector::kSelectSaveFile));
	selector->setTitle ("Save preset");
	selector->setDefaultSaveName ("x");
	selector->setDefaultExtension (CFileExtension ("ZEM Preset", "zem"));
	int calls = 0;
	ASSERT_TRUE (selector->run ([&] (CNewFileSelector*) { ++calls; }));
	clock.advance (100, 10);
	ASSERT_EQ (calls, 1);
	EXPECT_EQ (seen.style, CNewFileSelector::kSelectSaveFile);
	EXPECT_EQ (seen.title, "Save preset");
	ASSERT_EQ (seen.extensions.size (), 1u) << "the default extension was added";
	EXPECT_EQ (selector->getNumSelectedFiles (), 1u) << "one file unless multiple selection is on";
	EXPECT_STREQ (selector->getSelectedFile (0), "/tmp/a.zem");
	EXPECT_EQ (selector->getSelectedFile (1), nullptr);
}

TEST_F (Selector, CancelledRunChoosesNothing)
{
	CNewFileSelector::setRunner ([] (const CNewFileSelector::Request&, std::vector<std::string>& selected) {
		selected = {"/tmp/a.zem"};
		return false;
	});
	TestClock clock;
	auto selector = owned (CNewFileSelector::create ());
	int calls = 0;
	ASSERT_TRUE (selector->run ([&] (CNewFileSelector*) { ++calls; }));
	clock.advance (100, 10);
	ASSERT_EQ (calls, 1);
	EXPECT_EQ (selector->getNumSelectedFiles (), 0u);
}

// A stand-in for zenity in a folder of its own, first on PATH while it lives: a shell script.
struct FakeZenity
{
	explicit FakeZenity (const std::string& script)
	{
		char pattern[] = "/tmp/zem-fake-zenity-XXXXXX";
		if (!mkdtemp (pattern))
			return;
		folder = pattern;
		const std::string path = folder + "/zenity";
		if (FILE* file = std::fopen (path.c_str (), "w"))
		{
			std::fprintf (file, "#!/bin/sh\n%s\n", script.c_str ());
			std::fclose (file);
			chmod (path.c_str (), 0755);
		}
		const char* oldPath = std::getenv ("PATH");
		savedPath = oldPath ? oldPath : "";
		setenv ("PATH", (folder + ":" + savedPath).c_str (), 1);
	}
	~FakeZenity ()
	{
		setenv ("PATH", savedPath.c_str (), 1);
		std::remove ((folder + "/zenity").c_str ());
		rmdir (folder.c_str ());
	}
	std::string folder;
	std::string savedPath;
};

// The dialog runs inside a host process: it gets the arguments and nothing else of the host's,
// none of its open descriptors (a host pipe held by the dialog would not see its end).
TEST_F (Selector, ZenityRunsWithoutTheHostsDescriptorsAndItsAnswerIsTheFile)
{
	int hostPipe[2];
	ASSERT_EQ (pipe (hostPipe), 0);
	FakeZenity zenity ("if [ -e /proc/$$/fd/" + std::to_string (hostPipe[1]) +
	                   " ]; then echo /leaked; else echo \"/clean/$2\"; fi");
	auto selector = owned (CNewFileSelector::create (nullptr, CNewFileSelector::kSelectSaveFile));
	int calls = 0;
	const bool started = selector->run ([&] (CNewFileSelector*) { ++calls; });
	const bool answered = started && pumpUntil ([&] { return calls > 0; });
	close (hostPipe[0]);
	close (hostPipe[1]);
	ASSERT_TRUE (answered);
	ASSERT_EQ (selector->getNumSelectedFiles (), 1u);
	EXPECT_STREQ (selector->getSelectedFile (0), "/clean/--save");
}

// The default save name is a file name: a preset named "Mix 1/2" must not send the dialog into
// a folder "Mix 1" below the initial one, nor ".." to the folder above.
TEST_F (Selector, DefaultSaveNameStaysInTheInitialFolder)
{
	struct Case
	{
		const char* name;
		bool withExtension;
		const char* argument;
	};
	const Case cases[] = {{"Mix 1/2", true, "--filename=/presets/Mix 1_2.zem"},
	                      {"../../etc/passwd", true, "--filename=/presets/.._.._etc_passwd.zem"},
	                      {"..", false, "--filename=/presets/"},
	                      {".", false, "--filename=/presets/"},
	                      {"..", true, "--filename=/presets/...zem"},
	                      {"Wide", true, "--filename=/presets/Wide.zem"}};
	for (const Case& entry : cases)
	{
		CNewFileSelector::Request request;
		request.style = CNewFileSelector::kSelectSaveFile;
		request.initialDirectory = "/presets";
		request.defaultSaveName = entry.name;
		request.extensions.push_back (CFileExtension ("ZEM Preset", "zem"));
		if (entry.withExtension)
			request.defaultExtension = &request.extensions[0];
		EXPECT_THAT (CNewFileSelector::zenityArguments (request), ::testing::Contains (std::string (entry.argument)))
		    << entry.name;
	}
}

// run returns while the dialog is up; the GUI thread keeps running (timers fire) and the answer
// comes from a timer tick once the user answered, even when its creator has let go of it.
TEST_F (Selector, RunReturnsAtOnceAndTheAnswerComesFromATimerTick)
{
	char folder[] = "/tmp/zem-selector-XXXXXX";
	ASSERT_NE (mkdtemp (folder), nullptr);
	const std::string answered = std::string (folder) + "/answered";
	// Unanswered, it gives up after about a minute: a GUI thread that waits for it then fails
	// this test instead of hanging it.
	FakeZenity zenity ("n=0; while [ ! -e " + answered + " ] && [ $n -lt 6000 ]; do sleep 0.01; n=$((n+1)); done; "
	                   "echo /chosen/a.zem");
	int calls = 0;
	std::string chosen;
	auto selector = owned (CNewFileSelector::create (nullptr, CNewFileSelector::kSelectSaveFile));
	ASSERT_TRUE (selector->run ([&] (CNewFileSelector* s) {
		++calls;
		chosen = s->getSelectedFile (0) ? s->getSelectedFile (0) : "";
	}));
	EXPECT_FALSE (selector->run ([] (CNewFileSelector*) {})) << "one dialog per selector";
	selector = nullptr;
	int ticks = 0;
	CVSTGUITimer ticker ([&] (CVSTGUITimer*) { ++ticks; }, 1, true);
	// Past several looks of the selector's watch the timers keep firing: a watch that waited for
	// the dialog would hold the GUI thread at its first look, until the dialog ended.
	const auto pastPolls =
	    std::chrono::steady_clock::now () + std::chrono::milliseconds (4 * CNewFileSelector::kPollMilliseconds);
	ASSERT_TRUE (pumpUntil ([&] { return std::chrono::steady_clock::now () > pastPolls; }));
	const int ticksPastPolls = ticks;
	ASSERT_TRUE (pumpUntil ([&] { return ticks >= ticksPastPolls + 5; }));
	EXPECT_EQ (calls, 0) << "the user has not answered yet";
	std::fclose (std::fopen (answered.c_str (), "w"));
	ASSERT_TRUE (pumpUntil ([&] { return calls > 0; }));
	EXPECT_EQ (calls, 1);
	EXPECT_EQ (chosen, "/chosen/a.zem");
	std::remove (answered.c_str ());
	rmdir (folder);
}

TEST_F (Selector, CancelEndsTheDialogsProcessAndNoAnswerComes)
{
	FakeZenity zenity ("echo $$ > \"$(dirname \"$0\")/pid.part\"; mv \"$(dirname \"$0\")/pid.part\" \"$(dirname \"$0\")/pid\"; "
	                   "exec sleep 30");
	const std::string pidFile = zenity.folder + "/pid";
	int calls = 0;
	auto selector = owned (CNewFileSelector::create ());
	ASSERT_TRUE (selector->run ([&] (CNewFileSelector*) { ++calls; }));
	long dialog = 0;
	ASSERT_TRUE (pumpUntil ([&] { return (std::ifstream (pidFile) >> dialog) && dialog > 0; }));
	selector->cancel ();
	std::remove (pidFile.c_str ());
	EXPECT_FALSE (selector->isRunning ());
	errno = 0;
	EXPECT_EQ (waitpid (static_cast<pid_t> (dialog), nullptr, WNOHANG), -1)
	    << "the dialog was left running or unreaped";
	EXPECT_EQ (errno, ECHILD);
	for (int i = 0; i < 5; ++i)
		TimerService::get ().pump ();
	EXPECT_EQ (calls, 0);
}

// zenity's own warnings (dconf, dbus) would land in the host's message log after every dialog:
// they reach the standard error stream only in the plug-in's debug mode.
TEST_F (Selector, ZenitysWarningsReachTheStandardErrorStreamOnlyInDebugMode)
{
	const struct
	{
		const char* setting;
		bool shown;
	} cases[] = {{nullptr, false}, {"0", false}, {"1", true}};
	FakeZenity zenity ("echo 'Gtk-WARNING **: fake warning' >&2; echo /chosen/a.zem");
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.setting ? c.setting : "unset");
		if (c.setting)
			setenv ("ZEM_DEBUG", c.setting, 1);
		else
			unsetenv ("ZEM_DEBUG");
		::testing::internal::CaptureStderr ();
		auto selector = owned (CNewFileSelector::create ());
		int calls = 0;
		const bool started = selector->run ([&] (CNewFileSelector*) { ++calls; });
		const bool answered = started && pumpUntil ([&] { return calls > 0; });
		const std::string written = ::testing::internal::GetCapturedStderr ();
		unsetenv ("ZEM_DEBUG");
		ASSERT_TRUE (answered);
		EXPECT_EQ (written.find ("fake warning") != std::string::npos, c.shown) << written;
	}
}

TEST_F (Selector, AScriptedRunnerAnswersAtTheNextTickNotInsideRun)
{
	TestClock clock;
	CNewFileSelector::setRunner ([] (const CNewFileSelector::Request&, std::vector<std::string>& selected) {
		selected = {"/tmp/a.zem"};
		return true;
	});
	int calls = 0;
	auto selector = owned (CNewFileSelector::create ());
	ASSERT_TRUE (selector->run ([&] (CNewFileSelector* s) {
		++calls;
		EXPECT_EQ (s->getNumSelectedFiles (), 1u);
	}));
	EXPECT_EQ (calls, 0);
	clock.advance (100, 10);
	EXPECT_EQ (calls, 1);
}

TEST_F (Selector, WithoutZenityRunStartsNothing)
{
	const char* oldPath = std::getenv ("PATH");
	const std::string saved = oldPath ? oldPath : "";
	setenv ("PATH", "/nonexistent-zem-path", 1);
	auto selector = owned (CNewFileSelector::create ());
	const bool started = selector->run ([] (CNewFileSelector*) {});
	setenv ("PATH", saved.c_str (), 1);
	EXPECT_FALSE (started);
	EXPECT_FALSE (selector->isRunning ());
	EXPECT_EQ (selector->getNumSelectedFiles (), 0u);
}

} // namespace
