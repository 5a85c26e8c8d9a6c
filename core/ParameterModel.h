// Parameter model: names, display texts and flags of the product's 45 parameters.
#pragma once

// Size a caller's text buffer must have for a name or a display text
// ("Band Indication" and the longest formatted number both fit).
constexpr int kParameterTextSize = 16;

// Writes the parameter's name ("-" for unused and unknown ids) into text (kParameterTextSize bytes).
void getParameterName(int id, char* text);

// Writes the display text of a normalised value (no unit); empty for ids without a display.
// text holds kParameterTextSize bytes.
void getParameterDisplay(int id, double value, char* text);

// Reads a text typed into a value field back into a normalised value: the inverse of
// getParameterDisplay. The number may carry the unit of what the display shows ("%" for ids 0
// and 1, "x" for the zoom, "Hz" or "kHz" for the band edges; letters in any case); a number
// beyond the parameter's range gives the nearest end (0 or 1). Ids without a display text take
// the number as the normalised value itself, brought into 0..1. False, with value untouched,
// for text that is no number, a unit the parameter does not have, and unused or unknown ids.
bool parseParameterDisplay(int id, const char* text, double* value);

// The ParameterFlag bits of an id; 0 for unused and unknown ids.
int getParameterFlags(int id);
