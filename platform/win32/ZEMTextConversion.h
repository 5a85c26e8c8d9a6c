// UTF-8 <-> UTF-16 conversion for the system calls that take UTF-16 text. Both directions are
// bounded: at most kMaxConvertedChars code units are written, followed by a terminating zero.
#pragma once

#include <cstddef>

namespace ZEMPlatform {

constexpr size_t kMaxConvertedChars = 512;

// Converts UTF-8 text to UTF-16. Writes at most min(capacity - 1, kMaxConvertedChars) code units
// and a terminating zero. Malformed sequences become U+FFFD. Returns false (with the output cut at
// a character boundary) when the text does not fit, or when out is null or capacity is 0.
bool utf8ToUtf16(const char* in, char16_t* out, size_t capacity);

// Converts UTF-16 text to UTF-8 with the same bounds (kMaxConvertedChars bytes of output at most).
// Unpaired surrogates become U+FFFD. Returns false when the text does not fit.
bool utf16ToUtf8(const char16_t* in, char* out, size_t capacity);

}  // namespace ZEMPlatform
