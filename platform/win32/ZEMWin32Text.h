// Windows-only helpers: UTF-8 text to and from the UTF-16 (wchar_t) text of the Win32 calls,
// bounded like the portable conversions (kMaxConvertedChars code units and a terminating zero).
#pragma once
#ifdef _WIN32

#include <windows.h>

#include "platform/win32/ZEMTextConversion.h"

namespace ZEMPlatform {

struct WideText {
  wchar_t text[kMaxConvertedChars + 1];
  bool ok;
};

// ok is false for null or text that does not fit; the text is then empty.
inline WideText toWide(const char* utf8) {
  WideText w;
  w.text[0] = 0;
  w.ok = false;
  if (utf8 == nullptr) return w;
  const int written = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, w.text, static_cast<int>(kMaxConvertedChars + 1));
  if (written <= 0) {
    w.text[0] = 0;
    return w;
  }
  w.ok = true;
  return w;
}

// Converts back into out (capacity bytes); false when it does not fit.
inline bool fromWide(const wchar_t* wide, char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return false;
  out[0] = 0;
  const int limit = static_cast<int>(capacity < kMaxConvertedChars + 1 ? capacity : kMaxConvertedChars + 1);
  const int written = WideCharToMultiByte(CP_UTF8, 0, wide, -1, out, limit, nullptr, nullptr);
  if (written <= 0) {
    out[0] = 0;
    return false;
  }
  return true;
}

}  // namespace ZEMPlatform

#endif  // _WIN32
