// Running out of memory while the preset side is built or saved: whatever allocation fails, the
// library, the count of living states and the controller's chunk stay whole, so the next
// instance works and nothing is freed twice (the sanitizer build watches the frees).
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "core/PresetLibraryData.h"
#include "core/PresetState.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "tests/core/PresetTestProfile.h"
#include "tests/support/ReplacedAllocator.h"

using ReplacedAllocator::allocationsBeforeFailure;

namespace {

// Enough failure points to reach past the last allocation of a first construction.
constexpr long kFailurePoints = 400;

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
