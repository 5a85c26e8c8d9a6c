// A canary-guarded text buffer.
#include "tools/vst2host/HostTextBuffer.h"

namespace vst2host {

// Buffers start entirely filled with kCanary. For example, maxChars 8 gives size 9 and 73 bytes.
HostTextBuffer::HostTextBuffer (size_t maxChars) : size (maxChars + 1), bytes (maxChars + 1 + kGuardBytes, kCanary)
{
}

bool HostTextBuffer::guardIntact () const
{
	// Only the bytes after the promised size are checked.
	for (size_t i = size; i < bytes.size (); ++i)
		if (bytes[i] != kCanary)
			return false;
	return true;
}

bool HostTextBuffer::terminated () const
{
	// Any zero within the promised size counts as the terminator.
	for (size_t i = 0; i < size; ++i)
		if (bytes[i] == 0)
			return true;
	return false;
}

std::string HostTextBuffer::text () const
{
	std::string result;
	// This stops at the first zero or at the promised size, so unterminated text yields exactly
	// size characters.
	for (size_t i = 0; i < size && bytes[i] != 0; ++i)
		result += static_cast<char> (bytes[i]);
	return result;
}

} // namespace vst2host
