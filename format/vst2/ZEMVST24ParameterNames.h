// The short names of the product's parameters as VST2 hosts show them in narrow places (the
// parameter properties' labels): the fixed abbreviations, else the parameter's own name.
#pragma once

constexpr int kVST24ShortNameLength = 7;   // characters, without the terminator

// text holds kVST24ShortNameLength + 1 bytes.
void getParameterShortName (int index, char* text);
