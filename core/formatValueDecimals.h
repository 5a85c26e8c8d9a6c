// Locale-independent text of a number with a fixed count of decimals.
#pragma once

// Size an output buffer of formatValueDecimals must have.
constexpr int kFormattedValueSize = 16;

// Writes value rounded to decimals places (a remainder of 0.49999 of the last place or more
// rounds away from zero), with a point as decimal separator and no point when decimals is 0.
// The text is built in an 8-character field: digits that do not fit after the integer part
// are dropped (1234567 with 2 decimals gives "1234567."). Values above 99,999,999, below
// -9,999,999 are refused: out is left untouched and the result is false. Non-finite values
// are refused with an empty text. decimals is taken in 0..9.
bool formatValueDecimals(float value, int decimals, char* out);
