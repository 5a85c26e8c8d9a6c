// The product parameter a host parameter id names.
#pragma once

// The index 0..44 whose parameterIdStrings entry equals the id byte for byte, or -1 (also for a
// null id). Reads no more of the id than an entry can hold, so an unterminated id is safe.
int FindParameterIndex (const char* id);
