// Running out of memory while the preset side is built or saved: whatever allocation fails, the
// library, the count of living states and the controller's chunk stay whole, so the next
// instance works and nothing is freed twice (the sanitizer build watches the frees).
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "core/PresetImageWriter.h"
#include "core/PresetLibrary.h"
#include "core/PresetLibraryData.h"
#include "core/PresetSelection.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/UserPresetScan.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "tests/core/PresetTestProfile.h"
#include "tests/support/ReplacedAllocator.h"

using ReplacedAllocator::allocationsBeforeFailure;

namespace {

// Enough failure points to reach past the last allocation of a first construction.
constexpr long kFailurePoints = 400;

// Writes factory program 3 as a preset file under the user preset folder.
void savePreset(const PresetTestProfile& profile, PresetState* state, const std::string& relativePath) {
  uint8_t* image = nullptr;
  const int size = writePresetImage(state, &state->factoryRecords[3], &image);
  writeFile(profile.userPresetFolderPath() + "/" + relativePath, std::vector<uint8_t>(image, image + size));
  freePresetImage(image);
}

// What the My presets tree lists: every category of the count with its entries and their
// folder positions, and the name kept in the last slot.
std::string listing() {
  std::string text = std::to_string(userPresetTree->categoryCount) + ":";
  for (int c = 0; c < userPresetTree->categoryCount; ++c) {
    const PresetCategory* category = userPresetTree->categories[c];
    text += std::string(" [") + category->name;
    for (int e = 0; e < category->entryCount; ++e) {
      text += std::string(" ") + category->entries[e]->fileName + "@" + std::to_string(category->entries[e]->folderIndex);
    }
    text += "]";
  }
  const PresetCategory* last = userPresetTree->categories[kPresetTreeCategorySlots - 1];
  return text + " last: " + (last != nullptr ? last->name : "none");
}

// Every listed entry loads.
void expectEveryEntryLoads() {
  for (int c = 0; c < userPresetTree->categoryCount; ++c) {
    for (int e = 0; e < userPresetTree->categories[c]->entryCount; ++e) {
      double values[8];
      EXPECT_TRUE(loadPresetEntry(kPresetGroupUser, c, e, values)) << "category " << c << " entry " << e;
    }
  }
}

TEST(PresetOutOfMemory, AFailedFirstStateLeavesTheLibraryUsableForTheNext) {
  PresetTestProfile profile;
  for (long failAt = 0; failAt < kFailurePoints; ++failAt) {
    RecordingMasterController master;
    allocationsBeforeFailure = failAt;
    PresetState* state = nullptr;
    try {
      state = new PresetState(&master);
    } catch (const std::bad_alloc&) {
      state = nullptr;
    }
    allocationsBeforeFailure = -1;
    if (state == nullptr) {
      EXPECT_EQ(presetStateCount, 0) << "failing allocation " << failAt;
    }
    // Whatever happened, a following instance is built and released normally.
    PresetState* next = new PresetState(&master);
    EXPECT_EQ(presetStateCount, state != nullptr ? 2 : 1) << "failing allocation " << failAt;
    EXPECT_TRUE(presetTreesBuilt);
    releasePresetState(next);
    if (state != nullptr) releasePresetState(state);
    EXPECT_EQ(presetStateCount, 0);
  }
}

TEST(PresetOutOfMemory, AFailedRescanLeavesTheLibraryAsItWas) {
  PresetTestProfile profile;
  RecordingMasterController master;
  PresetState* state = new PresetState(&master);
  savePreset(profile, state, "Sub/a.zem");
  savePreset(profile, state, "b.zem");
  scanUserPresetFolder();
  const std::string before = listing();
  ASSERT_EQ(before, "2: [All a@1 b@0] [Sub a@1] last: #MAIN FOLDER");
  // New files and a new folder: the next rescan needs new categories and entries.
  savePreset(profile, state, "New/c.zem");
  savePreset(profile, state, "d.zem");

  long failAt = 0;
  for (; failAt < kFailurePoints; ++failAt) {
    allocationsBeforeFailure = failAt;
    bool failed = false;
    try {
      scanUserPresetFolder();
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    allocationsBeforeFailure = -1;
    if (!failed) break;
    ASSERT_EQ(listing(), before) << "failing allocation " << failAt;
    expectEveryEntryLoads();
  }
  EXPECT_GT(failAt, 4) << "the rescan allocates";
  EXPECT_EQ(listing(), "3: [All a@2 b@0 c@1 d@0] [New c@1] [Sub a@2] last: #MAIN FOLDER");
  expectEveryEntryLoads();
  releasePresetState(state);  // frees every entry exactly once (the sanitizer build watches)
  EXPECT_EQ(userPresetTree, nullptr);
}

TEST(PresetOutOfMemory, ReleasingAfterAFailedRescanFreesEachEntryOnce) {
  // The reviewed crash: one good rescan, one that fails at its first or fifth allocation, then
  // the last state released, with nothing in between to set the tree right.
  for (long failAt : {0L, 4L}) {
    PresetTestProfile profile;
    RecordingMasterController master;
    PresetState* state = new PresetState(&master);
    savePreset(profile, state, "Sub/a.zem");
    savePreset(profile, state, "b.zem");
    scanUserPresetFolder();
    const std::string before = listing();
    allocationsBeforeFailure = failAt;
    EXPECT_THROW(scanUserPresetFolder(), std::bad_alloc) << "failing allocation " << failAt;
    allocationsBeforeFailure = -1;
    EXPECT_EQ(listing(), before) << "failing allocation " << failAt;
    releasePresetState(state);
    EXPECT_EQ(presetStateCount, 0);
  }
}

TEST(PresetOutOfMemory, AFailedRescanInsideUndoOrRedoLeavesUndoWorking) {
  for (const bool redo : {false, true}) {
    long failures = 0;
    for (long failAt = 0; failAt < kFailurePoints; ++failAt) {
      PresetTestProfile profile;
      RecordingMasterController master;
      PresetState* state = new PresetState(&master);
      master.state = state;
      savePreset(profile, state, "a.zem");
      scanUserPresetFolder();
      // One preset change between factory program 5 and "a" of My presets, made as the
      // browser makes it; the undo (or the redo after an undo) returns to My presets.
      const auto pick = [state](int group, int entry) {
        beginPresetUndoStep(state);
        state->group = group;
        state->category = 0;
        state->entry = entry;
        getPresetRecord(state->group, state->category, state->entry, state->activeCurrent);
        endPresetUndoStep(state);
      };
      if (redo) {
        pick(kPresetGroupApplication, 5);
        pick(kPresetGroupUser, 0);
        undoChange(state);
      } else {
        pick(kPresetGroupUser, 0);
        pick(kPresetGroupApplication, 5);
      }
      ASSERT_EQ(state->group, kPresetGroupApplication);
      savePreset(profile, state, "b.zem");
      const int32_t current = state->current;
      const int32_t group = state->group;

      allocationsBeforeFailure = failAt;
      bool failed = false;
      try {
        redo ? redoChange(state) : undoChange(state);
      } catch (const std::bad_alloc&) {
        failed = true;
      }
      allocationsBeforeFailure = -1;
      const bool done = !failed;
      if (failed) {
        ++failures;
        SCOPED_TRACE(testing::Message() << (redo ? "redo" : "undo") << ", failing allocation " << failAt);
        EXPECT_EQ(state->undoRunning, 0);
        EXPECT_EQ(state->applying, 0);
        EXPECT_EQ(state->current, current);
        EXPECT_EQ(state->group, group);
        // The instance still records edits as undo steps, and the undo or redo works on retry.
        redo ? redoChange(state) : undoChange(state);
        EXPECT_EQ(state->group, kPresetGroupUser);
        EXPECT_EQ(userPresetTree->categories[0]->entryCount, 2) << "the folder was scanned again";
        const int32_t undone = state->current;
        PresetTestProfile::advance(1000);
        master.setParameter(2, 0.125);
        EXPECT_EQ(state->current, (undone + 1) & kUndoRingMask) << "an edit is an undo step again";
        EXPECT_EQ(state->undoRing[state->current].after.values[2], 0.125f);
      }
      releasePresetState(state);
      if (done) break;
    }
    EXPECT_GT(failures, 4) << (redo ? "redo" : "undo") << " rescans and loads";
  }
}

TEST(PresetOutOfMemory, AFailedStateSaveKeepsTheLastChunk) {
  PresetTestProfile profile;
  RecordingMasterController master;
  master.state = new PresetState(&master);
  auto* controller = new ZEMAlgorithmsTesterController(&master);
  master.product = controller;

  void* first = nullptr;
  const int firstSize = controller->getStateChunk(&first);
  ASSERT_GT(firstSize, 0);
  const std::vector<uint8_t> saved(static_cast<uint8_t*>(first), static_cast<uint8_t*>(first) + firstSize);

  bool failedOnce = false;
  for (long failAt = 0; failAt < 8; ++failAt) {
    void* data = nullptr;
    allocationsBeforeFailure = failAt;
    try {
      controller->getStateChunk(&data);
    } catch (const std::bad_alloc&) {
      failedOnce = true;
    }
    allocationsBeforeFailure = -1;
  }
  EXPECT_TRUE(failedOnce);

  // The controller still holds a whole chunk and frees it exactly once.
  void* again = nullptr;
  const int againSize = controller->getStateChunk(&again);
  ASSERT_EQ(againSize, firstSize);
  EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(again), static_cast<uint8_t*>(again) + againSize), saved);
  delete controller;
  releasePresetState(master.state);
}

}  // namespace
