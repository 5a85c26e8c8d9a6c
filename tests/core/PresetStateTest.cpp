// The preset state: construction, applying presets, selecting, the undo ring with its 50 ms
// merge rule, A/B copy and release.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/FactoryPrograms.h"
#include "core/GlobalSettings.h"
#include "core/PresetImageWriter.h"
#include "core/PresetLibraryData.h"
#include "core/PresetSelection.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/SettingsStore.h"
#include "core/UserPresetScan.h"
#include "tests/core/PresetTestProfile.h"

namespace {

// Each test gets a new PresetState whose master points back at it. That link lets
// master.setParameter carry edits into the state. TearDown releases the state unless the test
// already released it and set the pointer to null.
class PresetStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = new PresetState(&master);
    master.state = state;
  }
  void TearDown() override {
    if (state != nullptr) releasePresetState(state);
  }
  // A user edit as the adapter reports it, dt milliseconds after the previous one.
  void edit(int index, double value, uint32_t dt = 0) {
    // The test clock moves dt milliseconds before the edit. The gap decides whether the edit joins
    // the previous undo step under the 50 ms rule.
    PresetTestProfile::advance(dt);
    master.setParameter(index, value);
  }
  // Masking keeps the count right across the ring's wrap: with a mask of 31, oldest 30 and current
  // 3 give (3 - 30) & 31 = 5.
  int undoableSteps() const { return (state->current - state->oldest) & kUndoRingMask; }
  int redoableSteps() const { return (state->newest - state->current) & kUndoRingMask; }
  // This reads the record of whichever setup, A or B, is active.
  float value(int index) const { return state->activeCurrent->values[index]; }

  PresetTestProfile profile;
  RecordingMasterController master;
  PresetState* state = nullptr;
};

TEST_F(PresetStateTest, StartsOnFactoryProgramZeroInBothSetups) {
  double defaults[8];
  getFactoryProgram(0, defaults, nullptr, nullptr);
  EXPECT_STREQ(state->setupA.current.name, "Default");
  for (int p = 0; p < 8; ++p) EXPECT_EQ(state->setupA.current.values[p], static_cast<float>(defaults[p]));
  // Setup B starts byte for byte equal to setup A.
  EXPECT_EQ(std::memcmp(&state->setupB, &state->setupA, sizeof(PresetSetup)), 0);
  EXPECT_TRUE(isSetupAActive(state));
  EXPECT_STREQ(state->factoryRecords[8].name, "Init");
  EXPECT_STREQ(state->factoryRecords[7].name, "Nonlinear Scope 100%");
  // The state image records start as a copy of the factory records.
  EXPECT_EQ(std::memcmp(state->stateImageRecords, state->factoryRecords, sizeof state->factoryRecords), 0);
  EXPECT_EQ(state->zoomPercent, globalZoomPercent);
  EXPECT_EQ(undoableSteps(), 0);
  EXPECT_EQ(presetStateCount, 1);
}

TEST(PresetRecordName, KeepsAtMost23CharactersAndZeroFillsTheField) {
  PresetRecord record;
  // Filling with 0x7F makes any byte the name copy leaves unwritten show up in the zero-fill
  // check.
  std::memset(&record, 0x7F, sizeof record);
  setPresetName(&record, "A factory name of thirty chars");
  EXPECT_STREQ(record.name, "A factory name of thirt");
  setPresetName(&record, "Lows");
  EXPECT_STREQ(record.name, "Lows");
  for (size_t i = 4; i < sizeof record.name; ++i) EXPECT_EQ(record.name[i], 0) << i;
}

TEST(PresetRecordName, ACutNeverSplitsAMultiByteCharacter) {
  const auto repeat = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  };
  const std::string e = "\xC3\xA9";             // é, two bytes
  const std::string euro = "\xE2\x82\xAC";      // €, three bytes
  const std::string smile = "\xF0\x9F\x98\x80";  // 😀, four bytes
  // The field keeps 23 bytes plus a terminator. A cut falls before any multi-byte character that
  // would run past byte 23.
  const std::string a20(20, 'a');
  const struct {
    std::string text;
    std::string kept;
  } cases[] = {
      {repeat(e, 31), repeat(e, 11)},                         // 62 bytes: the twelfth é would split
      {"a" + repeat(e, 11), "a" + repeat(e, 11)},             // 23 bytes: the last é ends the field
      {a20 + euro, a20 + euro},                               // 23 bytes
      {a20 + "a" + euro, a20 + "a"},                          // the € would end at byte 24
      {a20 + smile, a20},                                     // the 😀 would end at byte 24
      {std::string(22, 'a') + e + "b", std::string(22, 'a')},  // the é would end at byte 24
      {"Lows" + e, "Lows" + e},                               // no cut at all
  };
  for (const auto& c : cases) {
    PresetRecord record;
    setPresetName(&record, c.text.c_str());
    EXPECT_EQ(std::string(record.name), c.kept) << c.text;
  }
}

TEST_F(PresetStateTest, ApplyPushesBeginValuesAndEndWithoutAnUndoStep) {
  PresetRecord record = state->factoryRecords[5];
  applyPresetRecord(state, &record);
  // Ten pushes: the begin mark 86 with 1.0, the eight values in order, and the end mark 87 with
  // 1.0.
  ASSERT_EQ(master.pushes.size(), 10u);
  EXPECT_EQ(master.pushes.front(), std::make_pair(86, 1.0));
  for (int p = 0; p < 8; ++p) {
    EXPECT_EQ(master.pushes[static_cast<size_t>(p) + 1].first, p);
    EXPECT_EQ(master.pushes[static_cast<size_t>(p) + 1].second, static_cast<double>(record.values[p]));
  }
  EXPECT_EQ(master.pushes.back(), std::make_pair(87, 1.0));
  // Applying a preset records no undo step, and the applying flag is cleared afterwards.
  EXPECT_EQ(undoableSteps(), 0);
  EXPECT_EQ(state->applying, 0);
}

TEST_F(PresetStateTest, ChangesWithin50MillisecondsMergeIntoOneStep) {
  edit(2, 0.50, 1000);
  // The first edit equals the loaded 0.5 and makes no step. The 100 moves, 20 ms apart, form one
  // step ending at 0.9.
  for (int i = 1; i <= 100; ++i) edit(2, 0.5 + 0.004 * i, 20);  // a two-second drag
  EXPECT_EQ(undoableSteps(), 1);
  edit(1, 0.9, 20);  // another parameter, still within 50 ms: the same step
  EXPECT_EQ(undoableSteps(), 1);
  edit(2, 0.2, 100);  // a second drag 100 ms later
  EXPECT_EQ(undoableSteps(), 2);

  undoChange(state);
  // The first undo drops only the 0.2 step, returning to the 0.9 the drag ended at.
  EXPECT_FLOAT_EQ(value(2), 0.9f);
  undoChange(state);
  EXPECT_FLOAT_EQ(value(2), 0.5f);
  // The second undo returns parameter 2 to 0.5 and parameter 1 to its loaded 0.0, because the drag
  // and the parameter-1 edit share one step.
  EXPECT_FLOAT_EQ(value(1), 0.0f);
  redoChange(state);
  EXPECT_FLOAT_EQ(value(2), 0.9f);
  EXPECT_FLOAT_EQ(value(1), 0.9f);
}

TEST_F(PresetStateTest, ChangesMergeUpTo50MillisecondsApartAlsoAcrossTheTickCountWrap) {
  struct Case {
    uint32_t firstAt;
    uint32_t gap;
    int newSteps;
  };
  const Case cases[] = {
      {200000, 50, 1}, {200000, 51, 2}, {0xFFFFFFF0u, 50, 1}, {0xFFFFFFF0u, 51, 2}, {0xFFFFFFFFu, 1, 1},
  };
  double v = 0.1;
  for (const Case& c : cases) {
    const int before = undoableSteps();
    // The clock is set 1000 ms early so the first edit lands exactly at firstAt and, after the
    // long gap, opens a new step.
    PresetTestProfile::setTime(c.firstAt - 1000);
    edit(1, v += 0.05, 1000);
    edit(1, v += 0.05, c.gap);
    EXPECT_EQ(undoableSteps() - before, c.newSteps) << c.firstAt << " + " << c.gap;
  }
}

TEST_F(PresetStateTest, ATinyChangeMakesNoStepButUpdatesTheRecordAndModifiedFlag) {
  // A change of 0.00004 is too small for a step, but the record still takes the value and the
  // state is marked modified.
  edit(2, 0.5 + 0.00004, 1000);
  EXPECT_EQ(undoableSteps(), 0);
  EXPECT_FLOAT_EQ(value(2), 0.50004f);
  EXPECT_EQ(*state->activeModified, 1);
  edit(2, 0.5, 1000);
  // The modified flag compares with the loaded record and clears once the value returns to it.
  EXPECT_EQ(*state->activeModified, 0) << "back at the loaded value";
  edit(3, 1.0, 1000);
  EXPECT_EQ(*state->activeModified, 1);
}

TEST_F(PresetStateTest, NonFiniteAndOutOfRangeChangesNeverEnterTheRing) {
  // NaN and infinities are dropped, as are indices -1 and 9, whether they come through the master
  // or through recordParameterChange directly.
  for (double bad : {NAN, INFINITY, -INFINITY}) edit(2, bad, 1000);
  edit(-1, 0.3, 1000);
  edit(9, 0.3, 1000);
  recordParameterChange(state, 9, 0.3);
  recordParameterChange(state, -5, 0.3);
  EXPECT_EQ(undoableSteps(), 0);
  EXPECT_FLOAT_EQ(value(2), 0.5f);
  // A value above the range is clamped to 1.0 rather than dropped.
  edit(2, 7.0, 1000);  // clamped
  EXPECT_FLOAT_EQ(value(2), 1.0f);
  for (int i = 0; i < kUndoRingSize; ++i) {
    for (float v : state->undoRing[i].after.values) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST_F(PresetStateTest, UndoRingHolds31StepsAcrossItsWrap) {
  // The 40 edits, 100 ms apart, each make their own step.
  for (int i = 1; i <= 40; ++i) edit(1, 0.02 * i, 100);
  int undone = 0;
  while (state->current != state->oldest) {
    undoChange(state);
    ++undone;
  }
  // Only 31 steps are kept, steps 10 to 40. Undoing them all leaves 0.02 * 9, the value before
  // step 10.
  EXPECT_EQ(undone, 31);
  EXPECT_FLOAT_EQ(value(1), 0.02f * 9);  // the values before step 10, the oldest kept
  undoChange(state);
  EXPECT_FLOAT_EQ(value(1), 0.02f * 9) << "nothing more to undo";
  for (int i = 0; i < 31; ++i) redoChange(state);
  // Redoing all 31 steps returns to 0.02 * 40 = 0.8.
  EXPECT_FLOAT_EQ(value(1), 0.8f);
  EXPECT_EQ(redoableSteps(), 0);
  redoChange(state);
  EXPECT_FLOAT_EQ(value(1), 0.8f);
}

TEST_F(PresetStateTest, PickingAPresetAfterUndoDropsRedoAndUndoReturnsToTheOldPreset) {
  edit(1, 0.1, 1000);
  edit(1, 0.2, 1000);
  edit(1, 0.3, 1000);
  undoChange(state);
  undoChange(state);
  EXPECT_FLOAT_EQ(value(1), 0.1f);
  // Picking a preset while steps can be redone drops them and records the pick as a new step.
  selectPresetEntry(state, 6);
  EXPECT_STREQ(state->activeCurrent->name, "Nonlinear Scope 50%");
  EXPECT_EQ(redoableSteps(), 0);
  undoChange(state);
  EXPECT_EQ(state->entry, 0);
  // The pick's step keeps the record as it stood after the two undos, so undoing it returns both
  // entry 0 and value 0.1.
  EXPECT_FLOAT_EQ(value(1), 0.1f) << "the record before the pick";
  undoChange(state);
  EXPECT_FLOAT_EQ(value(1), 0.0f);
  EXPECT_EQ(undoableSteps(), 0);
}

TEST_F(PresetStateTest, PresetLoadsUndoAndRedoPushValuesWithoutRecordingSteps) {
  selectPresetEntry(state, 3);
  EXPECT_EQ(undoableSteps(), 1);
  // Picking the preset already selected records nothing.
  selectPresetEntry(state, 3);
  EXPECT_EQ(undoableSteps(), 1) << "the preset already selected leaves no step";
  const size_t before = master.pushes.size();
  undoChange(state);
  redoChange(state);
  // Undo and redo push values to the plug-in but add no step; the count stays 1.
  EXPECT_GT(master.pushes.size(), before);
  EXPECT_EQ(undoableSteps(), 1);
  EXPECT_STREQ(state->activeCurrent->name, "Mids");
  EXPECT_EQ(*state->activeModified, 0);
}

// What the plug-in receives for one undo or redo: the begin mark, each of the eight values once
// (those of the record the step returns to) and the end mark, whatever kind of step it replays.
TEST_F(PresetStateTest, UndoAndRedoSendEachValueOnceWithTheValuesTheyReturnTo) {
  const PresetRecord loaded = *state->activeCurrent;
  edit(1, 0.3, 1000);  // a knob step
  const PresetRecord edited = *state->activeCurrent;
  selectPresetEntry(state, 3);  // a pick with the previous/next arrows
  const PresetRecord mids = *state->activeCurrent;
  PresetRecord pasted = mids;  // a paste: values of no preset of the library, entry -1
  pasted.values[5] = 0.125f;
  *state->activeCurrent = pasted;
  *state->activeReference = pasted;
  // Entry -1 marks values that belong to no preset of the library.
  state->entry = -1;
  // Applying pushes values without a step, so the paste itself adds none. The three steps are the
  // knob move, the Mids pick and the pick after the paste.
  applyPresetRecord(state, state->activeCurrent);
  selectPresetEntry(state, 4);  // a pick after the paste
  const PresetRecord high = *state->activeCurrent;
  ASSERT_STREQ(mids.name, "Mids");
  ASSERT_STREQ(high.name, "High");
  ASSERT_EQ(undoableSteps(), 3);

  const struct {
    const char* what;
    bool redoIt;
    const PresetRecord& returnsTo;
  } steps[] = {
      {"undo the pick after the paste", false, pasted}, {"undo the pick of Mids", false, edited},
      {"undo the knob step", false, loaded},            {"redo the knob step", true, edited},
      {"redo the pick of Mids", true, mids},            {"redo the pick after the paste", true, high},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    master.pushes.clear();
    step.redoIt ? redoChange(state) : undoChange(state);
    // Each replay sends the begin mark, every parameter once with the target record's value, then
    // the end mark.
    std::vector<std::pair<int, double>> expected{{86, 1.0}};
    for (int p = 0; p < kPresetParameterCount; ++p) expected.emplace_back(p, step.returnsTo.values[p]);
    expected.emplace_back(87, 1.0);
    EXPECT_EQ(master.pushes, expected);
    EXPECT_EQ(std::memcmp(state->activeCurrent->values, step.returnsTo.values, sizeof step.returnsTo.values), 0);
  }
}

TEST_F(PresetStateTest, UndoingBackIntoMyPresetsRescansTheFolder) {
  // The file is written as factory program 3, but it is listed under its file name, "a".
  const auto savePreset = [this](const char* name) {
    uint8_t* image = nullptr;
    const int size = writePresetImage(state, &state->factoryRecords[3], &image);
    writeFile(profile.userPresetFolderPath() + "/" + name, std::vector<uint8_t>(image, image + size));
    freePresetImage(image);
  };
  savePreset("a.zem");
  scanUserPresetFolder();
  state->group = kPresetGroupUser;
  selectPresetEntry(state, 0);
  ASSERT_STREQ(state->activeCurrent->name, "a");
  // beginPresetUndoStep and endPresetUndoStep bracket a change made directly on the state, turning
  // it into one undo step.
  beginPresetUndoStep(state);  // the browser's pick of a factory preset
  state->group = kPresetGroupApplication;
  state->entry = 5;
  getPresetRecord(state->group, state->category, state->entry, state->activeCurrent);
  endPresetUndoStep(state);
  savePreset("b.zem");
  // b.zem was written after the scan, so the tree still lists one file until something rescans.
  ASSERT_EQ(userPresetTree->categories[0]->entryCount, 1);

  undoChange(state);
  EXPECT_EQ(state->group, kPresetGroupUser);
  EXPECT_EQ(userPresetTree->categories[0]->entryCount, 2) << "the folder was scanned again";
  EXPECT_STREQ(state->activeCurrent->name, "a");
}

TEST_F(PresetStateTest, NextStaysOnTheLastEntryAndFailsOnAnEmptyCategory) {
  selectPresetEntry(state, 7);
  // "Next" on the last entry, 7, stays there.
  selectNextPreset(state);
  EXPECT_EQ(state->entry, 7);
  EXPECT_STREQ(state->activeCurrent->name, "Nonlinear Scope 100%");
  state->group = kPresetGroupUser;  // My presets of a fresh profile: "All" is empty
  state->category = 0;
  const PresetRecord before = *state->activeCurrent;
  selectNextPreset(state);
  // An empty category sets entry -1 and an error name, but keeps the values that were loaded
  // before.
  EXPECT_EQ(state->entry, -1);
  EXPECT_STREQ(state->activeCurrent->name, "error loading preset");
  EXPECT_EQ(std::memcmp(state->activeCurrent->values, before.values, sizeof before.values), 0);
}

TEST_F(PresetStateTest, CopyingTheActiveSetupCopiesItIntoTheOther) {
  // Setup B is made active, so the edit goes to B and the copy carries it into A.
  activatePresetSetup(state, false);
  edit(4, 1.0, 1000);
  copyActiveSetup(state, isSetupAActive(state));
  EXPECT_EQ(std::memcmp(&state->setupA, &state->setupB, sizeof(PresetSetup)), 0);
  EXPECT_EQ(state->setupA.current.values[4], 1.0f);
  EXPECT_EQ(state->setupA.modified, 1);
}

TEST_F(PresetStateTest, ReleaseWritesTheGlobalSettingsAndTheLastOneFreesTheLibrary) {
  // A second state, created without a master, raises the count to 2. Releasing it writes the
  // global settings but keeps the library.
  PresetState* second = new PresetState(nullptr);
  EXPECT_EQ(presetStateCount, 2);
  const int32_t hints = globalHintsShown;
  const int32_t zoom = globalZoomPercent;
  globalHintsShown = 0;
  globalZoomPercent = 250;
  releasePresetState(second);
  EXPECT_TRUE(presetTreesBuilt);
  double stored = -1;
  readGlobalSetting(kGlobalSettingHintsShown, &stored);
  EXPECT_EQ(stored, 0.0);
  readGlobalSetting(kGlobalSettingZoom, &stored);
  // A zoom of 250 reads back from the store as 0.25.
  EXPECT_FLOAT_EQ(static_cast<float>(stored), 0.25f);
  releasePresetState(state);
  state = nullptr;
  // Releasing the last state frees the trees and clears the tree pointer.
  EXPECT_FALSE(presetTreesBuilt);
  EXPECT_EQ(presetStateCount, 0);
  EXPECT_EQ(userPresetTree, nullptr);
  // The globals are restored so later tests start from the values they found.
  globalHintsShown = hints;
  globalZoomPercent = zoom;
}

}  // namespace
