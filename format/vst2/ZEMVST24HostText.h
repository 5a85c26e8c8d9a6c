// Texts handed to a VST2 host: written into the host's buffer, never past the size the VST2
// convention gives that buffer, and cut only between characters (UTF-8 sequences stay whole).
#pragma once

#include <cstddef>

// Copies at most maxChars bytes of text into dest and terminates it (dest holds maxChars + 1
// bytes). A null text writes an empty one; a null dest writes nothing.
void copyHostText (char* dest, const char* text, size_t maxChars);
