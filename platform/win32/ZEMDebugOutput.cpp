// Debug output: OutputDebugStringW on Windows, the standard error stream elsewhere when asked for.
#include "platform/win32/ZEMDebugOutput.h"

#include <cstdio>

#include "platform/process/ZEMDebugSwitch.h"

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"
#endif

namespace ZEMPlatform {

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
