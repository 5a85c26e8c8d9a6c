// The viewer's main use: the whole editor (preset bar and analyser panel) live on a generated
// signal, in a window or rendered to a PNG file.
#pragma once

#include <string>

#include "tools/common/SignalGenerator.h"

namespace ZemViewer {

struct EditorViewerOptions
{
	zemtools::SignalGenerator::Kind signal = zemtools::SignalGenerator::Kind::Noise;
	double zoom = 1.;         // the GUI zoom, 0.7..4.0
	bool expanded = false;    // the panel's expanded view
	double seconds = 0.;      // window: closes after this time (0: with the window); PNG: time run
	std::string png;          // empty: a window
};

// A PNG runs `seconds` (1 when 0) of signal and editor ticks on the viewer's own clock, 30 ms a
// tick, and writes what a window would show after the last one. A window runs in real time: at
// each tick of the editor's 30 ms timer the processor gets the signal of the time that passed.
// Returns the process's exit status; says on stderr what failed.
int runEditorViewer (const EditorViewerOptions& options);

} // namespace ZemViewer
