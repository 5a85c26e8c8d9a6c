// The number parser of the panel's edit boxes: an optional leading "-", digits and at most one
// ".", nothing else. Deliberately stricter than strtod: no blanks, no "+", no exponent, no comma,
// no locale, so a typo restores the previous value instead of being half-read.
#pragma once

// Reads text into out and answers true, or answers false and leaves out as it was. A text that
// spells zero ("0.", "-00.", ".00", …) is rewritten to "0". An empty text reads as 0. A lone "-",
// a second ".", a "." at the end or any other character fails; so does a number too large to
// hold (hundreds of digits), which could otherwise only be read as infinity.
bool parsePanelNumber(char* text, double& out);
