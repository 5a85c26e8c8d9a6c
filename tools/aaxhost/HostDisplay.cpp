// The X display the host shows plug-in windows on.
#include "tools/aaxhost/HostDisplay.h"

#include <X11/Xlib.h>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace aaxhost {

namespace {

struct PrivateServer
{
	pid_t pid = 0;
	~PrivateServer ()
	{
		if (pid > 0)
		{
			kill (pid, SIGTERM);
			waitpid (pid, nullptr, 0);
		}
	}
};

PrivateServer server;
Display* connection = nullptr;
bool connectionTried = false;

} // namespace

Display* hostDisplay ()
{
	if (!connectionTried)
	{
		connectionTried = true;
		const char* name = std::getenv ("DISPLAY");
		if (name && *name)
			connection = XOpenDisplay (nullptr);
	}
	return connection;
}

bool startPrivateXServer (std::string& error)
{
	if (server.pid > 0)
		return true;
	int fds[2];
	if (pipe (fds) != 0)
	{
		error = "no pipe for Xvfb";
		return false;
	}
	const pid_t pid = fork ();
	if (pid == 0)
	{
		// The server dies with the host, and holds none of the host's descriptors but the one
		// it announces its display number on.
		prctl (PR_SET_PDEATHSIG, SIGKILL);
		const int devNull = open ("/dev/null", O_RDWR);
		dup2 (devNull, STDIN_FILENO);
		dup2 (devNull, STDOUT_FILENO);
		dup2 (devNull, STDERR_FILENO);
		dup2 (fds[1], 3);
		for (int fd = 4; fd < 1024; ++fd)
			close (fd);
		execlp ("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
		        static_cast<char*> (nullptr));
		_exit (127);
	}
	close (fds[1]);
	if (pid < 0)
	{
		close (fds[0]);
		error = "cannot start Xvfb";
		return false;
	}
	std::string number;
	pollfd p {fds[0], POLLIN, 0};
	while (poll (&p, 1, 10000) > 0)
	{
		char c = 0;
		if (read (fds[0], &c, 1) != 1 || c == '\n')
			break;
		number += c;
	}
	close (fds[0]);
	if (number.empty ())
	{
		kill (pid, SIGKILL);
		waitpid (pid, nullptr, 0);
		error = "Xvfb did not start (Debian package xvfb)";
		return false;
	}
	server.pid = pid;
	setenv ("DISPLAY", (":" + number).c_str (), 1);
	if (connection)
		XCloseDisplay (connection);
	connection = nullptr;
	connectionTried = false;
	return true;
}

} // namespace aaxhost
