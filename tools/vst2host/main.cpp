// zem-vst2host: a small command-line VST2 host. Lists what a plug-in offers, runs audio (a WAV
// file or a generated signal) through it, saves and loads its chunk, and checks it the way
// strict hosts do.
#include "tools/vst2host/Vst2Instance.h"
#include "tools/vst2host/Vst2Module.h"
#include "tools/vst2host/Vst2ProcessRun.h"
#include "tools/vst2host/Vst2StrictChecks.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vst2host;

namespace {

void usage (std::FILE* to)
{
	std::fprintf (to,
	              "usage: zem-vst2host list PLUGIN.so\n"
	              "       zem-vst2host check PLUGIN.so [NAME-FILTER]\n"
	              "       zem-vst2host process PLUGIN.so [options]\n"
	              "options of process:\n"
	              "  --in FILE.wav            process a WAV file (else a generated signal)\n"
	              "  --signal KIND            sine | noise | left | mono | inverted | silence (default sine)\n"
	              "  --freq HZ --level DBFS   of the generated signal (default 1000 Hz, -6 dBFS)\n"
	              "  --seconds S --rate HZ    length and sample rate of the generated signal (3 s, 48000)\n"
	              "  --block N                block size (512)\n"
	              "  --double                 64-bit processing (processDoubleReplacing)\n"
	              "  --set INDEX=VALUE[@SECONDS] automation of a parameter (normalised), at a time (default 0)\n"
	              "  --out FILE.wav           write the output\n"
	              "  --load-chunk FILE        restore the chunk first\n"
	              "  --save-chunk FILE        save the chunk afterwards\n");
}

int list (Vst2Instance& instance)
{
	const AEffect& e = *instance.effect ();
	std::printf ("effect \"%s\", vendor \"%s\", product \"%s\", vendor version 0x%x\n",
	             instance.text (effGetEffectName, 0, kVstMaxEffectNameLen).text.c_str (),
	             instance.text (effGetVendorString, 0, kVstMaxVendorStrLen).text.c_str (),
	             instance.text (effGetProductString, 0, kVstMaxProductStrLen).text.c_str (),
	             static_cast<unsigned> (instance.dispatch (effGetVendorVersion)));
	const auto id = static_cast<uint32_t> (e.uniqueID);
	std::printf ("unique id '%c%c%c%c', version %d, VST %d, category %d, flags 0x%x, %d in, %d out, delay %d\n",
	             static_cast<char> (id >> 24), static_cast<char> (id >> 16), static_cast<char> (id >> 8), static_cast<char> (id),
	             e.version, static_cast<int> (instance.dispatch (effGetVstVersion)),
	             static_cast<int> (instance.dispatch (effGetPlugCategory)), e.flags, e.numInputs, e.numOutputs, e.initialDelay);
	std::printf ("programs: %d, current \"%s\"\n", e.numPrograms,
	             instance.text (effGetProgramName, 0, kVstMaxProgNameLen).text.c_str ());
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
		VstParameterProperties properties {};
		instance.dispatch (effGetParameterProperties, i, 0, &properties);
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

bool parseChange (const char* text, Vst2ProcessOptions::Change& change)
{
	int index = 0;
	double value = 0, at = 0;
	const int fields = std::sscanf (text, "%d=%lf@%lf", &index, &value, &at);
	if (fields < 2)
		return false;
	change = {index, value, fields == 3 ? at : 0.0};
	return true;
}

int process (Vst2Instance& instance, int argc, char** argv)
{
	Vst2ProcessOptions options;
	for (int i = 0; i < argc; ++i)
	{
		const std::string option = argv[i];
		if (option == "--double")
		{
			options.doublePrecision = true;
			continue;
		}
		if (i + 1 >= argc)
		{
			std::fprintf (stderr, "missing value after %s\n", option.c_str ());
			return 2;
		}
		const char* value = argv[++i];
		if (option == "--in")
			options.inputFile = value;
		else if (option == "--out")
			options.outputFile = value;
		else if (option == "--signal")
			options.signal = value;
		else if (option == "--freq")
			options.frequency = std::atof (value);
		else if (option == "--level")
			options.levelDb = std::atof (value);
		else if (option == "--seconds")
			options.seconds = std::atof (value);
		else if (option == "--rate")
			options.sampleRate = std::atof (value);
		else if (option == "--block")
			options.blockSize = std::atoi (value);
		else if (option == "--load-chunk")
			options.loadChunk = value;
		else if (option == "--save-chunk")
			options.saveChunk = value;
		else if (option == "--set")
		{
			Vst2ProcessOptions::Change change {};
			if (!parseChange (value, change))
			{
				std::fprintf (stderr, "bad change \"%s\" (INDEX=VALUE[@SECONDS])\n", value);
				return 2;
			}
			options.changes.push_back (change);
		}
		else
		{
			std::fprintf (stderr, "unknown option %s\n", option.c_str ());
			return 2;
		}
	}
	if (options.sampleRate <= 0 || options.seconds < 0 || options.blockSize <= 0)
	{
		std::fprintf (stderr, "rate, seconds and block must be positive\n");
		return 2;
	}
	return runVst2Process (instance, options, stdout, stderr);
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
	auto module = Vst2Module::load (argv[2], error);
	if (!module)
	{
		std::fprintf (stderr, "%s\n", error.c_str ());
		return 1;
	}
	if (command == "check")
	{
		Vst2StrictChecks checks (module->entry ());
		const auto results = checks.run (stdout, argc > 3 ? argv[3] : "");
		int failed = 0;
		for (const auto& result : results)
			failed += result.passed ? 0 : 1;
		std::printf ("%zu checks, %d failed\n", results.size (), failed);
		return Vst2StrictChecks::allPassed (results) ? 0 : 1;
	}
	if (command != "list" && command != "process")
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
	const int result = command == "list" ? list (*instance) : process (*instance, argc - 3, argv + 3);
	instance.reset ();
	return result;
}
