// Global settings in the settings store, the load-time settings values and the zoom factor.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/WaitForExit.h"
#endif

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/DebugText.h"
#include "core/GlobalSettings.h"
#include "core/PresetState.h"
#include "core/SettingsStore.h"
#include "core/UrlOpener.h"
#include "core/ZoomFactor.h"
#include "platform/win32/ZEMRegistry.h"
#include "platform/win32/ZEMShellOpen.h"
#include "tests/core/PresetTestProfile.h"
#include "tests/platform/win32/DebugOutputCapture.h"

namespace {

// Every test gets a fresh temporary profile, so the settings store starts empty and nothing leaks
// between tests.
class SettingsTest : public ::testing::Test {
 protected:
  PresetTestProfile profile;

  // Writes raw bytes under the value name "ZEMvorna2: <index>", bypassing writeGlobalSetting so
  // that malformed sizes, types and values can be stored. The ASSERT returns only from this
  // helper.
  void storeRaw(int index, const void* data, uint32_t size, uint32_t type = ZEMPlatform::kRegistryBinary) {
    const std::string name = "ZEMvorna2: " + std::to_string(index);
    ASSERT_EQ(ZEMPlatform::registrySetValue(kSettingsKey, name.c_str(), type, data, size), 0);
  }
  // readGlobalSetting leaves value untouched when the setting is missing or rejected, so the
  // fallback comes back.
  double read(int index, double fallback) {
    double value = fallback;
    readGlobalSetting(index, &value);
    return value;
  }
};

TEST_F(SettingsTest, WrittenSettingReadsBackAsFloat) {
  ASSERT_EQ(writeGlobalSetting(73, 0.0), 0);
  ASSERT_EQ(writeGlobalSetting(75, 0.125), 0);
  EXPECT_EQ(read(73, 1.0), 0.0);
  EXPECT_EQ(read(75, 0.1), 0.125);
  EXPECT_EQ(read(74, 0.3), 0.3) << "a missing setting keeps the caller's default";
}

TEST_F(SettingsTest, OnlyA4ByteFloatWithin0To1CountsWhateverTheValueType) {
  const float outOfRange = 4.5f;
  const float negative = -0.5f;
  const float nan = std::nanf("");
  const double wide = 0.5;
  const float good = 0.25f;
  const uint16_t narrow = 0x3e80;  // the upper half of 0.25f
  constexpr uint32_t kNoType = 0;     // REG_NONE
  constexpr uint32_t kDwordType = 4;  // REG_DWORD
  storeRaw(10, &outOfRange, 4);
  storeRaw(11, &negative, 4);
  storeRaw(12, &nan, 4);
  storeRaw(13, &wide, 8);
  storeRaw(16, &narrow, 2);
  storeRaw(14, &good, 4, kNoType);
  storeRaw(15, &good, 4);
  storeRaw(17, &good, 4, kDwordType);
  // Rejected: a value outside 0..1, a negative value, NaN, an eight-byte double and a two-byte
  // value all leave the fallback.
  for (int index : {10, 11, 12, 13, 16}) EXPECT_EQ(read(index, 0.7), 0.7) << index;
  // Only the size counts: four bytes of a float within 0..1 are the setting, whatever type
  // the value was stored with.
  for (int index : {14, 15, 17}) EXPECT_EQ(read(index, 0.7), 0.25) << index;
}

TEST_F(SettingsTest, LoadTimeValuesFollowTheStoredSettings) {
  EXPECT_EQ(readHintsShownAtLoad(), 1);
  EXPECT_EQ(readZoomPercentAtLoad(), 100);
  // The stored float times 1000 gives the percent, kept in 70..400: 0.05 gives 50, raised to 70,
  // and 0.5 gives 500, lowered to 400; a stored 0 gives the default 100.
  const std::pair<float, int32_t> zoomCases[] = {{0.0f, 100}, {0.05f, 70},  {0.06f, 70},  {0.15f, 150},
                                                 {0.25f, 250}, {0.4f, 400}, {0.5f, 400}, {0.125f, 125}};
  for (const auto& [stored, percent] : zoomCases) {
    storeRaw(kGlobalSettingZoom, &stored, 4);
    EXPECT_EQ(readZoomPercentAtLoad(), percent) << stored;
  }
  // Among these cases only 1.0 shows the hints.
  const std::pair<float, int32_t> hintCases[] = {{0.0f, 0}, {0.5f, 0}, {1.0f, 1}};
  for (const auto& [stored, shown] : hintCases) {
    storeRaw(kGlobalSettingHintsShown, &stored, 4);
    EXPECT_EQ(readHintsShownAtLoad(), shown) << stored;
  }
}

TEST_F(SettingsTest, StoringAZoomFactorKeepsItInStateGlobalAndStore) {
  struct Case {
    double factor;
    int32_t percent;
  };
  // 0.5 is raised to 70 and 7.0 lowered to 400, while 0, NaN and a negative factor fall back to
  // 100. The store keeps percent × 0.001, so 125 is written as 0.125.
  const Case cases[] = {{0.0, 100}, {0.5, 70}, {7.0, 400}, {1.234, 123}, {1.25, 125}, {NAN, 100}, {-3.0, 100}};
  // States are freed with releasePresetState, not delete.
  PresetState* state = new PresetState(nullptr);
  for (const Case& c : cases) {
    storeZoomFactor(state, c.factor);
    EXPECT_EQ(state->zoomPercent, c.percent) << c.factor;
    EXPECT_EQ(globalZoomPercent, c.percent);
    EXPECT_FLOAT_EQ(static_cast<float>(read(kGlobalSettingZoom, -1.0)), c.percent * 0.001f);
  }
  releasePresetState(state);
  // Puts the process-wide zoom back to its default so later tests start from 100.
  globalZoomPercent = 100;
}

TEST_F(SettingsTest, StoredZoomFactorIsBroughtIntoRange) {
  PresetState* state = new PresetState(nullptr);
  // The percent is divided by 100 and kept within 0.7..4.0, except that 0, 1 and −20 give 1.0
  // while 50 gives 0.7.
  const std::pair<int32_t, double> cases[] = {{0, 1.0}, {1, 1.0}, {50, 0.7}, {250, 2.5}, {1000, 4.0}, {-20, 1.0}};
  for (const auto& [percent, factor] : cases) {
    state->zoomPercent = percent;
    EXPECT_DOUBLE_EQ(getStoredZoomFactor(state), factor) << percent;
  }
  releasePresetState(state);
}

#ifndef _WIN32  // the POSIX form's file store; the Windows registry serialises writers itself
// Each child rewrites its own setting 40 times while the other does the same; both values must
// survive, so one writer's rewrite must never drop the other's setting.
TEST_F(SettingsTest, TwoProcessesWritingDifferentSettingsAtOnceBothSurvive) {
  pid_t children[2];
  for (int p = 0; p < 2; ++p) {
    children[p] = fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) {
      int failures = 0;
      for (int i = 0; i < 40; ++i) failures += writeGlobalSetting(p == 0 ? 73 : 75, p == 0 ? 0.0 : 0.2) != 0;
      // The exit status carries the failure count (at most 40, within the 8-bit status); _exit
      // skips the atexit handlers and stdio flushing that the parent owns.
      _exit(failures);
    }
  }
  for (int p = 0; p < 2; ++p) {
    int status = 0;
    ASSERT_TRUE(zemtest::waitForExit(children[p], status)) << "writer process " << p << " did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(read(73, 1.0), 0.0);
  EXPECT_FLOAT_EQ(static_cast<float>(read(75, 0.1)), 0.2f);
}

// Runs only in a fresh copy of this test program (see below): checks the values the
// process-wide settings took while it loaded.
TEST(GlobalSettingsAtLoad, DISABLED_CheckedByAFreshProcess) {
  // The expectation has the form "<hints shown> <zoom percent>", as in "0 250".
  const char* expected = std::getenv("ZEM_EXPECTED_LOAD_SETTINGS");
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(std::to_string(globalHintsShown) + " " + std::to_string(globalZoomPercent), expected);
}

// Starts this test program again with the given expectation; true when the child agreed.
bool freshProcessSees(const char* expected) {
  // Set before fork so that the child, and the program execv starts, inherits it; the parent
  // removes it right after.
  setenv("ZEM_EXPECTED_LOAD_SETTINGS", expected, 1);
  const pid_t child = fork();
  if (child == 0) {
    // Linux's path to the running program, so the child starts a new copy of this test binary
    // filtered to the single disabled test.
    char self[] = "/proc/self/exe";
    char filter[] = "--gtest_filter=GlobalSettingsAtLoad.DISABLED_CheckedByAFreshProcess";
    char disabled[] = "--gtest_also_run_disabled_tests";
    char* argv[] = {self, filter, disabled, nullptr};
    if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
    if (FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
    execv(self, argv);
    // Reached only when execv fails; 127 makes the parent see a failure.
    _exit(127);
  }
  unsetenv("ZEM_EXPECTED_LOAD_SETTINGS");
  int status = 0;
  // A failed fork gives −1 and falls through to false.
  if (child > 0 && !zemtest::waitForExit(child, status)) {
    // Not an answer either way: the callers that expect a refusal must not take it for one.
    ADD_FAILURE() << "the fresh process that checks the settings at load did not end";
    return false;
  }
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SettingsTest, AFreshProcessReadsBothSettingsOnceAtLoad) {
  EXPECT_TRUE(freshProcessSees("1 100")) << "nothing stored";
  const float hidden = 0.0f;
  const float zoom = 0.25f;
  storeRaw(kGlobalSettingHintsShown, &hidden, 4);
  storeRaw(kGlobalSettingZoom, &zoom, 4);
  EXPECT_TRUE(freshProcessSees("0 250"));
  // A wrong expectation must fail, which proves the child compares rather than always passing.
  EXPECT_FALSE(freshProcessSees("1 100")) << "the child really checks";
}

#endif

struct OpenRecorder {
  std::vector<std::string> targets;
  // 42 is above 32, the threshold the test requires openUrl's result to exceed.
  static intptr_t record(void* context, const char* target) {
    static_cast<OpenRecorder*>(context)->targets.push_back(target);
    return 42;
  }
};

TEST(UrlOpener, OpensTheAddressOrTheMakersSite) {
  OpenRecorder recorder;
  ZEMPlatform::setShellOpenHook(&OpenRecorder::record, &recorder);
  // A null address opens kMakerWebSite instead.
  EXPECT_GT(openUrl(nullptr), 32);
  EXPECT_GT(openUrl("https://designer.example/"), 32);
  ZEMPlatform::setShellOpenHook(nullptr, nullptr);
  ASSERT_EQ(recorder.targets.size(), 2u);
  EXPECT_EQ(recorder.targets[0], kMakerWebSite);
  EXPECT_NE(recorder.targets[0].find(".example/"), std::string::npos);
  EXPECT_EQ(recorder.targets[1], "https://designer.example/");
}

TEST(DebugText, WritesLineBreakTextAndTab) {
  ScopedEnvironment debug("ZEM_DEBUG", "1");
  DebugOutputCapture capture;
  printDebugText("Looking");
  // Each report is written as a line break, the text and a tab.
  EXPECT_EQ(capture.finish(), "\nLooking\t");
}

#ifndef _WIN32
// A host's terminal shows the standard error stream; on Windows the debugger output, which no
// user sees, always gets the reports (the platform layer's tests cover that).
TEST(DebugText, AnInstanceWritesItsReportsOnlyWhenAskedFor) {
  // Each setting gets its own profile, so the library scan starts from an empty profile every
  // time.
  for (const char* setting : {static_cast<const char*>(nullptr), "1"}) {
    PresetTestProfile profile;
    ScopedEnvironment debug("ZEM_DEBUG", setting);
    DebugOutputCapture capture;
    releasePresetState(new PresetState(nullptr));  // the first state builds and scans the library
    const std::string written = capture.finish();
    if (setting == nullptr) {
      EXPECT_EQ(written, "");
      continue;
    }
    EXPECT_NE(written.find("Plugin's Main Preset Folder:"), std::string::npos);
    EXPECT_NE(written.find("Validation of preset names"), std::string::npos);
  }
}
#endif

}  // namespace
