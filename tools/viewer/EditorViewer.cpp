// The live editor in a window or a PNG file.
#include "tools/viewer/EditorViewer.h"

#include <algorithm>
#include <cairo.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "gui/host/ZEMFrame.h"
#include "platform/win32/ZEMTickCount.h"
#include "tools/viewer/HostWindow.h"
#include "tools/viewer/LiveEditorHost.h"
#include "tools/viewer/LiveEditorSession.h"
#include "vstgui/lib/cvstguitimer.h"
#include "vstgui/lib/platform/offscreenplatformframe.h"
#include "vstgui/lib/platform/x11/x11runloop.h"
#include "vstgui/lib/platform/x11/x11standalonerunloop.h"

namespace ZemViewer {

namespace {

using Session = LiveEditorSession;

// The tick count during PNG runs. It starts at 1000 and moves only when renderPNG advances it, so
// the picture does not depend on wall time.
uint32_t viewerClock = 1000;
uint32_t readViewerClock () { return viewerClock; }

// Restores the system's clock however the PNG run ends.
struct ViewerClock
{
	ViewerClock () { ZEMPlatform::setTickCountSource (&readViewerClock); }
	~ViewerClock () { ZEMPlatform::setTickCountSource (nullptr); }
};

int renderPNG (const EditorViewerOptions& options)
{
	// Installed before the session opens, so every tick count the editor reads comes from
	// viewerClock.
	ViewerClock clock;
	Session session (options.signal);
	// A null parent opens the editor offscreen.
	if (!session.open (nullptr, options.zoom, options.expanded))
	{
		std::fprintf (stderr, "zem-viewer: the editor does not open\n");
		return 1;
	}
	auto* frame = session.getEditorHost ()->getZEMFrame ();
	// The picture is taken from an offscreen platform frame; any other kind ends the run with
	// status 1 and no message.
	auto* window = dynamic_cast<VSTGUI::OffscreenPlatformFrame*> (frame->getPlatformFrame ());
	if (!window)
		return 1;
	window->setPaintsOnFlush (true);
	const double seconds = options.seconds > 0. ? options.seconds : 1.;
	// Rounded up to whole ticks: 1 second at 30 ms a tick is ceil(33.3) = 34 ticks, which is 1.02
	// s of signal.
	const auto ticks = static_cast<long> (std::ceil (seconds * 1000. / Session::kTickMilliseconds));
	for (long i = 0; i < ticks; ++i)
	{
		// The clock moves first, so the audio and the editor tick both see the time this tick
		// covers.
		viewerClock += Session::kTickMilliseconds;
		session.runAudio (Session::kTickMilliseconds);
		session.tickEditor ();
	}
	cairo_surface_t* picture = window->getPicture ();
	if (!picture || cairo_surface_write_to_png (picture, options.png.c_str ()) != CAIRO_STATUS_SUCCESS)
	{
		std::fprintf (stderr, "zem-viewer: cannot write %s\n", options.png.c_str ());
		return 1;
	}
	return 0;
}

int showWindow (const EditorViewerOptions& options)
{
	Session session (options.signal);
	HostWindow host;
	// The window takes the editor's size at the zoom asked for; it follows the editor later.
	const double panelHeight = options.expanded ? 560. : 411.;
	// The width and height are scaled by the zoom: expanded at 1.5 gives 405 * 1.5 = 607 and (560
	// + 52) * 1.5 = 918.
	if (!host.open (static_cast<int> (405. * options.zoom), static_cast<int> ((panelHeight + 52.) * options.zoom)))
	{
		std::fprintf (stderr, "zem-viewer: no X display (set DISPLAY, or use --png)\n");
		return 1;
	}
	auto loop = VSTGUI::makeOwned<VSTGUI::X11::StandaloneRunLoop> ();
	// The loop watches the X connection's descriptor and calls host.onEvent when it has input;
	// that is how the close button sets host.closed.
	loop->registerEventHandler (ConnectionNumber (host.display), &host);
	bool opened = false;
	{
		// The loop is current while the editor opens, so the frame created during open finds this
		// loop.
		VSTGUI::X11::ScopedRunLoop scope (loop.get ());
		opened = session.open (reinterpret_cast<void*> (static_cast<uintptr_t> (host.window)), options.zoom,
		                       options.expanded);
	}
	if (!opened)
	{
		std::fprintf (stderr, "zem-viewer: the editor does not open\n");
		// The handler is removed before host and loop go out of scope.
		loop->unregisterEventHandler (&host);
		return 1;
	}
	// The editor's timer: the signal of the time that passed, then the editor's tick.
	using Clock = std::chrono::steady_clock;
	// last is taken before the timer starts, so the first tick runs the audio for the time since
	// setup.
	auto last = Clock::now ();
	auto timer = VSTGUI::makeOwned<VSTGUI::CVSTGUITimer> (
	    [&] (VSTGUI::CVSTGUITimer*) {
		    const auto now = Clock::now ();
		    const double elapsed = std::chrono::duration<double, std::milli> (now - last).count ();
		    last = now;
		    // After a stall (a suspended process), a second of signal at most, as a host would
		    // not catch up either.
		    session.runAudio (std::min (elapsed, 1000.));
		    session.tickEditor ();
		    if (auto* frame = session.getEditorHost ()->getZEMFrame ())
			    host.follow (static_cast<int> (std::ceil (frame->getWidth ())),
			                 static_cast<int> (std::ceil (frame->getHeight ())));
	    },
	    Session::kTickMilliseconds, true);
	// With seconds at 0, the limit is half of UINT64_MAX milliseconds. In practice, closing the
	// window or the editor then ends the loop; 2.5 seconds gives 2500 ms.
	const uint64_t limit = options.seconds > 0. ? static_cast<uint64_t> (options.seconds * 1000.) : UINT64_MAX / 2;
	loop->runUntil ([&] () { return host.closed || !session.isOpen (); }, limit);
	// The timer stops before the session closes, so its callback no longer reaches the session.
	timer->stop ();
	session.close ();
	loop->unregisterEventHandler (&host);
	return 0;
}

} // namespace

int runEditorViewer (const EditorViewerOptions& options)
{
	// An empty png path means a window.
	return options.png.empty () ? showWindow (options) : renderPNG (options);
}

} // namespace ZemViewer
