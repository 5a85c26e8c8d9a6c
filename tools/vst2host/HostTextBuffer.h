// A text buffer as a strict host hands it to a string opcode: exactly the size the VST2
// convention promises (characters plus the terminator), with guard bytes of a known pattern
// behind it, so a plug-in that writes past the promised size is caught.
#pragma once

#include <string>
#include <vector>

namespace vst2host {

class HostTextBuffer
{
public:
	static constexpr unsigned char kCanary = 0xA5;
	static constexpr size_t kGuardBytes = 64;

	// maxChars: the characters the convention allows, without the terminator.
	explicit HostTextBuffer (size_t maxChars);

	char* data () { return reinterpret_cast<char*> (bytes.data ()); }
	// The guard bytes are untouched.
	bool guardIntact () const;
	// A terminator within the promised size.
	bool terminated () const;
	// The text up to its terminator (at most the promised size).
	std::string text () const;
	size_t capacity () const { return size; }

private:
	size_t size;
	std::vector<unsigned char> bytes;
};

} // namespace vst2host
