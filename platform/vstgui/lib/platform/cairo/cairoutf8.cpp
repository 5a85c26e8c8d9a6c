// UTF-8 validation with a Latin-1 reading of stray bytes.
#include "vstgui/lib/platform/cairo/cairoutf8.h"

#include <cstring>

namespace VSTGUI {
namespace Cairo {
namespace {

// Encodes a code point in one to four bytes; 0xE9 becomes 0xC3 0xA9.
void appendUTF8 (std::string& out, uint32_t cp)
{
	if (cp < 0x80)
		out += char (cp);
	else if (cp < 0x800)
	{
		out += char (0xC0 | (cp >> 6));
		out += char (0x80 | (cp & 0x3F));
	}
	else if (cp < 0x10000)
	{
		out += char (0xE0 | (cp >> 12));
		out += char (0x80 | ((cp >> 6) & 0x3F));
		out += char (0x80 | (cp & 0x3F));
	}
	else
	{
		out += char (0xF0 | (cp >> 18));
		out += char (0x80 | ((cp >> 12) & 0x3F));
		out += char (0x80 | ((cp >> 6) & 0x3F));
		out += char (0x80 | (cp & 0x3F));
	}
}

// Length of the valid UTF-8 sequence at s (at most n bytes), or 0 when it is not one.
size_t validSequence (const unsigned char* s, size_t n)
{
	const unsigned char c = s[0];
	size_t len = 0;
	uint32_t cp = 0;
	if (c < 0x80)
		return 1;
	// 0xC0 and 0xC1 can only begin overlong two-byte forms and are left out here; lead bytes above
	// 0xF4 would exceed 0x10FFFF.
	if (c >= 0xC2 && c <= 0xDF)
	{
		len = 2;
		cp = c & 0x1F;
	}
	else if (c >= 0xE0 && c <= 0xEF)
	{
		len = 3;
		cp = c & 0x0F;
	}
	else if (c >= 0xF0 && c <= 0xF4)
	{
		len = 4;
		cp = c & 0x07;
	}
	else
		return 0;
	// A sequence cut off by the end of the text is invalid, so its lead byte is taken as Latin-1.
	if (n < len)
		return 0;
	for (size_t i = 1; i < len; ++i)
	{
		if ((s[i] & 0xC0) != 0x80)
			return 0;
		cp = (cp << 6) | (s[i] & 0x3F);
	}
	// Overlong forms are rejected: E0 80 80 decodes to 0, below 0x800.
	const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
	const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
	if (overlong || surrogate || cp > 0x10FFFF)
		return 0;
	return len;
}

} // namespace

std::string validUTF8 (UTF8StringPtr text)
{
	std::string out;
	if (!text)
		return out;
	const auto* s = reinterpret_cast<const unsigned char*> (text);
	size_t n = std::strlen (text);
	// Only a first guess: each stray byte grows into two, so the output can reach 2n bytes.
	out.reserve (n);
	while (n > 0)
	{
		const size_t len = validSequence (s, n);
		// One stray byte becomes its Latin-1 character and scanning resumes at the next byte, so
		// "caf\xE9" comes out as "caf\xC3\xA9".
		if (len == 0)
		{
			appendUTF8 (out, *s);
			++s;
			--n;
			continue;
		}
		out.append (reinterpret_cast<const char*> (s), len);
		s += len;
		n -= len;
	}
	return out;
}

} // namespace Cairo
} // namespace VSTGUI
