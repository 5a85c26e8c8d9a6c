// zem-aaxhost: a small command-line AAX host of ours (no AAX host runs on Linux). Prints the
// description a plug-in gives when it registers, runs audio (a WAV file or a generated signal)
// through an instance in host memory and prints its meters, saves and restores its chunk, and
// checks it the way strict hosts do.
#include "tools/aaxhost/GuiRun.h"
#include "tools/aaxhost/HostDisplay.h"
#include "tools/aaxhost/PluginModule.h"
#include "tools/aaxhost/ProcessRun.h"
#include "tools/aaxhost/StrictHostChecks.h"
#include "tools/common/CommandLineOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace aaxhost;

// For the sanitizer build: fontconfig, which the plug-in's editor draws its text through, keeps
// its parsed configuration in a form the leak checker cannot follow, and cairo keeps records per
// X display it has drawn to, which it does not free when the display is closed. cairo carries no
// frame pointers: the slow unwinder lets the leak checker see the cairo calls in the stacks.
extern "C" __attribute__ ((visibility ("default"))) const char* __lsan_default_suppressions ()
{
	return "leak:libfontconfig.so\n"
	       "leak:cairo_xlib_surface_create\n"
	       "leak:cairo_fill\n";
}

extern "C" __attribute__ ((visibility ("default"))) const char* __asan_default_options ()
{
	return "fast_unwind_on_malloc=0";
}

namespace {

constexpr int kMaxInstances = 256;
constexpr double kMinTempo = 1.0;
constexpr double kMaxTempo = 999.0;

void usage (std::FILE* to)
{
	std::fprintf (to,
	              "usage: zem-aaxhost describe BUNDLE\n"
	              "       zem-aaxhost check BUNDLE [NAME-FILTER] [--xvfb]\n"
	              "       zem-aaxhost process BUNDLE [options]\n"
	              "       zem-aaxhost gui BUNDLE [--signal KIND] [--seconds S] [--instances N] [--png FILE]\n"
	              "                           [--offscreen] [--xvfb]\n"
	              "options of process:\n"
	              "  --in FILE.wav            process a WAV file (else a generated signal)\n"
	              "  --signal KIND            sine | noise | left | mono | inverted | silence (default sine)\n"
	              "  --freq HZ --level DBFS   of the generated signal (default 1000 Hz, -6 dBFS)\n"
	              "  --seconds S --rate HZ    length and sample rate of the generated signal (3 s, 48000)\n"
	              "  --block N                block size (512)\n"
	              "  --tempo BPM --stopped    the fake transport (120, playing)\n"
	              "  --instances N            N instances run the audio in one callback (1)\n"
	              "  --set ID=VALUE[@SECONDS] a control surface sets a host parameter (its id text)\n"
	              "  --out FILE.wav           write the output\n"
	              "  --load-chunk FILE        restore the 'All ' chunk from FILE first\n"
	              "  --save-chunk FILE        save the 'All ' chunk to FILE afterwards\n"
	              "gui opens each instance's editor (in an X11 window when DISPLAY names a display, else\n"
	              "offscreen) while the signal runs in real time, and prints the meters once a second:\n"
	              "  --png FILE               write the first editor's window as it shows at the end\n"
	              "  --offscreen              open the editors without a window\n"
	              "  --xvfb                   show the windows on a private Xvfb server of the host's\n"
	              "check opens its editors in windows: on DISPLAY, else (or with --xvfb) on a private Xvfb.\n");
}

// One option of process with its value; false, with error set, for a bad value or an unknown
// option.
bool takeOption (const std::string& option, const char* value, ProcessOptions& options, std::string& error)
{
	switch (zemtools::parseSharedProcessOption (option, value, options, error))
	{
	case zemtools::SharedOption::Parsed:
		return true;
	case zemtools::SharedOption::Refused:
		return false;
	case zemtools::SharedOption::NotShared:
		break;
	}
	if (option == "--instances")
		return zemtools::parseCount (option, value, 1, kMaxInstances, options.instances, error);
	if (option == "--tempo")
		return zemtools::parseNumber (option, value, kMinTempo, kMaxTempo, options.tempo, error);
	if (option == "--load-chunk")
		options.loadChunk = value;
	else if (option == "--save-chunk")
		options.saveChunk = value;
	else if (option == "--set")
	{
		ProcessOptions::Change change {};
		if (!zemtools::parseChange (option, value, change.parameterID, change.value, change.atSeconds, error))
			return false;
		options.changes.push_back (change);
	}
	else
	{
		error = "unknown option " + option;
		return false;
	}
	return true;
}

int process (const PluginModule& module, int argc, char** argv)
{
	ProcessOptions options;
	for (int i = 0; i < argc; ++i)
	{
		const std::string option = argv[i];
		std::string error;
		if (option == "--stopped")
			options.playing = false;
		else if (i + 1 >= argc)
		{
			std::fprintf (stderr, "missing value after %s\n", option.c_str ());
			return 2;
		}
		else if (!takeOption (option, argv[++i], options, error))
		{
			std::fprintf (stderr, "%s\n", error.c_str ());
			return 2;
		}
	}
	return runProcess (module, options, stdout, stderr);
}

int gui (const PluginModule& module, int argc, char** argv)
{
	GuiOptions options;
	for (int i = 0; i < argc; ++i)
	{
		const std::string option = argv[i];
		if (option == "--offscreen")
			options.offscreen = true;
		else if (option == "--xvfb")
			options.privateServer = true;
		else if (i + 1 >= argc)
		{
			std::fprintf (stderr, "missing value after %s\n", option.c_str ());
			return 2;
		}
		else
		{
			const char* value = argv[++i];
			std::string error;
			if (option == "--signal")
				options.signal = value;
			else if (option == "--png")
				options.pngFile = value;
			else if (option == "--seconds")
				zemtools::parseNumber (option, value, 0.0, zemtools::OptionRange::kMaxSeconds, options.seconds, error);
			else if (option == "--instances")
				zemtools::parseCount (option, value, 1, kMaxInstances, options.instances, error);
			else
				error = "unknown option " + option;
			if (!error.empty ())
			{
				std::fprintf (stderr, "%s\n", error.c_str ());
				return 2;
			}
		}
	}
	return runGui (module, options, stdout, stderr);
}

int check (const PluginModule& module, int argc, char** argv)
{
	std::string filter;
	bool privateServer = false;
	for (int i = 0; i < argc; ++i)
	{
		if (std::strcmp (argv[i], "--xvfb") == 0)
			privateServer = true;
		else
			filter = argv[i];
	}
	// The editor checks want windows; without a display the host brings its own.
	if (privateServer || !hostDisplay ())
	{
		std::string error;
		if (!startPrivateXServer (error))
			std::fprintf (stderr, "%s: the editors open offscreen\n", error.c_str ());
	}
	StrictHostChecks checks (module);
	const auto results = checks.run (stdout, filter);
	int failed = 0;
	for (const auto& r : results)
		failed += r.passed ? 0 : 1;
	std::printf ("%zu checks, %d failed\n", results.size (), failed);
	return StrictHostChecks::allPassed (results) ? 0 : 1;
}

} // namespace

int main (int argc, char** argv)
{
	if (argc < 3)
	{
		usage (stderr);
		return 2;
	}
	const std::string command = argv[1];
	std::string error;
	auto module = PluginModule::load (argv[2], error);
	if (!module)
	{
		std::fprintf (stderr, "%s\n", error.c_str ());
		return 1;
	}
	int result = 2;
	if (command == "describe")
	{
		module->description ().print (stdout);
		result = 0;
	}
	else if (command == "process")
		result = process (*module, argc - 3, argv + 3);
	else if (command == "check")
		result = check (*module, argc - 3, argv + 3);
	else if (command == "gui")
		result = gui (*module, argc - 3, argv + 3);
	else
		usage (stderr);
	return result;
}
