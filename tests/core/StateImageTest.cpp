// Restoring a PresetState from a full-state image.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "core/PresetRecords.h"
#include "core/PresetState.h"
#include "core/StateImageReader.h"
#include "tests/core/PresetImageBytes.h"
#include "tests/core/PresetTestProfile.h"

using namespace imagebytes;

namespace {

// Offset of a chunk in a three-setup image: setup s, chunk c (0 the name, 1 + p parameter p).
size_t chunkAt(int setup, int chunk) { return 41 + 424 * static_cast<size_t>(setup) + (chunk == 0 ? 0 : 168 + 32 * static_cast<size_t>(chunk - 1)); }

// Captures everything a restore may change, so a refused image can be checked to have left all of
// it as it was.
struct Snapshot {
  PresetSetup a, b;
  PresetRecord records[kFactoryRecordCount];
  int32_t entry, bypass, zoom;
  bool activeA;
  explicit Snapshot(const PresetState* s)
      : a(s->setupA), b(s->setupB), entry(s->entry), bypass(s->bypass), zoom(s->zoomPercent), activeA(isSetupAActive(s)) {
    std::memcpy(records, s->stateImageRecords, sizeof records);
  }
  bool operator==(const Snapshot& o) const {
    return std::memcmp(&a, &o.a, sizeof a) == 0 && std::memcmp(&b, &o.b, sizeof b) == 0 &&
           std::memcmp(records, o.records, sizeof records) == 0 && entry == o.entry && bypass == o.bypass &&
           zoom == o.zoom && activeA == o.activeA;
  }
};

class StateImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = new PresetState(nullptr);
    target = new PresetState(nullptr);
    source->setupA.current = sampleRecord("Saved A", 0.2f);
    source->stateImageRecords[1] = sampleRecord("Saved 1", 0.3f);
    source->stateImageRecords[2] = sampleRecord("Saved 2", 0.4f);
    source->bypass = 1;
    source->zoomPercent = 175;
    image = stateImage(source);
    // Making setup B active first lets the first test show that a restore switches back to A.
    activatePresetSetup(target, false);  // B active before the restore
  }
  void TearDown() override {
    releasePresetState(source);
    releasePresetState(target);
  }
  bool restore(const std::vector<uint8_t>& bytes) {
    // The image proper starts after the 41-byte header. The header is passed separately as the
    // last argument, so 41 is subtracted from the length.
    return readStateImage(target, bytes.data() + 41, bytes.size() - 41, bytes.data());
  }

  PresetTestProfile profile;
  PresetState* source = nullptr;
  PresetState* target = nullptr;
  std::vector<uint8_t> image;
};

TEST_F(StateImageTest, RestoresSetupsRecordsBypassAndZoomWithSetupAActive) {
  ASSERT_TRUE(restore(image));
  EXPECT_EQ(std::memcmp(target->stateImageRecords, source->stateImageRecords, 3 * sizeof(PresetRecord)), 0);
  EXPECT_TRUE(isSetupAActive(target));
  EXPECT_STREQ(target->setupA.current.name, "Saved A");
  // After a restore, reference equals current, B is a copy of A, nothing is marked modified and
  // entry is -1.
  EXPECT_EQ(std::memcmp(&target->setupA.reference, &target->setupA.current, sizeof(PresetRecord)), 0);
  EXPECT_EQ(std::memcmp(&target->setupB, &target->setupA, sizeof(PresetSetup)), 0);
  EXPECT_EQ(target->setupA.modified, 0);
  EXPECT_EQ(target->entry, -1);
  EXPECT_EQ(target->bypass, 1);
  EXPECT_EQ(target->zoomPercent, 175);
}

TEST_F(StateImageTest, ValuesAreClampedAndOddChunksSkipped) {
  // Offset 24 inside a parameter chunk holds its float value. 1.5 clamps to 1.0, and both the NaN
  // and -0.5 become 0.0.
  setFloat(image, chunkAt(0, 1 + 2) + 24, 1.5f);
  setFloat(image, chunkAt(0, 1 + 3) + 24, NAN);
  setFloat(image, chunkAt(0, 1 + 4) + 24, -0.5f);
  // Offset 8 in a chunk is its setup index. Index 9 is out of range, so that chunk is ignored
  // rather than failing the image.
  setWord(image, chunkAt(1, 1 + 1) + 8, 9);          // setup index 9: skipped
  setWord(image, chunkAt(2, 0) + 12, 0);             // name starting with NUL: the default name stays
  // Offset 33 of the header is the zoom, and offset 17 is the active setup index.
  setWord(image, 33, 0);                             // zoom 0 keeps the current zoom
  setWord(image, 17, 12);                            // active setup 12 selects setup 0
  target->zoomPercent = 130;
  ASSERT_TRUE(restore(image));
  const PresetRecord& a = target->setupA.current;
  EXPECT_EQ(a.values[2], 1.0f);
  EXPECT_EQ(a.values[3], 0.0f);
  EXPECT_EQ(a.values[4], 0.0f);
  EXPECT_STREQ(a.name, "Saved A");
  EXPECT_EQ(target->stateImageRecords[1].values[1], 0.0f) << "setup 1 starts from the default record";
  EXPECT_STREQ(target->stateImageRecords[2].name, "Default");
  EXPECT_EQ(target->zoomPercent, 130);
}

TEST_F(StateImageTest, ActiveSetupWordSelectsTheRestoredRecord) {
  // Active setup 2 loads record 2 into both A and B.
  setWord(image, 17, 2);
  ASSERT_TRUE(restore(image));
  EXPECT_STREQ(target->setupA.current.name, "Saved 2");
  EXPECT_STREQ(target->setupB.current.name, "Saved 2");
}

TEST_F(StateImageTest, PayloadSizeFieldIsNotWhatTheChunksAreReadBy) {
  // The chunks are read by their own sizes; only the bytes at hand bound them.
  for (uint32_t payload : {0u, 1000u, 1273u, 0x7FFFFFFFu}) {
    std::vector<uint8_t> bytes = image;
    setWord(bytes, 21, payload);
    // Record 1 is set to something else before each restore, so matching the source proves the
    // restore wrote it.
    target->stateImageRecords[1] = sampleRecord("Before", 0.9f);
    ASSERT_TRUE(restore(bytes)) << payload;
    EXPECT_EQ(std::memcmp(target->stateImageRecords, source->stateImageRecords, 3 * sizeof(PresetRecord)), 0) << payload;
    EXPECT_STREQ(target->setupA.current.name, "Saved A");
  }
}

TEST_F(StateImageTest, MalformedImagesChangeNothing) {
  // The four faults are a count of -1, a count of 28, a parameter chunk of setup 2 claiming 100
  // bytes, and setup 1's name chunk claiming only 4.
  const std::function<void(std::vector<uint8_t>&)> faults[] = {
      [](auto& b) { setWord(b, 13, 0xFFFFFFFFu); },
      [](auto& b) { setWord(b, 13, 28); },
      [](auto& b) { setWord(b, chunkAt(2, 8) + 4, 100); },
      [](auto& b) { setWord(b, chunkAt(1, 0) + 4, 4); },
  };
  for (const auto& fault : faults) {
    std::vector<uint8_t> bytes = image;
    fault(bytes);
    const Snapshot before(target);
    EXPECT_FALSE(restore(bytes));
    EXPECT_TRUE(Snapshot(target) == before);
  }
  const Snapshot before(target);
  // Every length from just the header up to one byte short of the full image must be refused.
  for (size_t length = 41; length < image.size(); ++length) {
    EXPECT_FALSE(readStateImage(target, image.data() + 41, length - 41, image.data())) << length;
  }
  // A null header pointer is refused even when the image bytes are whole.
  EXPECT_FALSE(readStateImage(target, image.data() + 41, image.size() - 41, nullptr));
  EXPECT_TRUE(Snapshot(target) == before);
}

}  // namespace
