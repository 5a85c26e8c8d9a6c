// A helper program started for a tool's own use.
#include "tools/common/QuietChild.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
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

} // namespace zemtools
