// zem-viewer: shows the whole editor (preset bar and analyser panel) live on a generated
// signal, or the kit's sample panel and the control galleries, in a window or as a PNG file.
//
//   zem-viewer [--signal NAME] [--zoom Z] [--expanded] [--seconds N] [--png FILE]
//       the editor on the signal (sine, noise, left, mono, inverted, silence; default noise) at
//       GUI zoom Z (0.7..4); a window (closes with the window or after N s), or a PNG of what
//       the window shows after N s (default 1) of signal
//   zem-viewer --sample | --framework | --vector [--zoom Z] [--seconds N] [--png FILE [--scale S]]
//       the kit's sample panel, the GUI framework's controls or the vector control library;
//       the PNG at zoom Z with S pixels per point
#include "tools/viewer/EditorViewer.h"
#include "tools/viewer/FrameworkPanel.h"
#include "tools/viewer/HostWindow.h"
#include "tools/viewer/SamplePanel.h"
#include "tools/viewer/VectorGallery.h"

#include "vstgui/lib/controls/ccontrol.h"
#include "vstgui/lib/cvstguitimer.h"
#include "vstgui/lib/platform/x11/x11standalonerunloop.h"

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

int usage ()
{
	std::fprintf (stderr,
	              "usage: zem-viewer [--signal NAME] [--zoom Z] [--expanded] [--seconds N] [--png FILE]\n"
	              "       zem-viewer --sample | --framework | --vector [--zoom Z] [--seconds N] [--png FILE [--scale S]]\n"
	              "signals: sine, noise, left, mono, inverted, silence; zoom of the editor: 0.7..4\n");
	return 2;
}

} // namespace

int main (int argc, char** argv)
{
	std::string png;
	double zoom = 1.;
	double scale = 1.;
	double seconds = 0.;
	bool sample = false;
	bool framework = false;
	bool vectorControls = false;
	bool scaleGiven = false;
	bool editorOptionGiven = false;
	ZemViewer::EditorViewerOptions editor;
	for (int i = 1; i < argc; ++i)
	{
		const bool hasValue = i + 1 < argc;
		if (!std::strcmp (argv[i], "--png") && hasValue)
			png = argv[++i];
		else if (!std::strcmp (argv[i], "--zoom") && hasValue)
			zoom = std::atof (argv[++i]);
		else if (!std::strcmp (argv[i], "--scale") && hasValue)
		{
			scale = std::atof (argv[++i]);
			scaleGiven = true;
		}
		else if (!std::strcmp (argv[i], "--signal") && hasValue)
		{
			if (!zemtools::SignalGenerator::kindFromName (argv[++i], editor.signal))
				return usage ();
			editorOptionGiven = true;
		}
		else if (!std::strcmp (argv[i], "--expanded"))
			editor.expanded = editorOptionGiven = true;
		else if (!std::strcmp (argv[i], "--sample"))
			sample = true;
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
	if (!sample && !framework && !vectorControls)
	{
		// The editor draws at its zoom, one pixel a point; its zoom has the product's range.
		if (scaleGiven || !(zoom >= 0.7 && zoom <= 4.))
			return usage ();
		editor.zoom = zoom;
		editor.seconds = seconds;
		editor.png = png;
		return ZemViewer::runEditorViewer (editor);
	}
	// The galleries have no signal and no expanded view; one gallery at a time.
	if (editorOptionGiven || int (sample) + int (framework) + int (vectorControls) > 1)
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

	ZemViewer::HostWindow host;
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
