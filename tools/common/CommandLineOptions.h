// Option values from a host tool's command line. Numbers are checked before they reach a cast,
// a loop bound or an allocation: the whole text must be a finite number (read without the
// process locale) within the option's range. A refusal sets `error` to a message naming the
// option and what it takes; the tools then exit with status 2.
#pragma once

#include <cstdio>
#include <string>

namespace zemtools {

namespace OptionRange {
constexpr double kMinSampleRate = 8000.0;
constexpr double kMaxSampleRate = 768000.0;
constexpr double kMaxSeconds = 24.0 * 3600.0;    // a day of audio is the longest run
constexpr double kMaxFrequency = kMaxSampleRate / 2.0;
constexpr double kMinLevelDb = -200.0;
constexpr double kMaxLevelDb = 40.0;
constexpr int kMaxBlockSize = 65536;
} // namespace OptionRange

// The usage lines of the input options every host's process mode reads (--in, --signal,
// --freq, --level, --seconds, --rate, --block).
constexpr const char* kProcessInputOptionsHelp =
    "  --in FILE.wav            process a WAV file (else a generated signal)\n"
    "  --signal KIND            sine | noise | left | mono | inverted | silence (default sine)\n"
    "  --freq HZ --level DBFS   of the generated signal (default 1000 Hz, -6 dBFS)\n"
    "  --seconds S --rate HZ    length and sample rate of the generated signal (3 s, 48000)\n"
    "  --block N                block size (512)\n";

// A finite number within min..max.
bool parseNumber (const std::string& option, const char* text, double min, double max, double& value, std::string& error);
// A whole number within min..max.
bool parseCount (const std::string& option, const char* text, int min, int max, int& value, std::string& error);

// A --set "TARGET=VALUE[@SECONDS]": the target's text (before the last '=', not empty), a
// finite value, and a time within 0..kMaxSeconds (0 when none is given).
bool parseChange (const std::string& option, const std::string& text, std::string& target, double& value,
                  double& atSeconds, std::string& error);

// A --set "INDEX=VALUE[@SECONDS]" whose target is a whole number from 0 up.
bool parseIndexedChange (const std::string& option, const std::string& text, int& index, double& value,
                         double& atSeconds, std::string& error);

enum class SharedOption
{
	NotShared,   // not one of the options below: the host's own
	Parsed,
	Refused,     // error says why
};

// The options with a value that the hosts' process modes share: --in, --out, --signal, --freq,
// --level, --seconds, --rate and --block, each into the member of the same meaning of the
// host's options.
template <typename Options>
SharedOption parseSharedProcessOption (const std::string& option, const char* text, Options& options, std::string& error)
{
	using namespace OptionRange;
	bool good = true;
	if (option == "--in")
		options.inputFile = text;
	else if (option == "--out")
		options.outputFile = text;
	else if (option == "--signal")
		options.signal = text;
	else if (option == "--freq")
		good = parseNumber (option, text, 0.0, kMaxFrequency, options.frequency, error);
	else if (option == "--level")
		good = parseNumber (option, text, kMinLevelDb, kMaxLevelDb, options.levelDb, error);
	else if (option == "--seconds")
		good = parseNumber (option, text, 0.0, kMaxSeconds, options.seconds, error);
	else if (option == "--rate")
		good = parseNumber (option, text, kMinSampleRate, kMaxSampleRate, options.sampleRate, error);
	else if (option == "--block")
		good = parseCount (option, text, 1, kMaxBlockSize, options.blockSize, error);
	else
		return SharedOption::NotShared;
	return good ? SharedOption::Parsed : SharedOption::Refused;
}

// Reads a mode's options in order: flag (option) takes an option without a value and says
// whether it was one; value (option, text, error) takes any other with the argument after it,
// false with error set when it refuses. A missing value or a refusal is printed to err, and
// reading stops with false.
template <typename Flag, typename Value>
bool readOptions (int argc, char** argv, Flag&& flag, Value&& value, std::FILE* err)
{
	for (int i = 0; i < argc; ++i)
	{
		const std::string option = argv[i];
		if (flag (option))
			continue;
		if (i + 1 >= argc)
		{
			std::fprintf (err, "missing value after %s\n", option.c_str ());
			return false;
		}
		std::string error;
		if (!value (option, argv[++i], error))
		{
			std::fprintf (err, "%s\n", error.c_str ());
			return false;
		}
	}
	return true;
}

// Reads a host's process mode options: flag (option) as readOptions takes it; an option with a
// value is a shared one, else the host's own through own (option, text, options, error), which
// answers as parseSharedProcessOption does. An option neither knows is refused as unknown.
template <typename Options, typename Flag, typename Own>
bool readProcessOptions (int argc, char** argv, Options& options, Flag&& flag, Own&& own, std::FILE* err)
{
	const auto value = [&] (const std::string& option, const char* text, std::string& error) {
		SharedOption result = parseSharedProcessOption (option, text, options, error);
		if (result == SharedOption::NotShared)
			result = own (option, text, options, error);
		if (result == SharedOption::NotShared)
			error = "unknown option " + option;
		return result == SharedOption::Parsed;
	};
	return readOptions (argc, argv, flag, value, err);
}

} // namespace zemtools
