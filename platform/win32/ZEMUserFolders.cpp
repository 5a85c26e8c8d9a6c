// Profile and Documents folders from the environment.
#include "platform/win32/ZEMUserFolders.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win32/ZEMFileSystem.h"

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"
#endif

namespace ZEMPlatform {
namespace {

// An empty text counts as a failure. The length must be below capacity to leave room for the zero:
// capacity 5 takes "abcd" but not "abcde".
bool copyBounded(const char* text, char* out, size_t capacity) {
  const size_t length = std::strlen(text);
  if (length == 0 || length >= capacity) {
    out[0] = 0;
    return false;
  }
  std::memcpy(out, text, length + 1);
  return true;
}

}  // namespace

bool getUserProfileFolder(char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return false;
  out[0] = 0;
#ifdef _WIN32
  wchar_t wide[kMaxConvertedChars + 1];
  const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", wide, kMaxConvertedChars + 1);
  // Zero means the variable is unset or empty. A result above the buffer means it reported the
  // size it would need, so the value does not fit.
  if (length == 0 || length > kMaxConvertedChars) return false;
  char utf8[kMaxConvertedChars + 1];
  return fromWide(wide, utf8, sizeof utf8) && copyBounded(utf8, out, capacity);
#else
  const char* profile = std::getenv("USERPROFILE");
  // An empty USERPROFILE falls back to HOME. An empty HOME then fails in copyBounded.
  if (profile == nullptr || profile[0] == 0) profile = std::getenv("HOME");
  if (profile == nullptr) return false;
  return copyBounded(profile, out, capacity);
#endif
}

bool getDocumentsFolder(char* out, size_t capacity) {
  if (!getUserProfileFolder(out, capacity)) return false;
  const size_t length = std::strlen(out);
  const int written = std::snprintf(out + length, capacity - length, "%cDocuments", kPathSeparator);
  // snprintf returns the length it needed, so a result that reaches the remaining room means the
  // text was cut. With capacity 16 and the profile "/home/ab", 8 bytes remain but "/Documents"
  // needs 10 and a zero, so the call fails with an empty text.
  if (written < 0 || static_cast<size_t>(written) >= capacity - length) {
    out[0] = 0;
    return false;
  }
  return true;
}

}  // namespace ZEMPlatform
