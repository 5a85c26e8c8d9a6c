// Texts handed to a VST2 host.
#include "format/vst2/ZEMVST24HostText.h"

#include <cstring>

namespace {
bool isContinuationByte (char byte)
{
	return (static_cast<unsigned char> (byte) & 0xC0) == 0x80;
}
} // namespace

void copyHostText (char* dest, const char* text, size_t maxChars)
{
	if (!dest)
		return;
	if (!text)
	{
		dest[0] = 0;
		return;
	}
	size_t length = 0;
	while (length < maxChars && text[length] != 0)
		++length;
	// Cut inside a multi-byte character: drop that character whole.
	if (text[length] != 0)
		while (length > 0 && isContinuationByte (text[length]))
			--length;
	std::memcpy (dest, text, length);
	dest[length] = 0;
}
