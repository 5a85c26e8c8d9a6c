// The diagnostics switch: always on Windows, else ZEM_DEBUG=1.
#include "platform/process/ZEMDebugSwitch.h"

#include <cstdlib>
#include <cstring>

namespace ZEMPlatform {

bool isDebugOutputWanted() {
#ifdef _WIN32
  return true;
#else
  const char* setting = std::getenv("ZEM_DEBUG");
  return setting != nullptr && std::strcmp(setting, "1") == 0;
#endif
}

}  // namespace ZEMPlatform
