// Debug output: OutputDebugStringW on Windows, the standard error stream elsewhere when asked for.
#include "platform/win32/ZEMDebugOutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"
#endif

namespace ZEMPlatform {
namespace {

// Always on Windows; elsewhere only while the environment variable ZEM_DEBUG is exactly "1".
bool isDebugOutputWanted() {
#ifdef _WIN32
  return true;
#else
  const char* setting = std::getenv("ZEM_DEBUG");
  return setting != nullptr && std::strcmp(setting, "1") == 0;
#endif
}

}  // namespace

void writeDebugOutput(const char* text) {
  if (text == nullptr || !isDebugOutputWanted()) return;
#ifdef _WIN32
  const WideText wide = toWide(text);
  if (wide.ok) OutputDebugStringW(wide.text);
#else
  std::fputs(text, stderr);
#endif
}

}  // namespace ZEMPlatform
