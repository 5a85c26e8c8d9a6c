// The hosts' shared option parsing: which texts a number option takes, and that a refused one
// leaves the option as it was.
#include "tools/common/CommandLineOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds the fields the shared parser fills. Each default differs from every value a taken case
// writes (48000 against 8000, 768000 and 44100), so a parse that stored nothing fails the
// comparison.
struct Options
{
	std::string inputFile, outputFile, signal = "sine";
	double frequency = 1000.0, levelDb = -6.0, seconds = 3.0, sampleRate = 48000.0;
	int blockSize = 512;
};

struct Case
{
	const char* option;
	const char* text;
	bool taken;
};

// Each bound is tried on both sides (rate 8000 and 768000 taken, 7999.9 and 768001 refused; block
// 65536 taken, 65537 refused), along with empty text, surrounding spaces, nan, infinities and a
// block count beyond int.
const Case kCases[] = {
	{"--rate", "8000", true},       {"--rate", "768000", true},   {"--rate", "7999.9", false},
	{"--rate", "768001", false},    {"--rate", "nan", false},     {"--rate", "-inf", false},
	{"--rate", "48000 ", false},    {"--rate", " 48000", false},  {"--rate", "4.41e4", true},
	{"--rate", "", false},          {"--seconds", "0", true},     {"--seconds", "86400", true},
	{"--seconds", "86400.5", false}, {"--seconds", "1e30", false}, {"--seconds", "-0.1", false},
	{"--level", "+6", true},        {"--level", "-200", true},    {"--level", "1e300", false},
	{"--level", "+-6", false},      {"--freq", "0", true},        {"--freq", "nan", false},
	{"--block", "1", true},         {"--block", "65536", true},   {"--block", "65537", false},
	{"--block", "1.5", false},      {"--block", "99999999999", false},
};

// Gives the double an option sets, or nullptr for --block, whose int field the test checks with
// stoi instead.
double* numberOf (Options& options, const std::string& option)
{
	if (option == "--rate")
		return &options.sampleRate;
	if (option == "--seconds")
		return &options.seconds;
	if (option == "--level")
		return &options.levelDb;
	return option == "--freq" ? &options.frequency : nullptr;
}

TEST (CommandLineOptions, NumbersAreTakenOnlyWholeFiniteAndInRange)
{
	for (const Case& c : kCases)
	{
		SCOPED_TRACE (std::string (c.option) + " \"" + c.text + "\"");
		Options options;
		// A refused text must leave every field as this copy has it.
		const Options before = options;
		std::string error;
		const zemtools::SharedOption result = zemtools::parseSharedProcessOption (c.option, c.text, options, error);
		EXPECT_EQ (result, c.taken ? zemtools::SharedOption::Parsed : zemtools::SharedOption::Refused);
		EXPECT_EQ (error.empty (), c.taken) << error;
		if (!c.taken)
		{
			// The message has to name the option it refuses.
			EXPECT_NE (error.find (c.option), std::string::npos) << error;
			EXPECT_EQ (options.blockSize, before.blockSize);
			EXPECT_EQ (options.sampleRate, before.sampleRate);
			EXPECT_EQ (options.seconds, before.seconds);
			EXPECT_EQ (options.levelDb, before.levelDb);
			EXPECT_EQ (options.frequency, before.frequency);
		}
		else if (double* number = numberOf (options, c.option))
			EXPECT_EQ (*number, std::stod (c.text));
		else
			EXPECT_EQ (options.blockSize, std::stoi (c.text));
	}
}

TEST (CommandLineOptions, ChangesNeedATargetAFiniteValueAndASaneTime)
{
	struct ChangeCase
	{
		const char* text;
		bool taken;
		const char* target;
		double value;
		double atSeconds;
	};
	// The target runs to the last '=' and an optional '@' gives the time, which is 0 when there is
	// none: "a=b=1@86400" gives target "a=b", value 1 and time 86400. A second '@', trailing text
	// or an empty part is refused.
	const ChangeCase cases[] = {
		{"2=0.5", true, "2", 0.5, 0.0},
		{"2: Zoom=0.75@0.5", true, "2: Zoom", 0.75, 0.5},
		{"a=b=1@86400", true, "a=b", 1.0, 86400.0},
		{"2=1.5", true, "2", 1.5, 0.0},   // the plug-in decides what it makes of a value beyond 0..1
		{"=0.5", false, "", 0, 0},       {"2", false, "", 0, 0},          {"2=", false, "", 0, 0},
		{"2=nan", false, "", 0, 0},      {"2=inf", false, "", 0, 0},      {"2=0.5@nan", false, "", 0, 0},
		{"2=0.5@-1", false, "", 0, 0},   {"2=0.5@1e30", false, "", 0, 0}, {"2=0.5@", false, "", 0, 0},
		{"2=0.5@1@2", false, "", 0, 0},  {"2=0.5x", false, "", 0, 0},
	};
	for (const ChangeCase& c : cases)
	{
		SCOPED_TRACE (c.text);
		std::string target = "before", error;
		// No case produces these values, so a refused text that still wrote any output shows up.
		double value = -7.0, atSeconds = -7.0;
		EXPECT_EQ (zemtools::parseChange ("--set", c.text, target, value, atSeconds, error), c.taken);
		if (c.taken)
		{
			EXPECT_EQ (target, c.target);
			EXPECT_EQ (value, c.value);
			EXPECT_EQ (atSeconds, c.atSeconds);
		}
		else
		{
			EXPECT_NE (error.find ("--set"), std::string::npos) << error;
			EXPECT_EQ (target, "before");
			EXPECT_EQ (value, -7.0);
			EXPECT_EQ (atSeconds, -7.0);
		}
	}
}

TEST (CommandLineOptions, OtherOptionsAreLeftToTheHost)
{
	Options options;
	std::string error;
	// An option the shared parser does not know comes back as NotShared, with no error, for the
	// host to handle itself.
	EXPECT_EQ (zemtools::parseSharedProcessOption ("--load-chunk", "file", options, error), zemtools::SharedOption::NotShared);
	EXPECT_TRUE (error.empty ());
	// --in is shared and goes straight into inputFile.
	EXPECT_EQ (zemtools::parseSharedProcessOption ("--in", "a.wav", options, error), zemtools::SharedOption::Parsed);
	EXPECT_EQ (options.inputFile, "a.wav");
}

} // namespace
