// The stop of a helper program a tool started: a program that ignores SIGTERM is killed once its
// grace is over, one that ends on SIGTERM is given the time to tidy up; both are collected.
#include "tools/common/QuietChild.h"

#include <gtest/gtest.h>

#include "tests/support/WaitUntil.h"
#include "tests/support/Watchdog.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program that ignores SIGTERM is killed once its grace is over, and collected.
TEST (StopQuietChild, KillsAndCollectsAProgramThatIgnoresSigterm)
{
	// Ignored before the fork: the program ignores SIGTERM from its first instruction on.
	struct sigaction ignore {};
	struct sigaction previous {};
	ignore.sa_handler = SIG_IGN;
	ASSERT_EQ (sigaction (SIGTERM, &ignore, &previous), 0);
	char* const argv[] = {const_cast<char*> ("sleep"), const_cast<char*> ("1000"), nullptr};
	const pid_t pid = zemtools::startQuietChild (argv, environ);
	sigaction (SIGTERM, &previous, nullptr);
	ASSERT_GT (pid, 0);
	{
		const zemtest::Watchdog watchdog (std::chrono::seconds (60), "the stop of a program that ignores SIGTERM");
		EXPECT_TRUE (zemtools::stopQuietChild (pid, std::chrono::milliseconds (200)));
	}
	const pid_t collected = waitpid (pid, nullptr, WNOHANG);
	const int reason = errno;
	EXPECT_EQ (collected, -1) << "the program was not collected";
	EXPECT_EQ (reason, ECHILD);
}

// A program that ends on SIGTERM is asked first and does its tidying (an X server removes its
// lock file), rather than being killed outright.
TEST (StopQuietChild, LetsAProgramThatEndsOnSigtermTidyUp)
{
	char pattern[] = "/tmp/zem-stop-XXXXXX";
	ASSERT_NE (mkdtemp (pattern), nullptr);
	const std::string folder = pattern;
	const std::string script = "trap 'touch " + folder + "/tidied; exit 0' TERM; touch " + folder +
	                           "/listening; while :; do sleep 0.05; done";
	char* const argv[] = {const_cast<char*> ("sh"), const_cast<char*> ("-c"), const_cast<char*> (script.c_str ()), nullptr};
	const pid_t pid = zemtools::startQuietChild (argv, environ);
	ASSERT_GT (pid, 0);
	EXPECT_TRUE (zemtest::waitUntil ([&] () { return std::filesystem::exists (folder + "/listening"); }));
	{
		const zemtest::Watchdog watchdog (std::chrono::seconds (60), "the stop of a program that ends on SIGTERM");
		EXPECT_TRUE (zemtools::stopQuietChild (pid, zemtest::waitLimit));
	}
	EXPECT_TRUE (std::filesystem::exists (folder + "/tidied")) << "the program was killed before it could tidy up";
	EXPECT_EQ (waitpid (pid, nullptr, WNOHANG), -1) << "the program was not collected";
	std::filesystem::remove_all (folder);
}

} // namespace
