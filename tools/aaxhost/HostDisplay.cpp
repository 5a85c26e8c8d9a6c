// The X display the host shows plug-in windows on.
#include "tools/aaxhost/HostDisplay.h"

#include "tools/common/PrivateXServer.h"

#include <X11/Xlib.h>
#include <cstdlib>

namespace aaxhost {

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

zemtools::PrivateXServer server;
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
	if (!server.display ().empty ())
		return true;
	if (!server.start (kScreenWidth, kScreenHeight, error))
		return false;
	// The host's own connection follows DISPLAY to the new server.
	if (connection)
		XCloseDisplay (connection);
	connection = nullptr;
	connectionTried = false;
	return true;
}

} // namespace aaxhost
