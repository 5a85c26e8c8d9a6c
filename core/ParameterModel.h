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

// The ParameterFlag bits of an id; 0 for unused and unknown ids.
int getParameterFlags(int id);
