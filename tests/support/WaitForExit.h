#pragma once
// Waiting in tests for a child process to end (POSIX only).

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>

#include "tests/support/WaitUntil.h"

namespace zemtest {

// Collects the child pid once it has ended, up to waitLimit, and gives its status. A child that
// is still there then is killed and collected, so that a hung one fails its test instead of
// holding it, and leaves no process behind; the answer is false then, and when pid is no child
// of this process.
inline bool waitForExit (pid_t pid, int& status)
{
	// Never a group or every process: kill and waitpid read 0 and -1 so.
	if (pid <= 0)
		return false;
	pid_t answer = 0;
	const auto collected = [&] {
		answer = waitpid (pid, &status, WNOHANG);
		return answer != 0 && !(answer < 0 && errno == EINTR);
	};
	if (waitUntil (collected))
		return answer == pid;
	kill (pid, SIGKILL);
	// A killed child ends at once unless the kernel holds it in an uninterruptible wait; even
	// then the test is not held for ever.
	waitUntil (collected);
	return false;
}

inline bool waitForExit (pid_t pid)
{
	int status = 0;
	return waitForExit (pid, status);
}

} // namespace zemtest
