// Test fixture: a private Xvfb server on the first free display it finds itself (-displayfd),
// for window tests; DISPLAY points at it while it runs.
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ViewsTest {

class XvfbServer
{
public:
	bool start ()
	{
		int fds[2];
		if (pipe (fds) != 0)
			return false;
		const std::string fdArg = std::to_string (fds[1]);
		std::vector<std::string> args {"Xvfb", "-displayfd", fdArg, "-screen", "0", "640x480x24", "-nolisten", "tcp",
		                               // Without it the server resets when the last client goes, refusing
		                               // the next test's connection meanwhile.
		                               "-noreset"};
		std::vector<char*> argv;
		for (auto& a : args)
			argv.push_back (const_cast<char*> (a.c_str ()));
		argv.push_back (nullptr);
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init (&actions);
		posix_spawn_file_actions_addclose (&actions, fds[0]);
		posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
		const int rc = posix_spawnp (&pid, "Xvfb", &actions, nullptr, argv.data (), environ);
		posix_spawn_file_actions_destroy (&actions);
		close (fds[1]);
		if (rc != 0)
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
