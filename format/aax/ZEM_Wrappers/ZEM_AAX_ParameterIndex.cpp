// The product parameter a host parameter id names.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_ParameterIndex.h"

#include "core/ParameterTables.h"

#include <cstring>

int FindParameterIndex (const char* id)
{
	if (!id)
		return -1;
	// An entry is at most kParameterIdStringSize - 1 characters; a longer id matches none.
	size_t length = 0;
	while (length < static_cast<size_t> (kParameterIdStringSize) && id[length] != 0)
		++length;
	if (length == static_cast<size_t> (kParameterIdStringSize))
		return -1;
	for (int i = 0; i < kProductParameterCount; ++i)
		if (std::strcmp (parameterIdStrings[i], id) == 0)
			return i;
	return -1;
}
