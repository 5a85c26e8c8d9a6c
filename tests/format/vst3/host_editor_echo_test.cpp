// The command-line host's editor mode as a script runs it: its standard output a file, the host
// ended by a signal once the script has seen what it waited for. Every echoed line is in the file
// when it happens, not only once the host ends.
#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/support/WaitUntil.h"
#include "tools/common/QuietChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string contentsOf (const std::string& path)
{
	std::ifstream file (path);
	std::stringstream text;
	text << file.rdbuf ();
	return text.str ();
}

class HostEditorEcho : public ::testing::Test
{
protected:
	void TearDown () override
	{
		if (host > 0)
		{
			EXPECT_TRUE (zemtools::stopQuietChild (host, std::chrono::seconds (5))) << "the host did not end";
		}
	}

	// The host with its output into the file; no DISPLAY, so it shows the editor on a private
	// Xvfb of its own, and a profile of the folder's.
	void startHost (const std::vector<std::string>& arguments)
	{
		std::vector<std::string> all = {ZEM_VST3HOST_PATH, "editor", ZEM_VST3_BUNDLE_PATH};
		all.insert (all.end (), arguments.begin (), arguments.end ());
		std::vector<char*> argv;
		for (std::string& a : all)
			argv.push_back (a.data ());
		argv.push_back (nullptr);
		std::vector<std::string> variables = {"HOME=" + folder, "XDG_CONFIG_HOME=" + folder + "/.config",
		                                      "USERPROFILE=" + folder};
		for (char** e = environ; *e; ++e)
			if (std::strncmp (*e, "DISPLAY=", 8) != 0 && std::strncmp (*e, "HOME=", 5) != 0 &&
			    std::strncmp (*e, "XDG_CONFIG_HOME=", 16) != 0 && std::strncmp (*e, "USERPROFILE=", 12) != 0)
				variables.push_back (*e);
		std::vector<char*> envp;
		for (std::string& v : variables)
			envp.push_back (v.data ());
		envp.push_back (nullptr);
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init (&actions);
		posix_spawn_file_actions_addopen (&actions, 1, outputPath.c_str (), O_WRONLY | O_CREAT | O_TRUNC, 0600);
		posix_spawn_file_actions_addopen (&actions, 2, "/dev/null", O_WRONLY, 0);
		ASSERT_EQ (posix_spawn (&host, argv[0], &actions, nullptr, argv.data (), envp.data ()), 0);
		posix_spawn_file_actions_destroy (&actions);
	}

	TemporaryFolder temporary;
	const std::string folder = temporary.path ();
	const std::string outputPath = temporary.file ("output.txt");
	pid_t host = 0;
};

TEST_F (HostEditorEcho, AnEditEchoedWhileTheHostRunsIsInTheFileAndStaysThereWhenASignalEndsIt)
{
	// The EXPAND button of the panel at 100 %: a click is an edit of "Expand View" (7) and a
	// resize the host is asked for.
	startHost ({"--signal", "noise", "--seconds", "600", "--png", folder + "/unused.png", "--click", "345,435"});
	const bool echoed = zemtest::waitUntil ([&] {
		return contentsOf (outputPath).find ("end edit 7") != std::string::npos || waitpid (host, nullptr, WNOHANG) != 0;
	});
	const std::string whileRunning = contentsOf (outputPath);
	ASSERT_TRUE (echoed) << "the running host's file holds:\n" << whileRunning;
	ASSERT_EQ (waitpid (host, nullptr, WNOHANG), 0) << "the host ended before it was told to:\n" << whileRunning;
	EXPECT_NE (whileRunning.find ("perform edit 7 = 1.000000"), std::string::npos) << whileRunning;
	EXPECT_NE (whileRunning.find ("resizeView 405 x 612"), std::string::npos) << whileRunning;

	ASSERT_EQ (kill (host, SIGTERM), 0);
	int status = 0;
	ASSERT_TRUE (zemtest::waitUntil ([&] { return waitpid (host, &status, WNOHANG) == host; }))
	    << "the host did not end on SIGTERM";
	host = 0;
	EXPECT_EQ (contentsOf (outputPath).substr (0, whileRunning.size ()), whileRunning)
	    << "lines written before the signal were lost";
}

} // namespace
