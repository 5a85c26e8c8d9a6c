// Shell open: ShellExecuteW on Windows; xdg-open started detached with an argument vector here.
#include "platform/win32/ZEMShellOpen.h"

#include "platform/win32/ZEMTextConversion.h"

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"

#include <shellapi.h>
#else
#include "platform/process/ZEMChildProcess.h"
#endif

namespace ZEMPlatform {
namespace {

ShellOpenHook installedHook = nullptr;
void* installedContext = nullptr;

#ifndef _WIN32
// Nobody waits for the opener, and it hands over to a browser or viewer that must outlive an
// editor that closes: it runs as nobody's child, so it never lingers as a zombie of the host.
intptr_t spawnOpener(const char* target) {
  const char* argv[] = {"xdg-open", target, nullptr};
  return ChildProcess::startDetached(argv) ? kShellOpenStarted : kShellOpenNotFound;
}
#endif

}  // namespace

intptr_t shellOpen(const char* target) {
  if (target == nullptr || target[0] == 0 || target[0] == '-') return kShellOpenNotFound;
  char16_t bounded[kMaxConvertedChars + 1];
  if (!utf8ToUtf16(target, bounded, kMaxConvertedChars + 1)) return kShellOpenNotFound;
  if (installedHook != nullptr) return installedHook(installedContext, target);
#ifdef _WIN32
  const WideText wide = toWide(target);
  if (!wide.ok) return kShellOpenNotFound;
  return reinterpret_cast<intptr_t>(ShellExecuteW(nullptr, L"open", wide.text, nullptr, nullptr, SW_SHOWNORMAL));
#else
  return spawnOpener(target);
#endif
}

void setShellOpenHook(ShellOpenHook hook, void* context) {
  installedHook = hook;
  installedContext = hook != nullptr ? context : nullptr;
}

}  // namespace ZEMPlatform
