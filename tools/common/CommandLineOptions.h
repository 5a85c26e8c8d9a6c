// Option values from a host tool's command line. Numbers are checked before they reach a cast,
// a loop bound or an allocation: the whole text must be a finite number (read without the
// process locale) within the option's range. A refusal sets `error` to a message naming the
// option and what it takes; the tools then exit with status 2.
#pragma once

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

// A finite number within min..max.
bool parseNumber (const std::string& option, const char* text, double min, double max, double& value, std::string& error);
// A whole number within min..max.
bool parseCount (const std::string& option, const char* text, int min, int max, int& value, std::string& error);

// A --set "TARGET=VALUE[@SECONDS]": the target's text (before the last '=', not empty), a
// finite value, and a time within 0..kMaxSeconds (0 when none is given).
bool parseChange (const std::string& option, const std::string& text, std::string& target, double& value,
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

} // namespace zemtools
