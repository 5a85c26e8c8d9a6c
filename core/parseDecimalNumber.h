// Locale-independent reading of a number as a user types it into a value field.
#pragma once

// Size a caller's unit buffer should have for the units of the parameter model.
constexpr int kParsedUnitSize = 8;

// Reads a decimal number with a point as decimal separator, whatever the process locale says:
// optional blanks, an optional sign, digits with an optional point ("12", "1.5", ".5", "3."),
// an optional exponent ("2e3"). What follows, blanks trimmed, is written to unit (unitSize
// bytes, at most unitSize - 1 characters), an empty text when nothing follows. False, with
// number and unit untouched, for text that starts with no number, for a number beyond double
// range, for "inf"/"nan", and for a trailing text that does not fit unit.
bool parseDecimalNumber(const char* text, double* number, char* unit, int unitSize);
