// zem-vst3host: a small command-line VST3 host. Lists what a bundle offers, runs audio (a WAV file
// or a generated signal) through it and prints the meter readings, saves and loads its state,
// and checks it the way strict hosts do.
#include "tools/common/CheckSummary.h"
#include "tools/common/CommandLineOptions.h"
#include "tools/vst3host/EditorRun.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/PluginModule.h"
#include "tools/vst3host/ProcessRun.h"
#include "tools/vst3host/StrictHostChecks.h"

#include "pluginterfaces/base/ustring.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Steinberg;
using namespace vst3host;

namespace {

// The text is a printf format: %s takes the shared input-options help, and "100 %%" prints a
// single percent sign.
void usage (std::FILE* to)
{
	std::fprintf (to,
	              "usage: zem-vst3host list BUNDLE\n"
	              "       zem-vst3host check BUNDLE [NAME-FILTER]\n"
	              "       zem-vst3host process BUNDLE [options]\n"
	              "       zem-vst3host editor BUNDLE [options of editor]\n"
	              "options of process:\n"
	              "%s"
	              "  --double                 64-bit processing\n"
	              "  --set ID=VALUE[@SECONDS] a parameter change (normalised), at a time (default 0)\n"
	              "  --out FILE.wav           write the output\n"
	              "  --load-state PREFIX      load PREFIX.component and PREFIX.controller first\n"
	              "  --save-state PREFIX      save them afterwards\n"
	              "  --quiet-edits            do not echo the controller's edits\n"
	              "options of editor (a real X11 window; audio of a generated signal runs meanwhile):\n"
	              "  --signal KIND            the signal, as for process (default noise)\n"
	              "  --seconds S              show it S seconds (default: until the window is closed)\n"
	              "  --png FILE               then write what the window shows to FILE (2 s by default);\n"
	              "                           without DISPLAY the window opens on a private Xvfb\n"
	              "  --zoom Z                 store Z (0.7 to 4.0) as the user's GUI zoom first\n"
	              "  --instances N            N instances, each with its editor open (default 1)\n"
	              "  --reopen N               close and open the editors N times first\n"
	              "  --click X,Y              a left click at X,Y of the editor at 100 %% (repeatable)\n",
	              zemtools::kProcessInputOptionsHelp);
}

// Stops at size or at the first 0. Code units of 128 and above become '?', so "µs" prints as "?s".
std::string toAscii (const char16* text, size_t size)
{
	std::string result;
	for (size_t i = 0; i < size && text[i] != 0; ++i)
		result += text[i] < 128 ? static_cast<char> (text[i]) : '?';
	return result;
}

// Return codes of the information calls are not checked; the structs are zero-initialised, so an
// unanswered field prints empty or 0.
int list (PluginModule& module)
{
	IPluginFactory* factory = module.factory ();
	PFactoryInfo info {};
	factory->getFactoryInfo (&info);
	std::printf ("factory: vendor \"%s\", url \"%s\", e-mail \"%s\", flags %d\n", info.vendor, info.url, info.email, info.flags);
	for (int32 i = 0; i < factory->countClasses (); ++i)
	{
		PClassInfo2 classInfo {};
		if (module.factory2 ())
			module.factory2 ()->getClassInfo2 (i, &classInfo);
		else
			factory->getClassInfo (i, reinterpret_cast<PClassInfo*> (&classInfo));
		std::printf ("class %d: \"%s\" (%s), id ", i, classInfo.name, classInfo.category);
		// The 16 id bytes print as 32 hex digits.
		for (char byte : classInfo.cid)
			std::printf ("%02x", static_cast<unsigned char> (byte));
		std::printf (", flags %u, sub-categories \"%s\", version \"%s\", sdk \"%s\"\n", classInfo.classFlags,
		             classInfo.subCategories, classInfo.version, classInfo.sdkVersion);
	}
	std::string error;
	// The class list is already printed when creation fails, and the command then returns 1.
	auto instance = PluginInstance::create (factory, error);
	if (!instance)
	{
		std::fprintf (stderr, "%s\n", error.c_str ());
		return 1;
	}
	Vst::IEditController* controller = instance->controller ();
	std::printf ("parameters: %d\n", controller->getParameterCount ());
	for (int32 i = 0; i < controller->getParameterCount (); ++i)
	{
		Vst::ParameterInfo parameter {};
		controller->getParameterInfo (i, parameter);
		Vst::String128 display {};
		controller->getParamStringByValue (parameter.id, parameter.defaultNormalizedValue, display);
		// Each text field is read as up to 128 UTF-16 code units.
		std::printf ("  %3u \"%s\" short \"%s\" units \"%s\" steps %d flags 0x%x default %.4f (\"%s\")\n", parameter.id,
		             toAscii (parameter.title, 128).c_str (), toAscii (parameter.shortTitle, 128).c_str (),
		             toAscii (parameter.units, 128).c_str (), parameter.stepCount, parameter.flags,
		             parameter.defaultNormalizedValue, toAscii (display, 128).c_str ());
	}
	return 0;
}

// The options of process that only this host has.
zemtools::SharedOption takeOwnOption (const std::string& option, const char* value, ProcessOptions& options,
                                      std::string& error)
{
	// Returns Parsed for an option it took, Refused when --set has a bad value (error set), and
	// NotShared for anything else.
	if (option == "--load-state")
		options.loadState = value;
	else if (option == "--save-state")
		options.saveState = value;
	else if (option == "--set")
	{
		ProcessOptions::Change change {};
		int id = 0;
		// The id is parsed as an int and then cast to ParamID.
		if (!zemtools::parseIndexedChange (option, value, id, change.value, change.atSeconds, error))
			return zemtools::SharedOption::Refused;
		change.id = static_cast<Vst::ParamID> (id);
		options.changes.push_back (change);
	}
	else
		return zemtools::SharedOption::NotShared;
	return zemtools::SharedOption::Parsed;
}

int process (PluginModule& module, int argc, char** argv)
{
	ProcessOptions options;
	bool echoEdits = true;
	// Returns true only for the two flags this host adds, so the shared reader can treat any other
	// flag as its own.
	const auto flag = [&] (const std::string& option) {
		if (option == "--double")
			options.doublePrecision = true;
		else if (option == "--quiet-edits")
			echoEdits = false;
		else
			return false;
		return true;
	};
	// An option error exits with 2, a failed instance with 1; otherwise runProcess decides the
	// code.
	if (!zemtools::readProcessOptions (argc, argv, options, flag, takeOwnOption, stderr))
		return 2;
	std::string error;
	auto instance = PluginInstance::create (module.factory (), error);
	if (!instance)
	{
		std::fprintf (stderr, "%s\n", error.c_str ());
		return 1;
	}
	instance->handler ().setEcho (echoEdits);
	return runProcess (*instance, options, stdout, stderr);
}

} // namespace

int main (int argc, char** argv)
{
	// Each line reaches a file or a pipe as it is printed: a script that watches the output of a
	// running host sees the edits as they come, and a host ended by a signal loses none.
	std::setvbuf (stdout, nullptr, _IOLBF, 0);
	// Every command needs a bundle path, so fewer than two arguments is a usage error.
	if (argc < 3)
	{
		usage (stderr);
		return 2;
	}
	const std::string command = argv[1];
	std::string error;
	// The editor mode loads the bundle itself: a stored zoom must be in place before it loads.
	if (command == "editor")
	{
		EditorOptions options;
		if (!parseEditorOptions (argc - 3, argv + 3, options, error))
		{
			std::fprintf (stderr, "%s\n", error.c_str ());
			return 2;
		}
		return runEditor (argv[2], options, stdout, stderr);
	}
	auto module = PluginModule::load (argv[2], error);
	if (!module)
	{
		std::fprintf (stderr, "%s\n", error.c_str ());
		return 1;
	}
	// Starting at 2 makes an unknown command print usage and exit with 2.
	int result = 2;
	if (command == "list")
		result = list (*module);
	else if (command == "process")
		result = process (*module, argc - 3, argv + 3);
	else if (command == "check")
	{
		StrictHostChecks checks (module->factory ());
		// argv[3], if given, becomes the name filter; an empty filter runs every check. The
		// summary's result becomes the exit code.
		result = zemtools::reportCheckResults (checks.run (stdout, argc > 3 ? argv[3] : ""), stdout);
	}
	else
		usage (stderr);
	return result;
}
