// Debug text over the platform's debug output.
#include "core/DebugText.h"

#include "platform/win32/ZEMDebugOutput.h"

void printDebugText(const char* text) {
  ZEMPlatform::writeDebugOutput("\n");
  ZEMPlatform::writeDebugOutput(text);
  ZEMPlatform::writeDebugOutput("\t");
}
