// zem-viewer: shows the kit's sample panel in a window, or renders it to a PNG file.
//
//   zem-viewer [--zoom Z] [--seconds N]           a window (closes with the window or after N s)
//   zem-viewer --png FILE [--zoom Z] [--scale S]  a PNG of the panel at zoom Z, S pixels per point
//   --framework                                   the GUI framework's controls instead
//   --vector                                      the vector control library instead
#include "tools/viewer/FrameworkPanel.h"
#include "tools/viewer/SamplePanel.h"
#include "tools/viewer/VectorGallery.h"

#include "vstgui/lib/controls/ccontrol.h"
#include "vstgui/lib/cvstguitimer.h"
#include "vstgui/lib/platform/x11/x11standalonerunloop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace VSTGUI;

struct PrintingListener : IControlListener
{
	void valueChanged (CControl* control) override
	{
		std::printf ("control %d: %.3f\n", control->getTag (), static_cast<double> (control->getValue ()));
		std::fflush (stdout);
	}
};

// The viewer's own top-level window, standing in for a host's; watches for its close button.
class HostWindow : public X11::IEventHandler
{
public:
	bool open (int width, int height)
	{
		display = XOpenDisplay (nullptr);
		if (!display)
			return false;
		window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, static_cast<unsigned> (width),
		                              static_cast<unsigned> (height), 0, 0, 0);
		XStoreName (display, window, "zem-viewer");
		deleteAtom = XInternAtom (display, "WM_DELETE_WINDOW", False);
		XSetWMProtocols (display, window, &deleteAtom, 1);
		XMapWindow (display, window);
		XSync (display, False);
		return true;
	}
	~HostWindow () override
	{
		if (display)
		{
			XDestroyWindow (display, window);
			XCloseDisplay (display);
		}
	}
	void onEvent () override
	{
		while (XPending (display))
		{
			XEvent event;
			XNextEvent (display, &event);
			if (event.type == ClientMessage && static_cast<Atom> (event.xclient.data.l[0]) == deleteAtom)
				closed = true;
		}
	}
	Display* display {nullptr};
	Window window {0};
	Atom deleteAtom {0};
	bool closed {false};
};

int usage ()
{
	std::fprintf (stderr, "usage: zem-viewer [--framework | --vector] [--zoom Z] [--seconds N] | --png FILE [--zoom Z] [--scale S]\n");
	return 2;
}

} // namespace

int main (int argc, char** argv)
{
	std::string png;
	double zoom = 1.;
	double scale = 1.;
	double seconds = 0.;
	bool framework = false;
	bool vectorControls = false;
	for (int i = 1; i < argc; ++i)
	{
		const bool hasValue = i + 1 < argc;
		if (!std::strcmp (argv[i], "--png") && hasValue)
			png = argv[++i];
		else if (!std::strcmp (argv[i], "--zoom") && hasValue)
			zoom = std::atof (argv[++i]);
		else if (!std::strcmp (argv[i], "--scale") && hasValue)
			scale = std::atof (argv[++i]);
		else if (!std::strcmp (argv[i], "--framework"))
			framework = true;
		else if (!std::strcmp (argv[i], "--vector"))
			vectorControls = true;
		else if (!std::strcmp (argv[i], "--seconds") && hasValue)
			seconds = std::atof (argv[++i]);
		else
			return usage ();
	}
	auto positive = [] (double v) { return v > 0. && std::isfinite (v); };
	if (!positive (zoom) || !positive (scale) || !(seconds >= 0.) || seconds > 1e9)
		return usage ();

	PrintingListener listener;
	CFrame* frame = vectorControls ? ZemViewer::makeVectorFrame (&listener)
	                : framework    ? ZemViewer::makeFrameworkFrame (&listener)
	                               : ZemViewer::makeSampleFrame (&listener);
	if (!frame->setZoom (zoom))
	{
		std::fprintf (stderr, "zem-viewer: the panel cannot be shown at zoom %g\n", zoom);
		frame->forget ();
		return 1;
	}

	if (!png.empty ())
	{
		const bool ok = frame->renderToPNG (png, scale);
		frame->forget ();
		if (!ok)
		{
			std::fprintf (stderr, "zem-viewer: cannot write %s\n", png.c_str ());
			return 1;
		}
		return 0;
	}

	HostWindow host;
	if (!host.open (static_cast<int> (frame->getWidth ()), static_cast<int> (frame->getHeight ())))
	{
		std::fprintf (stderr, "zem-viewer: no X display (set DISPLAY, or use --png)\n");
		frame->forget ();
		return 1;
	}
	auto loop = makeOwned<X11::StandaloneRunLoop> ();
	loop->registerEventHandler (ConnectionNumber (host.display), &host);
	X11::FrameConfig config;
	config.runLoop = loop;
	if (!frame->open (reinterpret_cast<void*> (static_cast<uintptr_t> (host.window)), kX11EmbedWindowID, &config))
	{
		std::fprintf (stderr, "zem-viewer: cannot open the frame window\n");
		frame->forget ();
		return 1;
	}
	// As an editor's timer does: views marked dirty are redrawn at the frame's idle.
	auto idle = makeOwned<CVSTGUITimer> ([frame] (CVSTGUITimer*) { frame->idle (); }, 30, true);
	const uint64_t limit = seconds > 0. ? static_cast<uint64_t> (seconds * 1000.) : UINT64_MAX / 2;
	loop->runUntil ([&] () { return host.closed; }, limit);
	idle->stop ();
	loop->unregisterEventHandler (&host);
	frame->close ();
	return 0;
}
