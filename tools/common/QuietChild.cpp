// A helper program started for a tool's own use.
#include "tools/common/QuietChild.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zemtools {

pid_t startQuietChild (char* const argv[], char* const envp[], int descriptor3)
{
	const pid_t pid = fork ();
	if (pid != 0)
		return pid;
	prctl (PR_SET_PDEATHSIG, SIGKILL);
	const int devNull = open ("/dev/null", O_RDWR);
	dup2 (devNull, STDIN_FILENO);
	dup2 (devNull, STDOUT_FILENO);
	dup2 (devNull, STDERR_FILENO);
	unsigned int firstClosed = 3;
	if (descriptor3 >= 0)
	{
		dup2 (descriptor3, 3);
		firstClosed = 4;
	}
	syscall (SYS_close_range, firstClosed, ~0u, 0u);
	execvpe (argv[0], argv, envp);
	_exit (127);
}

namespace {

// Whether the program is gone: collected now, or no child of ours any more.
bool collected (pid_t pid)
{
	pid_t answer = 0;
	do
		answer = waitpid (pid, nullptr, WNOHANG);
	while (answer < 0 && errno == EINTR);
	return answer != 0;
}

// Whether the program is gone by the time limit, polled without blocking.
bool collectedBy (pid_t pid, std::chrono::steady_clock::time_point limit)
{
	while (!collected (pid))
	{
		if (std::chrono::steady_clock::now () >= limit)
			return false;
		std::this_thread::sleep_for (std::chrono::milliseconds (5));
	}
	return true;
}

} // namespace

bool stopQuietChild (pid_t pid, std::chrono::milliseconds grace)
{
	if (pid <= 0)
		return true;
	kill (pid, SIGTERM);
	if (collectedBy (pid, std::chrono::steady_clock::now () + grace))
		return true;
	kill (pid, SIGKILL);
	// A killed program ends at once unless the kernel holds it in an uninterruptible wait; even
	// then the caller is not held for ever.
	if (collectedBy (pid, std::chrono::steady_clock::now () + kKilledProgramLimit))
		return true;
	std::fprintf (stderr, "program %ld did not end on SIGKILL within %lld s; it is left behind\n", static_cast<long> (pid),
	              static_cast<long long> (kKilledProgramLimit.count ()));
	return false;
}

} // namespace zemtools
