// The library's assertion hook.
#include "platform/aax/AAX_Assert.h"

#include <cstdio>

void AAX_AssertFailed (const char* inFile, int inLine, const char* inCondition)
{
	// A null file or condition prints as "?", and the caller then carries on.
	std::fprintf (stderr, "AAX assertion failed: %s:%d: %s\n", inFile ? inFile : "?", inLine,
	              inCondition ? inCondition : "?");
}
