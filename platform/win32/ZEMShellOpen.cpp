// Shell open: ShellExecuteW on Windows; posix_spawnp of xdg-open with an argument vector here.
#include "platform/win32/ZEMShellOpen.h"

#include "platform/win32/ZEMTextConversion.h"

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"

#include <shellapi.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace ZEMPlatform {
namespace {

ShellOpenHook installedHook = nullptr;
void* installedContext = nullptr;

#ifndef _WIN32
// The opener runs detached from the caller's point of view; its exit is collected on a later
// call so that finished openers do not linger as zombies without ever blocking the GUI thread.
constexpr int kTrackedOpeners = 16;
pid_t runningOpeners[kTrackedOpeners] = {};

void collectFinishedOpeners() {
  for (pid_t& pid : runningOpeners) {
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0) pid = 0;
  }
}

void trackOpener(pid_t pid) {
  for (pid_t& slot : runningOpeners) {
    if (slot == 0) {
      slot = pid;
      return;
    }
  }
}

intptr_t spawnOpener(const char* target) {
  collectFinishedOpeners();
  char program[] = "xdg-open";
  char* argv[] = {program, const_cast<char*>(target), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return kShellOpenNotFound;
  trackOpener(pid);
  return kShellOpenStarted;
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
