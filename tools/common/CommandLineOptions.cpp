// Checked option values from a host tool's command line.
#include "tools/common/CommandLineOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>

namespace zemtools {

namespace {

// The whole text as a number, an optional '+' before it and nothing after it.
template <typename Number>
bool wholeText (const char* text, Number& value)
{
	// A null text, as from an option given no argument, is refused instead of read.
	if (!text)
		return false;
	// std::from_chars takes no leading '+', so one is skipped here; "+-5" keeps its '+' and is
	// then refused rather than read as -5.
	if (text[0] == '+' && text[1] != '-')
		++text;
	// An empty text or a lone "+" is refused here.
	if (!*text)
		return false;
	const char* end = text + std::strlen (text);
	const auto [stop, problem] = std::from_chars (text, end, value);
	// stop == end refuses trailing text such as "48000Hz"; the error code refuses values out of
	// the type's range, such as "3000000000" for an int.
	return problem == std::errc () && stop == end;
}

std::string numberText (double number)
{
	std::ostringstream stream;
	// The classic locale prints "0.5" rather than "0,5", as the parser reads it; 15 digits keep a
	// bound such as 1234567 whole instead of 1.23457e+06.
	stream.imbue (std::locale::classic ());
	stream.precision (15);
	stream << number;
	return stream.str ();
}

bool refuse (const std::string& option, const char* text, const std::string& expected, std::string& error)
{
	error = "bad value \"" + std::string (text ? text : "") + "\" for " + option + " (" + expected + ")";
	return false;
}

} // namespace

bool parseNumber (const std::string& option, const char* text, double min, double max, double& value, std::string& error)
{
	double parsed = 0.0;
	// from_chars accepts "inf" and "nan", which isfinite refuses here; NaN would otherwise pass
	// both range comparisons, since they are false for it.
	if (!wholeText (text, parsed) || !std::isfinite (parsed) || parsed < min || parsed > max)
		return refuse (option, text, "a number from " + numberText (min) + " to " + numberText (max), error);
	// value is written only on success, so a refusal leaves the caller's default in place.
	value = parsed;
	return true;
}

bool parseCount (const std::string& option, const char* text, int min, int max, int& value, std::string& error)
{
	int parsed = 0;
	if (!wholeText (text, parsed) || parsed < min || parsed > max)
		return refuse (option, text, "a whole number from " + std::to_string (min) + " to " + std::to_string (max), error);
	value = parsed;
	return true;
}

bool parseChange (const std::string& option, const std::string& text, std::string& target, double& value,
                  double& atSeconds, std::string& error)
{
	const size_t equals = text.rfind ('=');
	const size_t at = text.find ('@', equals == std::string::npos ? 0 : equals);
	const std::string valueText = equals == std::string::npos ? "" : text.substr (equals + 1, at - (equals + 1));
	// Without '@' the time is 0; a trailing '@' leaves an empty text, which wholeText refuses.
	const std::string timeText = at == std::string::npos ? "0" : text.substr (at + 1);
	double parsedValue = 0.0, parsedTime = 0.0;
	// equals == 0 refuses an empty target such as "=3".
	if (equals == std::string::npos || equals == 0 || !wholeText (valueText.c_str (), parsedValue) ||
	    !std::isfinite (parsedValue) || !wholeText (timeText.c_str (), parsedTime) || !std::isfinite (parsedTime) ||
	    parsedTime < 0.0 || parsedTime > OptionRange::kMaxSeconds)
		return refuse (option, text.c_str (),
		               "TARGET=VALUE[@SECONDS]: a finite value, at 0 to " + numberText (OptionRange::kMaxSeconds) + " s",
		               error);
	target = text.substr (0, equals);
	value = parsedValue;
	atSeconds = parsedTime;
	return true;
}

bool parseIndexedChange (const std::string& option, const std::string& text, int& index, double& value,
                         double& atSeconds, std::string& error)
{
	std::string target;
	// The target must then be a whole number from 0: "3=0.5@2" gives index 3, while "x=1" is
	// refused by parseCount after value and atSeconds are already set.
	return parseChange (option, text, target, value, atSeconds, error) &&
	       parseCount (option, target.c_str (), 0, std::numeric_limits<int>::max (), index, error);
}

} // namespace zemtools
