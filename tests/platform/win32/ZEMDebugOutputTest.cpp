// Debug output reaches the debugger output (Windows) or the standard error stream, unchanged.
#include "platform/win32/ZEMDebugOutput.h"

#include <gtest/gtest.h>

#include "tests/platform/win32/DebugOutputCapture.h"

using namespace ZEMPlatform;

namespace {

TEST(DebugOutput, WritesEachTextAsItStandsAndNothingForNull) {
  DebugOutputCapture capture;
  writeDebugOutput("\nLooking for *.zem files in:\t");
  writeDebugOutput(nullptr);
  writeDebugOutput("C:\\Users\\ann\\Documents");
  EXPECT_EQ(capture.finish(), "\nLooking for *.zem files in:\tC:\\Users\\ann\\Documents");
}

}  // namespace
