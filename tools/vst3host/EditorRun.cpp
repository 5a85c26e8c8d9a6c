// The host's editor mode.
#include "tools/vst3host/EditorRun.h"

#include "tools/common/CommandLineOptions.h"
#include "tools/vst3host/AudioThread.h"
#include "tools/vst3host/EditorWindow.h"
#include "tools/vst3host/HostRunLoop.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/PluginModule.h"
#include "tools/common/PrivateXServer.h"
#include "core/SettingsStore.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace vst3host {

using namespace Steinberg;

namespace {
// The private display's screen: room for the editor at 400 %.
constexpr int kScreenWidth = 2560;
constexpr int kScreenHeight = 2560;
// Editors of several instances open side by side, this far apart.
constexpr int kWindowSpacing = 840;
// Time for a picture when none is given.
constexpr double kDefaultPictureSeconds = 2.0;

// One plug-in instance with its audio thread and its editor window; teardown at the end resets
// them window first, then audio, then instance.
struct ShownInstance
{
	std::unique_ptr<PluginInstance> instance;
	std::unique_ptr<AudioThread> audio;
	std::unique_ptr<EditorWindow> window;
};

double secondsSince (std::chrono::steady_clock::time_point start)
{
	return std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
}

// A user's left click at a point of the editor at 100 %: the pointer arrives, rests a moment
// (the editor polls it on its tick), then the button goes down and up.
void clickAt (EditorWindow& window, HostRunLoop& loop, const EditorOptions::Click& click, int unzoomedWidth)
{
	int left = 0, top = 0;
	if (!window.screenPosition (left, top) || unzoomedWidth <= 0)
		return;
	// Example: a window 810 wide over an unzoomed width of 405 gives zoom 2.0, so a click at (100,
	// 50) lands at left + 200, top + 100.
	const double zoom = static_cast<double> (window.width ()) / unzoomedWidth;
	Display* display = window.display ();
	XTestFakeMotionEvent (display, DefaultScreen (display), left + static_cast<int> (click.x * zoom),
	                      top + static_cast<int> (click.y * zoom), 0);
	XFlush (display);
	// With no done condition runUntil just runs the loop for the whole 150 ms, so the editor's
	// timers and events see the pointer before the button is pressed.
	loop.runUntil (nullptr, 150);
	XTestFakeButtonEvent (display, 1, True, 0);
	XTestFakeButtonEvent (display, 1, False, 0);
	XFlush (display);
	loop.runUntil (nullptr, 300);
}

bool openEditor (ShownInstance& shown, int number, std::FILE* err)
{
	std::string error;
	// The view from createView goes straight to open, which takes its reference and releases it
	// when opening fails.
	IPlugView* view = shown.instance->controller ()->createView (Vst::ViewType::kEditor);
	if (!shown.window->open (view, "zem-vst3host: instance " + std::to_string (number), error))
	{
		std::fprintf (err, "instance %d: %s\n", number, error.c_str ());
		return false;
	}
	return true;
}
} // namespace

bool parseEditorOptions (int argc, char** argv, EditorOptions& options, std::string& error)
{
	for (int i = 0; i < argc; ++i)
	{
		const std::string option = argv[i];
		// Every option takes a value, so an option given last is an error; i then steps past the
		// value.
		if (i + 1 >= argc)
		{
			error = "missing value after " + option;
			return false;
		}
		const char* value = argv[++i];
		if (option == "--png")
			options.pngFile = value;
		else if (option == "--zoom")
		{
			// The zoom must lie in 0.7 to 4.0; for example "--zoom 2" stores 2.0.
			if (!zemtools::parseNumber (option, value, 0.7, 4.0, options.zoom, error))
				return false;
		}
		else if (option == "--signal")
			options.signal = value;
		else if (option == "--seconds")
		{
			if (!zemtools::parseNumber (option, value, 0.0, zemtools::OptionRange::kMaxSeconds, options.seconds, error))
				return false;
		}
		else if (option == "--instances")
		{
			if (!zemtools::parseCount (option, value, 1, 16, options.instances, error))
				return false;
		}
		else if (option == "--reopen")
		{
			if (!zemtools::parseCount (option, value, 0, 1000, options.reopen, error))
				return false;
		}
		else if (option == "--click")
		{
			EditorOptions::Click click {};
			// "120,40" gives x 120 and y 40; a missing comma, a missing number or a negative
			// coordinate is rejected.
			if (std::sscanf (value, "%d,%d", &click.x, &click.y) != 2 || click.x < 0 || click.y < 0)
			{
				error = std::string ("bad click \"") + value + "\" (X,Y)";
				return false;
			}
			options.clicks.push_back (click);
		}
		else
		{
			error = "unknown option " + option;
			return false;
		}
	}
	// The signal name is checked once all options are read, so the default "noise" is checked too;
	// success means error is still empty.
	zemtools::SignalGenerator::Kind kind;
	if (!zemtools::SignalGenerator::kindFromName (options.signal, kind))
		error = "unknown signal \"" + options.signal + "\"";
	return error.empty ();
}

int runEditor (const std::string& bundle, const EditorOptions& options, std::FILE* out, std::FILE* err)
{
	std::string error;
	zemtools::PrivateXServer server;
	const char* display = std::getenv ("DISPLAY");
	// Without a display only the picture mode can go on, on a private server of kScreenWidth by
	// kScreenHeight; server is declared before the loop, module and instances, so it is destroyed
	// after all of them.
	if (!display || !*display)
	{
		if (options.pngFile.empty ())
		{
			std::fprintf (err, "no X display: set DISPLAY, or give --png FILE to draw on a private Xvfb\n");
			return 1;
		}
		if (!server.start (kScreenWidth, kScreenHeight, error))
		{
			std::fprintf (err, "%s\n", error.c_str ());
			return 1;
		}
		std::fprintf (out, "showing the editor on a private Xvfb (%s)\n", server.display ().c_str ());
	}
	// The editor opens at the user's stored zoom; read once when the bundle loads.
	if (options.zoom > 0.0)
	{
		if (writeGlobalSetting (kGlobalSettingZoom, options.zoom / 10.0) != 0)
		{
			std::fprintf (err, "the GUI zoom could not be stored\n");
			return 1;
		}
		std::fprintf (out, "stored GUI zoom %.0f %% as the user's setting\n", options.zoom * 100.0);
	}
	// The host's GUI loop outlives the module: the module may keep the run loop it is offered
	// until it unloads.
	HostRunLoop loop;
	auto module = PluginModule::load (bundle, error);
	if (!module)
	{
		std::fprintf (err, "%s\n", error.c_str ());
		return 1;
	}
	zemtools::SignalGenerator::Kind kind = zemtools::SignalGenerator::Kind::Noise;
	// Noise stays the signal if the name is not known, as when the options did not come through
	// parseEditorOptions.
	zemtools::SignalGenerator::kindFromName (options.signal, kind);

	// One slot per instance; after a failure the remaining slots stay empty, and every later loop
	// checks for null members.
	std::vector<ShownInstance> shown (static_cast<size_t> (options.instances));
	int result = 0;
	for (size_t i = 0; i < shown.size () && result == 0; ++i)
	{
		shown[i].instance = PluginInstance::create (module->factory (), error);
		if (!shown[i].instance)
		{
			std::fprintf (err, "%s\n", error.c_str ());
			result = 1;
			break;
		}
		shown[i].instance->handler ().setEcho (true);
		// The audio thread is started only once the window exists: the null check short-circuits
		// before start.
		shown[i].audio.reset (new AudioThread (*shown[i].instance, kind));
		shown[i].window = EditorWindow::create (loop, error);
		if (!shown[i].window || !shown[i].audio->start (error))
		{
			std::fprintf (err, "%s\n", error.c_str ());
			result = 1;
			break;
		}
		shown[i].window->setEcho (true);
		// Editors open side by side, instance i at x = i × 840; the third one opens at x 1680.
		shown[i].window->placeAt (static_cast<int> (i) * kWindowSpacing, 0);
		if (!openEditor (shown[i], static_cast<int> (i) + 1, err))
			result = 1;
		else
			std::fprintf (out, "instance %zu: editor open, %d x %d\n", i + 1, shown[i].window->width (),
			              shown[i].window->height ());
	}

	// An explicit --seconds wins; otherwise -1 (run until closed) without a picture and 2 s with
	// one, so "--png shot.png" alone runs for 2.0 s.
	const double seconds = options.seconds >= 0.0 ? options.seconds
	                       : options.pngFile.empty () ? -1.0 : kDefaultPictureSeconds;
	// Each pass waits up to 5 ms for descriptors and runs due timers, then forwards audio results
	// to each controller; it returns once every window has been asked to close (slots without a
	// window count as closed) or the duration is over, and a negative duration ends only on close.
	auto runFor = [&] (double duration) {
		const auto start = std::chrono::steady_clock::now ();
		for (;;)
		{
			loop.runOnce (5);
			for (auto& s : shown)
				if (s.audio)
					s.audio->forwardToController ();
			bool allClosed = true;
			for (auto& s : shown)
				allClosed = allClosed && (!s.window || s.window->closeRequested ());
			if (allClosed || (duration >= 0.0 && secondsSince (start) >= duration))
				return;
		}
	};
	if (result == 0)
	{
		// Each round runs 0.1 s, then closes and reopens every editor while the audio keeps
		// running; a failed reopen ends the rounds after the current one.
		for (int round = 0; round < options.reopen && result == 0; ++round)
		{
			runFor (0.1);
			for (size_t i = 0; i < shown.size (); ++i)
			{
				shown[i].window->close ();
				if (!openEditor (shown[i], static_cast<int> (i) + 1, err))
					result = 1;
			}
		}
		if (options.reopen > 0 && result == 0)
			std::fprintf (out, "closed and opened again %d times with audio running\n", options.reopen);
	}
	if (result == 0 && !options.clicks.empty ())
	{
		// The editor's width at 100 %: the zoom is the window's width over it.
		constexpr int kUnzoomedWidth = 405;
		// The editors run for 0.3 s before the first click; clicks go only to the first instance's
		// window.
		runFor (0.3);
		for (const auto& click : options.clicks)
		{
			std::fprintf (out, "click at %d, %d\n", click.x, click.y);
			clickAt (*shown[0].window, loop, click, kUnzoomedWidth);
		}
	}
	if (result == 0)
	{
		runFor (seconds);
		if (!options.pngFile.empty ())
		{
			// Only the first instance's window is written, after the run has ended.
			if (!shown[0].window->writePng (options.pngFile, error))
			{
				std::fprintf (err, "%s\n", error.c_str ());
				result = 1;
			}
			else
				std::fprintf (out, "wrote %s (%d x %d)\n", options.pngFile.c_str (), shown[0].window->width (),
				              shown[0].window->height ());
		}
	}
	// Reached on every path once the module loaded; the block count is printed before the audio
	// stops, and each window is closed before its audio and instance go.
	for (auto& s : shown)
	{
		if (s.window)
			s.window->close ();
		if (s.audio)
		{
			std::fprintf (out, "audio: %lld blocks\n", s.audio->blocksProcessed ());
			s.audio->stop ();
		}
		s.window.reset ();
		s.audio.reset ();
		s.instance.reset ();
	}
	return result;
}

} // namespace vst3host
