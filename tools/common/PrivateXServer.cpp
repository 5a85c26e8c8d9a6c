// Private virtual X servers.
#include "tools/common/PrivateXServer.h"

#include "tools/common/QuietChild.h"

#include <cstdlib>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace zemtools {

namespace {

// Xvfb ends at once on SIGTERM; one that does not must not hold the tool or test that started it.
constexpr std::chrono::seconds serverGrace {5};

} // namespace

XvfbServer::~XvfbServer ()
{
	if (pid > 0)
		stopQuietChild (pid, serverGrace);
}

bool XvfbServer::start (int width, int height, std::string& error)
{
	if (pid > 0)
		return true;
	int fds[2];
	if (pipe (fds) != 0)
	{
		error = "no pipe for the X server";
		return false;
	}
	const std::string screen = std::to_string (width) + "x" + std::to_string (height) + "x24";
	// The server writes its display number to its descriptor 3. Without -noreset it resets when
	// its last client goes, refusing the next connection meanwhile.
	std::vector<std::string> args {"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
	std::vector<char*> argv;
	for (auto& a : args)
		argv.push_back (const_cast<char*> (a.c_str ()));
	argv.push_back (nullptr);
	pid = startQuietChild (argv.data (), environ, fds[1]);
	close (fds[1]);
	if (pid < 0)
	{
		close (fds[0]);
		pid = 0;
		error = "cannot start Xvfb";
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
	{
		stopQuietChild (pid, serverGrace);
		pid = 0;
		error = "Xvfb did not start (Debian package xvfb)";
		return false;
	}
	displayName = ":" + number;
	return true;
}

PrivateXServer::~PrivateXServer ()
{
	if (!pointed)
		return;
	if (hadDisplay)
		setenv ("DISPLAY", previousDisplay.c_str (), 1);
	else
		unsetenv ("DISPLAY");
}

bool PrivateXServer::start (int width, int height, std::string& error)
{
	if (pointed)
		return true;
	if (!server.start (width, height, error))
		return false;
	const char* previous = std::getenv ("DISPLAY");
	hadDisplay = previous != nullptr;
	previousDisplay = previous ? previous : "";
	setenv ("DISPLAY", server.display ().c_str (), 1);
	pointed = true;
	return true;
}

} // namespace zemtools
