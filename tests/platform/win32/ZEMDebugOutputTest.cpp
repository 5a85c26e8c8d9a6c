// Debug output reaches the debugger output (Windows) unchanged; elsewhere it reaches the standard
// error stream, unchanged, only when ZEM_DEBUG is 1, so a host's terminal stays quiet.
#include "platform/win32/ZEMDebugOutput.h"

#include <gtest/gtest.h>

#include "tests/platform/win32/DebugOutputCapture.h"
#include "tests/platform/win32/TemporaryFolder.h"

using namespace ZEMPlatform;

namespace {

TEST(DebugOutput, WritesEachTextAsItStandsAndNothingForNull) {
  ScopedEnvironment debug("ZEM_DEBUG", "1");
  DebugOutputCapture capture;
  writeDebugOutput("\nLooking for *.zem files in:\t");
  writeDebugOutput(nullptr);
  writeDebugOutput("C:\\Users\\ann\\Documents");
  EXPECT_EQ(capture.finish(), "\nLooking for *.zem files in:\tC:\\Users\\ann\\Documents");
}

TEST(DebugOutput, ReachesTheStandardErrorStreamOnlyWhenAskedFor) {
  for (const char* setting : {static_cast<const char*>(nullptr), "", "0", "yes", "11", " 1"}) {
    ScopedEnvironment debug("ZEM_DEBUG", setting);
    DebugOutputCapture capture;
    writeDebugOutput("\nPlugin's Main Preset Folder:\t");
#ifdef _WIN32
    // The debugger output is seen by no user; it always gets the text.
    EXPECT_EQ(capture.finish(), "\nPlugin's Main Preset Folder:\t") << (setting ? setting : "unset");
#else
    EXPECT_EQ(capture.finish(), "") << (setting ? setting : "unset");
#endif
  }
}

}  // namespace
