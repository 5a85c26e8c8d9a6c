// The library's assertion hook: a failed condition is logged (file, line and the condition's
// text) and the caller goes on. Never used on the audio thread.
#pragma once

void AAX_AssertFailed (const char* inFile, int inLine, const char* inCondition);

#define AAX_ASSERT(condition)                                      \
	do                                                             \
	{                                                              \
		if (!(condition))                                          \
			AAX_AssertFailed (__FILE__, __LINE__, #condition);     \
	} while (0)
