// Test fixture: a private Xvfb server on the first free display it finds itself (-displayfd),
// for window tests; DISPLAY points at it while it runs.
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ViewsTest {

class XvfbServer
{
public:
	bool start ()
	{
		int fds[2];
		if (pipe (fds) != 0)
			return false;
		// The server writes its display number to descriptor 3 of its own.
		std::vector<std::string> args {"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten", "tcp",
		                               // Without it the server resets when the last client goes, refusing
		                               // the next test's connection meanwhile.
		                               "-noreset"};
		std::vector<char*> argv;
		for (auto& a : args)
			argv.push_back (const_cast<char*> (a.c_str ()));
		argv.push_back (nullptr);
		pid = fork ();
		if (pid == 0)
		{
			// A test that dies must not leave its server behind, and the server must hold none of
			// the test runner's pipes: a runner waits for those to close before it reports.
			prctl (PR_SET_PDEATHSIG, SIGKILL);
			const int devNull = open ("/dev/null", O_RDWR);
			dup2 (devNull, STDIN_FILENO);
			dup2 (devNull, STDOUT_FILENO);
			dup2 (devNull, STDERR_FILENO);
			dup2 (fds[1], 3);
			syscall (SYS_close_range, 4u, ~0u, 0u);
			execvp ("Xvfb", argv.data ());
			_exit (127);
		}
		close (fds[1]);
		if (pid < 0)
		{
			close (fds[0]);
			pid = 0;
			return false;
		}
		std::string number;
		pollfd p {fds[0], POLLIN, 0};
		while (poll (&p, 1, 10000) > 0)
		{
			char c;
			if (read (fds[0], &c, 1) != 1 || c == '\n')
				break;
			number += c;
		}
		close (fds[0]);
		if (number.empty ())
			return false;
		display = ":" + number;
		return true;
	}
	~XvfbServer ()
	{
		if (pid > 0)
		{
			kill (pid, SIGTERM);
			waitpid (pid, nullptr, 0);
		}
	}
	std::string display;

private:
	pid_t pid {0};
};


} // namespace ViewsTest
