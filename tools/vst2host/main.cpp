// zem-vst2host: a small command-line VST2 host. Lists what a plug-in offers, runs audio (a WAV
// file or a generated signal) through it, saves and loads its chunk, and checks it the way
// strict hosts do.
#include "tools/common/CheckSummary.h"
#include "tools/common/CommandLineOptions.h"
#include "tools/common/SignalGenerator.h"
#include "tools/vst2host/StereoBlock.h"
#include "tools/vst2host/Vst2EditorSession.h"
#include "tools/vst2host/Vst2Instance.h"
#include "tools/vst2host/Vst2Module.h"
#include "tools/vst2host/Vst2ProcessRun.h"
#include "tools/vst2host/Vst2StrictChecks.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

using namespace vst2host;

// The leak checker's suppressions for this host: a plug-in's editor draws text, and fontconfig
// (and cairo's font faces, which hold its patterns) keep pattern values as offsets, so their
// caches look unreachable at exit.
extern "C" __attribute__ ((visibility ("default"))) const char* __lsan_default_suppressions ()
{
	// One suppression per line, each "leak:" followed by a library whose allocations LeakSanitizer
	// should not report. The function has default visibility so the sanitizer runtime can find it
	// by name.
	return "leak:libfontconfig.so\nleak:libcairo.so\n";
}

namespace {

void usage (std::FILE* to)
{
	// The %s takes the shared input-option help (kProcessInputOptionsHelp). It prints between the
	// "options of process" header and this host's own process options.
	std::fprintf (to,
	              "usage: zem-vst2host list PLUGIN.so\n"
	              "       zem-vst2host check PLUGIN.so [NAME-FILTER]\n"
	              "       zem-vst2host process PLUGIN.so [options]\n"
	              "       zem-vst2host editor PLUGIN.so [--signal KIND] [--seconds S] [--set INDEX=VALUE]... [--png FILE]\n"
	              "           opens the editor in an X11 window ($DISPLAY) while a generated signal plays\n"
	              "           (default sine, 2 s), then saves the window as a PNG\n"
	              "options of process:\n"
	              "%s"
	              "  --double                 64-bit processing (processDoubleReplacing)\n"
	              "  --set INDEX=VALUE[@SECONDS] automation of a parameter (normalised), at a time (default 0)\n"
	              "  --out FILE.wav           write the output\n"
	              "  --load-chunk FILE        restore the chunk first\n"
	              "  --save-chunk FILE        save the chunk afterwards\n",
	              zemtools::kProcessInputOptionsHelp);
}

// Every name is read through instance.text with the VST2 length limit for its opcode, and every
// value comes from the plug-in at the time of the call. The function always returns 0.
int list (Vst2Instance& instance)
{
	const AEffect& e = *instance.effect ();
	std::printf ("effect \"%s\", vendor \"%s\", product \"%s\", vendor version 0x%x\n",
	             instance.text (effGetEffectName, 0, kVstMaxEffectNameLen).text.c_str (),
	             instance.text (effGetVendorString, 0, kVstMaxVendorStrLen).text.c_str (),
	             instance.text (effGetProductString, 0, kVstMaxProductStrLen).text.c_str (),
	             static_cast<unsigned> (instance.dispatch (effGetVendorVersion)));
	// The unique id packs four characters with the first in the top byte. Converting to unsigned
	// keeps the shifts from sign-extending, and each char cast keeps only the low byte of its
	// shift, so bits 24..31 print first.
	const auto id = static_cast<uint32_t> (e.uniqueID);
	std::printf ("unique id '%c%c%c%c', version %d, VST %d, category %d, flags 0x%x, %d in, %d out, delay %d\n",
	             static_cast<char> (id >> 24), static_cast<char> (id >> 16), static_cast<char> (id >> 8), static_cast<char> (id),
	             e.version, static_cast<int> (instance.dispatch (effGetVstVersion)),
	             static_cast<int> (instance.dispatch (effGetPlugCategory)), e.flags, e.numInputs, e.numOutputs, e.initialDelay);
	std::printf ("programs: %d, current \"%s\"\n", e.numPrograms,
	             instance.text (effGetProgramName, 0, kVstMaxProgNameLen).text.c_str ());
	// The loop stops at the first empty indexed name rather than at numPrograms. It lists as many
	// programs as have names up to that point, and none if program 0's name is empty.
	for (VstInt32 i = 0;; ++i)
	{
		const HostText name = instance.text (effGetProgramNameIndexed, i, kVstMaxProgNameLen);
		if (name.text.empty ())
			break;
		std::printf ("  program %d \"%s\"\n", i, name.text.c_str ());
	}
	std::printf ("parameters: %d\n", e.numParams);
	for (VstInt32 i = 0; i < e.numParams; ++i)
	{
		// Zero-initialised so that fields the plug-in leaves untouched print as empty labels, a
		// step of 0 and flags 0. The dispatch result is not checked.
		VstParameterProperties properties {};
		instance.dispatch (effGetParameterProperties, i, 0, &properties);
		// Any nonzero answer to effCanBeAutomated prints "automatable". The value is the
		// normalised getParameter result, and the display string is the plug-in's own text for it.
		std::printf ("  %2d \"%s\" (\"%s\", short \"%s\") label \"%s\" value %.4f (\"%s\") %s step %g flags %d\n", i,
		             instance.text (effGetParamName, i, kVstMaxParamStrLen).text.c_str (), properties.label,
		             properties.shortLabel, instance.text (effGetParamLabel, i, kVstMaxParamStrLen).text.c_str (),
		             static_cast<double> (instance.getParameter (i)),
		             instance.text (effGetParamDisplay, i, kVstMaxParamStrLen).text.c_str (),
		             instance.dispatch (effCanBeAutomated, i) ? "automatable" : "fixed",
		             static_cast<double> (properties.stepFloat), properties.flags);
	}
	return 0;
}

bool parseChange (const std::string& option, const char* text, Vst2ProcessOptions::Change& change, std::string& error)
{
	// Parses INDEX=VALUE[@SECONDS] into the change. It leaves a message in error and returns false
	// when the text does not parse.
	return zemtools::parseIndexedChange (option, text, change.index, change.value, change.atSeconds, error);
}

// The options of process that only this host has.
zemtools::SharedOption takeOwnOption (const std::string& option, const char* value, Vst2ProcessOptions& options,
                                      std::string& error)
{
	// Parsed means one of these three options was handled, and NotShared hands any other option
	// back to the shared reader. Refused means a --set did not parse. Each --set appends one
	// change, in command-line order.
	if (option == "--load-chunk")
		options.loadChunk = value;
	else if (option == "--save-chunk")
		options.saveChunk = value;
	else if (option == "--set")
	{
		Vst2ProcessOptions::Change change {};
		if (!parseChange (option, value, change, error))
			return zemtools::SharedOption::Refused;
		options.changes.push_back (change);
	}
	else
		return zemtools::SharedOption::NotShared;
	return zemtools::SharedOption::Parsed;
}

int process (Vst2Instance& instance, int argc, char** argv)
{
	Vst2ProcessOptions options;
	// The flag callback claims only --double. Returning false for any other flag leaves it to
	// readProcessOptions.
	const auto flag = [&] (const std::string& option) {
		if (option != "--double")
			return false;
		options.doublePrecision = true;
		return true;
	};
	// Bad options exit with 2, the same code main uses for usage errors. Otherwise the result of
	// runVst2Process is the exit code.
	if (!zemtools::readProcessOptions (argc, argv, options, flag, takeOwnOption, stderr))
		return 2;
	return runVst2Process (instance, options, stdout, stderr);
}

int editor (Vst2Instance& instance, int argc, char** argv)
{
	std::string signal = "sine", png;
	double seconds = 2.0;
	std::vector<Vst2ProcessOptions::Change> changes;
	const auto noFlag = [] (const std::string&) { return false; };
	// --seconds is range-checked from 0 to kMaxSeconds. An unknown option sets error and returns
	// false, which makes readOptions fail and the command exit with 2.
	const auto value = [&] (const std::string& option, const char* text, std::string& error) {
		if (option == "--signal")
			signal = text;
		else if (option == "--seconds")
			return zemtools::parseNumber (option, text, 0.0, zemtools::OptionRange::kMaxSeconds, seconds, error);
		else if (option == "--png")
			png = text;
		else if (option == "--set")
		{
			Vst2ProcessOptions::Change change {};
			if (!parseChange (option, text, change, error))
				return false;
			changes.push_back (change);
		}
		else
		{
			error = "unknown option " + option;
			return false;
		}
		return true;
	};
	if (!zemtools::readOptions (argc, argv, noFlag, value, stderr))
		return 2;
	zemtools::SignalGenerator::Kind kind {};
	if (!zemtools::SignalGenerator::kindFromName (signal, kind))
	{
		std::fprintf (stderr, "unknown signal \"%s\"\n", signal.c_str ());
		return 2;
	}
	// This check comes after option parsing, so option errors exit with 2 before a missing display
	// can exit with 1.
	if (!HostEditorWindow::displayAvailable ())
	{
		std::fprintf (stderr, "no X display (set DISPLAY, or run under xvfb-run)\n");
		return 1;
	}
	constexpr float kRate = 48000.0f;
	constexpr int kBlock = 480;   // 10 ms
	// Starts at 48000 Hz with 480-frame blocks (10 ms, matching the sleep below). The --set values
	// are applied after start and before the editor opens.
	instance.start (kRate, kBlock);
	for (const auto& change : changes)
		instance.setParameter (change.index, static_cast<float> (change.value));
	Vst2EditorSession session (instance);
	std::string error;
	if (!session.open (true, error))
	{
		std::fprintf (stderr, "%s\n", error.c_str ());
		return 1;
	}
	const EditorRect& rect = session.rectAtOpen ();
	std::printf ("editor %d x %d\n", rect.width (), rect.height ());
	// A 1 kHz tone at an amplitude of 10^(-6/20) ≈ 0.501, a -6 dBFS peak.
	zemtools::SignalGenerator generator (kind, 1000.0, std::pow (10.0, -6.0 / 20.0), kRate);
	StereoBlock<float> block (kBlock);
	// Real time: one block and one host idle every 10 ms, as a host's audio and GUI threads would.
	const long blocks = std::lround (seconds * kRate / kBlock);
	for (long b = 0; b < blocks; ++b)
	{
		for (int i = 0; i < kBlock; ++i)
		{
			double left = 0.0, right = 0.0;
			generator.next (left, right);
			block.input (0)[static_cast<size_t> (i)] = static_cast<float> (left);
			block.input (1)[static_cast<size_t> (i)] = static_cast<float> (right);
		}
		instance.process (block.inputs (), block.outputs (), kBlock);
		session.idle ();
		// Each round sleeps 10 ms on top of the time processing and idle take, so the run lasts
		// somewhat longer than the given seconds.
		std::this_thread::sleep_for (std::chrono::milliseconds (10));
	}
	int result = 0;
	int width = 0, height = 0;
	// If the window size cannot be read, this line is simply skipped and does not affect the exit
	// code.
	if (session.window ()->size (width, height))
		std::printf ("host window %d x %d, %u editor window(s) in it\n", width, height, session.window ()->childCount ());
	// A failed PNG save sets exit code 1. The editor is still closed and the instance stopped
	// below.
	if (!png.empty ())
	{
		if (session.window ()->savePng (png, error))
			std::printf ("saved %s\n", png.c_str ());
		else
		{
			std::fprintf (stderr, "%s\n", error.c_str ());
			result = 1;
		}
	}
	// The editor is closed before the instance is stopped.
	session.close ();
	instance.stop ();
	return result;
}

} // namespace

int main (int argc, char** argv)
{
	// Needs at least a command and a plug-in path.
	if (argc < 3)
	{
		usage (stderr);
		return 2;
	}
	const std::string command = argv[1];
	std::string error;
	// The module loads before the command is validated. An unknown command with an unloadable path
	// therefore reports the load error with code 1, not usage.
	auto module = Vst2Module::load (argv[2], error);
	if (!module)
	{
		std::fprintf (stderr, "%s\n", error.c_str ());
		return 1;
	}
	if (command == "check")
	{
		// check builds its instances from the module entry itself, and creates none here. An
		// absent fourth argument passes an empty filter.
		Vst2StrictChecks checks (module->entry ());
		return zemtools::reportCheckResults (checks.run (stdout, argc > 3 ? argv[3] : ""), stdout);
	}
	if (command != "list" && command != "process" && command != "editor")
	{
		usage (stderr);
		return 2;
	}
	auto instance = Vst2Instance::create (module->entry (), error);
	if (!instance)
	{
		std::fprintf (stderr, "%s\n", error.c_str ());
		return 1;
	}
	// list ignores any arguments after the path. editor and process receive the arguments that
	// follow the plug-in path.
	const int result = command == "list"      ? list (*instance)
	                   : command == "editor" ? editor (*instance, argc - 3, argv + 3)
	                                         : process (*instance, argc - 3, argv + 3);
	// Destroys the instance while the module is still loaded.
	instance.reset ();
	return result;
}
