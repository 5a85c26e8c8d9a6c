// Test fixture: a private Xvfb server on the first free display it finds itself, for window
// tests; the test points DISPLAY (or its own connection) at display.
#pragma once

#include "tools/common/PrivateXServer.h"

#include <string>

namespace ViewsTest {

class XvfbServer
{
public:
	bool start ()
	{
		std::string error;
		if (!server.start (640, 480, error))
			return false;
		display = server.display ();
		return true;
	}
	std::string display;

private:
	zemtools::XvfbServer server;
};

} // namespace ViewsTest
