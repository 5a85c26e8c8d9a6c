// A helper program started for a tool's own use.
#include "tools/common/QuietChild.h"

#include <cerrno>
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

} // namespace

void stopQuietChild (pid_t pid, std::chrono::milliseconds grace)
{
	if (pid <= 0)
		return;
	kill (pid, SIGTERM);
	const auto limit = std::chrono::steady_clock::now () + grace;
	while (!collected (pid))
	{
		if (std::chrono::steady_clock::now () >= limit)
		{
			kill (pid, SIGKILL);
			// SIGKILL cannot be held off: this wait ends.
			while (waitpid (pid, nullptr, 0) < 0 && errno == EINTR)
				;
			return;
		}
		std::this_thread::sleep_for (std::chrono::milliseconds (5));
	}
}

} // namespace zemtools
