// Shows the plug-in's editors as a host would while audio runs: one or more instances, each
// with its GUI object open (in an X11 window of the host's, or offscreen), the signal running in
// real time, the GUI objects woken after every block (meters polled into the editors, the
// editors ticked), the host meters printed once a second, and at the end, on request, a PNG of
// the first editor's window.
#pragma once

#include <cstdio>
#include <string>

namespace aaxhost {

class PluginModule;

struct GuiOptions
{
	std::string signal = "sine";
	double seconds = 3.0;
	int instances = 1;
	std::string pngFile;          // empty: no picture
	bool offscreen = false;
	bool privateServer = false;   // a private Xvfb server for the windows
};

// Returns 0 on success; reports readings to out, problems to err.
int runGui (const PluginModule& module, const GuiOptions& options, std::FILE* out, std::FILE* err);

} // namespace aaxhost
