// UTF-8 <-> UTF-16 conversion, bounded to kMaxConvertedChars code units of output.
#include "platform/win32/ZEMTextConversion.h"

#include <cstdint>

namespace ZEMPlatform {
namespace {

// U+FFFD, the replacement character that stands in for every malformed or unpaired sequence.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at in[*pos]; advances *pos past it (at least one byte).
char32_t decodeUtf8(const unsigned char* in, size_t* pos) {
  // The byte at *pos must not be the terminating zero; the caller's loop ensures this.
  const unsigned char lead = in[*pos];
  size_t length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    *pos += 1;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2; cp = lead & 0x1F; minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3; cp = lead & 0x0F; minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4; cp = lead & 0x07; minimum = 0x10000;
  } else {
    *pos += 1;
    return kReplacement;
  }
  for (size_t i = 1; i < length; ++i) {
    const unsigned char c = in[*pos + i];
    if ((c & 0xC0) != 0x80) {  // also stops at the terminating zero
      *pos += i;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  *pos += length;
  // This rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF, and UTF-16
  // surrogate values.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

size_t outputLimit(size_t capacity) {
  // Callers have already refused a capacity of 0, so this never wraps; one slot stays free for the
  // terminating zero.
  const size_t limit = capacity - 1;
  return limit < kMaxConvertedChars ? limit : kMaxConvertedChars;
}

}  // namespace

bool utf8ToUtf16(const char* in, char16_t* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return false;
  out[0] = 0;
  if (in == nullptr) return true;
  const size_t limit = outputLimit(capacity);
  const auto* bytes = reinterpret_cast<const unsigned char*>(in);
  size_t pos = 0;
  size_t used = 0;
  while (bytes[pos] != 0) {
    const char32_t cp = decodeUtf8(bytes, &pos);
    const size_t units = cp >= 0x10000 ? 2 : 1;
    // The check runs before anything is written, so a surrogate pair is never split at the cut.
    if (used + units > limit) {
      out[used] = 0;
      return false;
    }
    if (units == 2) {
      // For U+1F600, v = 0xF600, which gives 0xD83D and 0xDE00.
      const char32_t v = cp - 0x10000;
      out[used++] = static_cast<char16_t>(0xD800 + (v >> 10));
      out[used++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out[used++] = static_cast<char16_t>(cp);
    }
  }
  out[used] = 0;
  return true;
}

bool utf16ToUtf8(const char16_t* in, char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return false;
  out[0] = 0;
  if (in == nullptr) return true;
  const size_t limit = outputLimit(capacity);
  size_t pos = 0;
  size_t used = 0;
  while (in[pos] != 0) {
    char32_t cp = in[pos++];
    // A high surrogate pairs only with a low one right after it; at the end of the text, in[pos]
    // is the terminating zero, which fails the test.
    if (cp >= 0xD800 && cp <= 0xDBFF && in[pos] >= 0xDC00 && in[pos] <= 0xDFFF) {
      // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (in[pos++] - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    unsigned char encoded[4];
    size_t length = 0;
    if (cp < 0x80) {
      encoded[length++] = static_cast<unsigned char>(cp);
    } else if (cp < 0x800) {
      encoded[length++] = static_cast<unsigned char>(0xC0 | (cp >> 6));
      encoded[length++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      encoded[length++] = static_cast<unsigned char>(0xE0 | (cp >> 12));
      encoded[length++] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      encoded[length++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else {
      encoded[length++] = static_cast<unsigned char>(0xF0 | (cp >> 18));
      encoded[length++] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
      encoded[length++] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      encoded[length++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    }
    // The whole encoded character is checked before it is copied, so no partial UTF-8 sequence is
    // written.
    if (used + length > limit) {
      out[used] = 0;
      return false;
    }
    for (size_t i = 0; i < length; ++i) out[used++] = static_cast<char>(encoded[i]);
  }
  out[used] = 0;
  return true;
}

}  // namespace ZEMPlatform
