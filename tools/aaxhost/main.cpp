// zem-aaxhost: a small command-line AAX host of ours (no AAX host runs on Linux). Prints the
// description a plug-in gives when it registers, runs audio (a WAV file or a generated signal)
// through an instance in host memory and prints its meters, saves and restores its chunk, and
// checks it the way strict hosts do.
#include "tools/aaxhost/GuiRun.h"
#include "tools/aaxhost/HostDisplay.h"
#include "tools/aaxhost/PluginModule.h"
#include "tools/aaxhost/ProcessRun.h"
#include "tools/aaxhost/StrictHostChecks.h"
#include "tools/common/CheckSummary.h"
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
	              "%s"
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
	              "check opens its editors in windows: on DISPLAY, else (or with --xvfb) on a private Xvfb.\n",
	              zemtools::kProcessInputOptionsHelp);
}

// The options of process that only this host has.
zemtools::SharedOption takeOwnOption (const std::string& option, const char* value, ProcessOptions& options,
                                      std::string& error)
{
	bool good = true;
	if (option == "--instances")
		good = zemtools::parseCount (option, value, 1, kMaxInstances, options.instances, error);
	else if (option == "--tempo")
		good = zemtools::parseNumber (option, value, kMinTempo, kMaxTempo, options.tempo, error);
	else if (option == "--load-chunk")
		options.loadChunk = value;
	else if (option == "--save-chunk")
		options.saveChunk = value;
	else if (option == "--set")
	{
		ProcessOptions::Change change {};
		good = zemtools::parseChange (option, value, change.parameterID, change.value, change.atSeconds, error);
		if (good)
			options.changes.push_back (change);
	}
	else
		return zemtools::SharedOption::NotShared;
	return good ? zemtools::SharedOption::Parsed : zemtools::SharedOption::Refused;
}

int process (const PluginModule& module, int argc, char** argv)
{
	ProcessOptions options;
	const auto flag = [&] (const std::string& option) {
		if (option != "--stopped")
			return false;
		options.playing = false;
		return true;
	};
	if (!zemtools::readProcessOptions (argc, argv, options, flag, takeOwnOption, stderr))
		return 2;
	return runProcess (module, options, stdout, stderr);
}

int gui (const PluginModule& module, int argc, char** argv)
{
	GuiOptions options;
	const auto flag = [&] (const std::string& option) {
		if (option == "--offscreen")
			options.offscreen = true;
		else if (option == "--xvfb")
			options.privateServer = true;
		else
			return false;
		return true;
	};
	const auto value = [&] (const std::string& option, const char* text, std::string& error) {
		if (option == "--signal")
			options.signal = text;
		else if (option == "--png")
			options.pngFile = text;
		else if (option == "--seconds")
			return zemtools::parseNumber (option, text, 0.0, zemtools::OptionRange::kMaxSeconds, options.seconds, error);
		else if (option == "--instances")
			return zemtools::parseCount (option, text, 1, kMaxInstances, options.instances, error);
		else
		{
			error = "unknown option " + option;
			return false;
		}
		return true;
	};
	if (!zemtools::readOptions (argc, argv, flag, value, stderr))
		return 2;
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
	return zemtools::reportCheckResults (checks.run (stdout, filter), stdout);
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
