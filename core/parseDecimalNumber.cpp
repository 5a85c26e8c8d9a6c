// A number typed by a user, read without the C library's locale-dependent conversions.
#include "core/parseDecimalNumber.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace {

// Only these four characters count as blanks, so a trailing form feed or vertical tab stays in the
// unit text.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* skipDigits(const char* p) {
    while (isDigit(*p)) ++p;
    return p;
}

}  // namespace

// Trace: "  -2.5e3 dB " skips the blanks, takes the sign, reads the span "2.5e3" as 2500, trims "
// dB " to "dB", and gives -2500 with unit "dB".
bool parseDecimalNumber(const char* text, double* number, char* unit, int unitSize) {
    if (text == nullptr || number == nullptr || unit == nullptr || unitSize < 1) return false;
    const char* p = text;
    while (isBlank(*p)) ++p;
    bool negative = false;
    // The sign is taken off here and applied only at the end, because from_chars accepts no
    // leading '+'.
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // The grammar is checked here, so from_chars never sees "inf", "nan" or hex digits.
    const char* start = p;
    const char* integerEnd = skipDigits(p);
    const char* end = integerEnd;
    bool hasDigits = integerEnd != start;
    if (*end == '.') {
        const char* fractionEnd = skipDigits(end + 1);
        hasDigits = hasDigits || fractionEnd != end + 1;
        end = fractionEnd;
    }
    if (!hasDigits) return false;
    if (*end == 'e' || *end == 'E') {
        const char* exponent = end + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        const char* exponentEnd = skipDigits(exponent);
        if (exponentEnd != exponent) end = exponentEnd;   // a lone "e" belongs to the unit
    }

    double value = 0.0;
    const std::from_chars_result read = std::from_chars(start, end, value, std::chars_format::general);
    // "1e999" fails here with result_out_of_range; the pointer check refuses any span that
    // from_chars did not read to its end.
    if (read.ec != std::errc() || read.ptr != end) return false;

    const char* rest = end;
    while (isBlank(*rest)) ++rest;
    size_t length = std::strlen(rest);
    while (length > 0 && isBlank(rest[length - 1])) --length;
    // A unit of exactly unitSize characters leaves no room for the terminator: with unitSize 8,
    // seven characters fit and eight fail.
    if (length >= static_cast<size_t>(unitSize)) return false;

    *number = negative ? -value : value;
    std::memcpy(unit, rest, length);
    unit[length] = '\0';
    return true;
}
