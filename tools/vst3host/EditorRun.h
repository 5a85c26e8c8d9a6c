// The host's editor mode: a bundle's editor shown in a real X11 window of the host's own, with
// the host's run loop and audio of a generated signal running; until the window is closed or for
// a given time, after which it can write what the window shows to a PNG file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vst3host {

struct EditorOptions
{
	std::string pngFile;          // empty: no picture
	double zoom = 0.0;            // > 0: stored as the user's GUI zoom before the bundle loads
	std::string signal = "noise";
	double seconds = -1.0;        // < 0: until the window is closed (2 s with a picture)
	int instances = 1;
	int reopen = 0;               // close and open each editor this many times more, audio running
	// Left clicks injected (XTest) into the first editor once it is open, at points of the editor
	// at 100 % (scaled by the zoom the window shows), in order.
	struct Click
	{
		int x;
		int y;
	};
	std::vector<Click> clicks;
};

// Parses the options after the bundle; false with a reason.
bool parseEditorOptions (int argc, char** argv, EditorOptions& options, std::string& error);
// Returns 0 on success; reports to out, problems to err.
int runEditor (const std::string& bundle, const EditorOptions& options, std::FILE* out, std::FILE* err);

} // namespace vst3host
