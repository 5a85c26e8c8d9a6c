// Keeps the first run loop a VST3 host offers (through an editor's IPlugFrame) for the rest of
// the module's life and pumps the kit's timer service from it, so kit timers keep running while
// no editor is open: the SDK's deferred updates, which the editor host's idle handler runs, must
// not stop with the last editor. Released when the module exits (ModuleExit), or by release.
#pragma once

#include "pluginterfaces/gui/iplugview.h"

namespace Steinberg {
namespace Vst {

class HostRunLoopKeeper
{
public:
	// How often the kept run loop pumps the kit's timers.
	static constexpr uint64 kPumpMilliseconds = 10;

	// Keeps the run loop when none is kept yet (one reference, one timer registered); true when
	// this run loop is the one kept now.
	static bool keep (Linux::IRunLoop* hostRunLoop);
	// Keeps the run loop the plug-in frame offers, if any.
	static bool keepFrom (IPlugFrame* plugFrame);
	// Unregisters the timer and gives the reference back.
	static void release ();
	static Linux::IRunLoop* kept ();
};

} // namespace Vst
} // namespace Steinberg
