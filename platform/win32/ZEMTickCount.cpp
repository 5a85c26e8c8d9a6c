// The tick count: the system's monotonic clock, or a source injected by tests.
#include "platform/win32/ZEMTickCount.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

namespace ZEMPlatform {
namespace {

TickSource injectedSource = nullptr;

uint32_t systemTickCount() {
#ifdef _WIN32
  return static_cast<uint32_t>(GetTickCount());
#else
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);  // wraps like the Windows count
#endif
}

}  // namespace

uint32_t getTickCount() { return injectedSource != nullptr ? injectedSource() : systemTickCount(); }

void setTickCountSource(TickSource source) { injectedSource = source; }

}  // namespace ZEMPlatform
