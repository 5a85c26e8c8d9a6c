// The product controller: default pushes, and the state chunk's save and restore, with damaged,
// truncated and random chunks never crashing and never restoring half a state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "core/PresetRecords.h"
#include "core/PresetState.h"
#include "core/StateChunk.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "tests/core/PresetImageBytes.h"
#include "tests/core/PresetTestProfile.h"

using namespace imagebytes;

namespace {

using Pushes = std::vector<std::pair<int, double>>;

// One plug-in instance's controller side: master, preset state and product controller.
struct Instance {
  RecordingMasterController master;
  PresetState* state;
  ZEMAlgorithmsTesterController* controller;
  // The master gets pointers to both the state and the product controller, so pushes from either
  // one are recorded in the same list. Clearing the list last drops the default pushes the
  // controller makes when it is created, so each test starts with an empty record.
  Instance() {
    state = new PresetState(&master);
    controller = new ZEMAlgorithmsTesterController(&master);
    master.state = state;
    master.product = controller;
    master.pushes.clear();
  }
  // The controller is deleted first, and the state is released after it, through
  // releasePresetState rather than delete.
  ~Instance() {
    delete controller;
    releasePresetState(state);
  }
  std::vector<uint8_t> save() {
    void* data = nullptr;
    // getStateChunk returns the byte count and sets data to the chunk. The bytes are copied into a
    // vector at once, so the result no longer depends on that pointer after later calls.
    const int size = controller->getStateChunk(&data);
    const auto* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
  }
  // The size is a separate argument so callers can hand over fewer bytes than the vector holds.
  // Clearing the pushes first means a test sees only what this one restore pushed.
  bool restore(const std::vector<uint8_t>& chunk, size_t size) {
    master.pushes.clear();
    return controller->setStateChunk(chunk.data(), static_cast<int>(size));
  }
  // What only a restored image changes: setup B (inactive, so pushes leave it alone), the
  // image records, the bypass word and the zoom percent.
  std::vector<uint8_t> setups() const {
    // The buffer holds setup B, the first three image records, then 4 bytes each for bypass and
    // zoom. It is compared byte for byte, so two instances match only if all of these are
    // identical.
    std::vector<uint8_t> bytes(sizeof(PresetSetup) + 3 * sizeof(PresetRecord) + 8);
    std::memcpy(bytes.data(), &state->setupB, sizeof(PresetSetup));
    std::memcpy(bytes.data() + sizeof(PresetSetup), state->stateImageRecords, 3 * sizeof(PresetRecord));
    std::memcpy(bytes.data() + sizeof(PresetSetup) + 3 * sizeof(PresetRecord), &state->bypass, 4);
    std::memcpy(bytes.data() + sizeof(PresetSetup) + 3 * sizeof(PresetRecord) + 4, &state->zoomPercent, 4);
    return bytes;
  }
};

class StateChunkTest : public ::testing::Test {
 protected:
  // The source sets ids 2 and 5, writes record 1, bypass 1 and zoom 160, and sets id 0 to 0.6.
  // These are the values the restore tests later find in the target.
  void SetUp() override {
    source = new Instance;
    target = new Instance;
    source->master.setParameter(2, 0.75);
    source->master.setParameter(5, 0.3);
    source->state->stateImageRecords[1] = sampleRecord("B side", 0.2f);
    source->state->bypass = 1;
    source->state->zoomPercent = 160;
    source->master.setParameter(0, 0.6);  // the record and the controller both keep it
    chunk = source->save();
  }
  void TearDown() override {
    delete target;
    delete source;
  }
  PresetTestProfile profile;
  Instance* source = nullptr;
  Instance* target = nullptr;
  std::vector<uint8_t> chunk;
};

// The state is never attached here, so only the controller's defaults and its chunk calls without
// a state are checked.
TEST(ProductController, PushesTheDefaultsOfIds0To7WhenCreated) {
  PresetTestProfile profile;
  RecordingMasterController master;
  ZEMAlgorithmsTesterController controller(&master);
  const Pushes expected = {{0, 1.0}, {1, 0.0}, {2, 0.5}, {3, 0.0}, {4, 0.0}, {5, 0.0}, {6, 1.0}, {7, 0.0}};
  EXPECT_EQ(master.pushes, expected);
  EXPECT_EQ(controller.parameterZeroValue(), 1.0);
  controller.setParameter(0, 0.25);
  controller.setParameter(1, 0.5);
  controller.setParameter(2, 0.9);
  EXPECT_EQ(controller.parameterZeroValue(), 0.25);
  EXPECT_EQ(controller.parameterOneValue(), 0.5);
  // Starting from a non-null pointer proves that getStateChunk clears it when there is no state,
  // instead of leaving it untouched.
  void* data = reinterpret_cast<void*>(1);
  EXPECT_EQ(controller.getStateChunk(&data), 0) << "no preset state";
  EXPECT_EQ(data, nullptr);
  EXPECT_FALSE(controller.setStateChunk("abc", 3));
}

TEST_F(StateChunkTest, SaveRestoreRoundTripIsByteExact) {
  // 1833 bytes are the 8-byte prefix plus a 1313-byte image (41 + 3 × 424), which ends at 1321,
  // plus 512 bytes holding 64 doubles.
  ASSERT_EQ(chunk.size(), 1833u);
  const uint8_t prefix[] = {0, 0, 0, 2, 'k', 'V', '9', 'w'};
  EXPECT_EQ(std::memcmp(chunk.data(), prefix, 8), 0);
  // The first double of the block sits right behind the image and carries the value of id 0.
  EXPECT_EQ(readStateChunkDouble(&chunk[1321]), 0.6);

  ASSERT_TRUE(target->restore(chunk, chunk.size()));
  const PresetRecord& restored = target->state->setupA.current;
  EXPECT_FLOAT_EQ(restored.values[2], 0.75f);
  EXPECT_FLOAT_EQ(restored.values[5], 0.3f);
  EXPECT_EQ(target->state->bypass, 1);
  EXPECT_EQ(target->state->zoomPercent, 160);
  EXPECT_EQ(target->controller->parameterZeroValue(), 0.6);
  const Pushes& pushes = target->master.pushes;
  // There are 11 pushes: id 45 for bypass, id 75 for zoom, ids 0 to 7 from the restored record,
  // then id 0 again from the double block.
  ASSERT_EQ(pushes.size(), 11u);
  EXPECT_EQ(pushes[0], std::make_pair(45, 1.0));
  // The zoom is pushed as a fraction: 160 percent becomes 1.6.
  EXPECT_EQ(pushes[1], std::make_pair(75, 1.6));
  for (int p = 0; p < 8; ++p) EXPECT_EQ(pushes[static_cast<size_t>(p) + 2].first, p);
  EXPECT_EQ(pushes[10], std::make_pair(0, 0.6));
  EXPECT_EQ(target->save(), chunk);
}

TEST_F(StateChunkTest, SwappedMagicIsAcceptedAndTheImageReadUnswapped) {
  // The magic is written in reversed byte order. The values below still come out right, which
  // shows the image itself is not byte-swapped.
  std::memcpy(&chunk[4], "w9Vk", 4);
  ASSERT_TRUE(target->restore(chunk, chunk.size()));
  EXPECT_FLOAT_EQ(target->state->setupA.current.values[2], 0.75f);
  EXPECT_STREQ(target->state->stateImageRecords[1].name, "B side");
}

TEST_F(StateChunkTest, FirstDoubleIsClampedAndDecidesParameterZero) {
  // Each pair is the stored double and the expected push. Values above 1 and the infinity clamp to
  // 1.0, and -3.0 clamps to 0.0.
  const std::pair<double, double> cases[] = {{2.0, 1.0}, {-3.0, 0.0}, {0.25, 0.25}, {INFINITY, 1.0}};
  for (const auto& [stored, pushed] : cases) {
    writeStateChunkDouble(&chunk[1321], stored);
    ASSERT_TRUE(target->restore(chunk, chunk.size()));
    EXPECT_EQ(target->master.pushes.back(), std::make_pair(0, pushed)) << stored;
    EXPECT_EQ(target->controller->parameterZeroValue(), pushed);
  }
}

TEST_F(StateChunkTest, ANaNAmongTheDoublesStopsTheRestoreAfterIds0To7) {
  std::vector<uint8_t> restoredSetups;
  {
    // A clean restore into a scratch instance gives the expected setups to compare against.
    Instance reference;
    reference.restore(chunk, chunk.size());
    restoredSetups = reference.setups();
  }
  for (int index : {0, 40, 63}) {
    std::vector<uint8_t> bad = chunk;
    // Indexes 0, 40 and 63 put the NaN at offsets 1321, 1641 and 1825; 63 is the last double
    // before byte 1833.
    writeStateChunkDouble(&bad[1321 + 8 * static_cast<size_t>(index)], NAN);
    ASSERT_TRUE(target->restore(bad, bad.size())) << index;
    EXPECT_EQ(target->setups(), restoredSetups) << index;
    const Pushes& pushes = target->master.pushes;
    ASSERT_EQ(pushes.size(), 10u) << "45, 75 and ids 0..7, then nothing: " << index;
    for (int p = 0; p < 8; ++p) EXPECT_EQ(pushes[static_cast<size_t>(p) + 2].first, p);
    EXPECT_FLOAT_EQ(static_cast<float>(pushes[2].second), 0.6f) << "id 0 keeps the record's value";
    // Id 0 is never pushed from the doubles, so the controller keeps its default of 1.0.
    EXPECT_EQ(target->controller->parameterZeroValue(), 1.0);
  }
}

TEST_F(StateChunkTest, NegativeChunkCountRestoresNoSetupsButTheRestoreGoesOn) {
  // Offsets within the chunk: the image header starts at 8.
  for (uint32_t count : {0xFFFFFFFFu, 0x80000000u}) {
    std::vector<uint8_t> noChunks = chunk;
    // Image offset 13 holds the chunk count; both values are negative as signed 32-bit numbers.
    setWord(noChunks, 8 + 13, count);
    delete target;  // a fresh instance: the id 0 push of an earlier restore shows in its next chunk
    target = new Instance;
    // Bypass 0 and zoom 130 belong to the target. Pushes of 0.0 and 1.3 for ids 45 and 75
    // therefore prove the image left them alone.
    target->state->bypass = 0;
    target->state->zoomPercent = 130;
    const std::vector<uint8_t> before = target->setups();
    const PresetRecord current = target->state->setupA.current;
    EXPECT_TRUE(target->restore(noChunks, noChunks.size())) << count;
    EXPECT_EQ(target->setups(), before) << "the image changes nothing: " << count;
    const Pushes& pushes = target->master.pushes;
    ASSERT_EQ(pushes.size(), 11u) << "45, 75, ids 0..7 and id 0 from the doubles: " << count;
    EXPECT_EQ(pushes[0], std::make_pair(45, 0.0));
    EXPECT_EQ(pushes[1], std::make_pair(75, 1.3));
    for (int p = 0; p < 8; ++p) {
      // With no setups restored, ids 0 to 7 are pushed from the target's own current record.
      EXPECT_EQ(pushes[static_cast<size_t>(p) + 2], std::make_pair(p, static_cast<double>(current.values[p])));
    }
    EXPECT_EQ(pushes[10], std::make_pair(0, 0.6)) << "the double block still decides id 0";
    EXPECT_EQ(target->controller->parameterZeroValue(), 0.6);
  }
}

TEST_F(StateChunkTest, PayloadSizeFieldThatDisagreesWithIntactChunksDoesNotRejectTheImage) {
  std::vector<uint8_t> restoredSetups;
  {
    Instance reference;
    reference.restore(chunk, chunk.size());
    restoredSetups = reference.setups();
  }
  for (uint32_t payload : {0u, 424u, 1271u, 1273u, 1784u, 100000u, 0xFFFFFFFFu}) {
    std::vector<uint8_t> odd = chunk;
    // Image offset 21 is the payload size field. The list covers zero, values near the real image
    // size, and extremes.
    setWord(odd, 8 + 21, payload);
    delete target;
    target = new Instance;
    EXPECT_TRUE(target->restore(odd, odd.size())) << payload;
    EXPECT_EQ(target->setups(), restoredSetups) << payload;
    EXPECT_EQ(target->master.pushes.size(), 11u) << payload;
    EXPECT_EQ(target->master.pushes.back(), std::make_pair(0, 0.6)) << payload;
  }
}

TEST_F(StateChunkTest, AChunkThatRunsPastTheBytesStillRejectsTheImage) {
  // The last chunk of setup 2 claims more data than the chunk holds, double block included.
  const std::vector<uint8_t> before = target->setups();
  // Both sizes exceed what is left of the image, even if the 512-byte double block is counted. A
  // reader bounded only by the total byte count would still fail.
  for (uint32_t size : {20u + 512u + 1u, 0x7FFFFFFFu}) {
    std::vector<uint8_t> overrun = chunk;
    // The offset is the prefix (8), the image header (41), two whole setups (2 × 424), the name
    // area (168) and seven parameter chunks (7 × 32). The +4 reaches the size word of the eighth
    // chunk.
    setWord(overrun, 8 + 41 + 2 * 424 + 168 + 7 * 32 + 4, size);
    EXPECT_FALSE(target->restore(overrun, overrun.size())) << size;
    EXPECT_EQ(target->setups(), before) << size;
    // A rejected image leaves no pushes at all: not the bypass and zoom, not the record, not the
    // doubles.
    EXPECT_TRUE(target->master.pushes.empty()) << size;
  }
}

TEST_F(StateChunkTest, ChunkWithoutImageRestoresNoSetupsAndTakesTheRulesForParameterZero) {
  const std::vector<uint8_t> before = target->setups();
  // 512 bytes cannot hold an image, so the double at offset 0 is not treated as a block behind an
  // image, and id 0 falls back to 1.0.
  std::vector<uint8_t> doublesOnly(512, 0);
  writeStateChunkDouble(doublesOnly.data(), 0.5);
  EXPECT_TRUE(target->restore(doublesOnly, doublesOnly.size()));
  EXPECT_EQ(target->setups(), before);
  EXPECT_EQ(target->master.pushes.back(), std::make_pair(0, 1.0)) << "no matching double block";

  std::vector<uint8_t> foreign = chunk;
  std::memcpy(&foreign[4], "RIFF", 4);
  EXPECT_TRUE(target->restore(foreign, foreign.size()));
  EXPECT_EQ(target->setups(), before);
  // A foreign magic gives 9 pushes: ids 0 to 7 from the record, then id 0, with no bypass or zoom
  // push. The double block is still read at 1321 because the total length matches.
  ASSERT_EQ(target->master.pushes.size(), 9u);
  EXPECT_EQ(target->master.pushes.back(), std::make_pair(0, 0.6)) << "the double block still matches";

  std::vector<uint8_t> padded = chunk;
  // Padding to 50000 bytes keeps the image readable, but the total size no longer fits, so id 0
  // gets 1.0.
  padded.resize(50000, 0);
  EXPECT_TRUE(target->restore(padded, padded.size()));
  EXPECT_EQ(target->master.pushes.back(), std::make_pair(0, 1.0)) << "larger than the limit";
}

// Chunks of every size a host may hand back: the setups come from a whole image, the double
// block counts only right behind an image of this instance's size, and only an image that runs
// past the bytes is refused, with nothing changed.
TEST_F(StateChunkTest, ChunksOfOtherSizesRestoreWhatTheyHold) {
  std::vector<uint8_t> restoredSetups;
  {
    Instance reference;
    reference.restore(chunk, chunk.size());
    restoredSetups = reference.setups();
  }
  // The cut keeps the first length bytes of the saved chunk.
  const auto cut = [this](size_t length) { return std::vector<uint8_t>(chunk.begin(), chunk.begin() + static_cast<long>(length)); };
  std::vector<uint8_t> padded = chunk;
  padded.resize(chunk.size() + 16, 0);
  std::vector<uint8_t> doublesOnly(512, 0);
  writeStateChunkDouble(doublesOnly.data(), 0.5);
  enum Setups { kUntouched, kRestored };
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool accepted;
    Setups setups;
    size_t pushes;       // 45 and 75 from an image, ids 0..7 from the record, then id 0
    double parameterZero;
  } cases[] = {
      {"exact", chunk, true, kRestored, 11, 0.6},
      {"padded by 16 bytes", padded, true, kRestored, 11, 1.0},
      {"double block cut by 100 bytes", cut(chunk.size() - 100), true, kRestored, 11, 1.0},
      {"double block one byte short", cut(chunk.size() - 1), true, kRestored, 11, 1.0},
      {"image alone", cut(1321), true, kRestored, 11, 1.0},
      {"512 bytes of doubles only", doublesOnly, true, kUntouched, 9, 1.0},
      {"4 bytes (an AAX chunk of 12)", cut(4), true, kUntouched, 9, 1.0},
      {"empty", {}, true, kUntouched, 9, 1.0},
      {"image cut in its chunks", cut(600), false, kUntouched, 0, 0.0},
      {"image cut after its header", cut(49), false, kUntouched, 0, 0.0},
      {"image cut in its header", cut(20), false, kUntouched, 0, 0.0},
  };
  // Each case gets a fresh target, so setups and pushes left over from an earlier case cannot leak
  // into the comparison.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    delete target;
    target = new Instance;
    const std::vector<uint8_t> before = target->setups();
    EXPECT_EQ(target->restore(c.bytes, c.bytes.size()), c.accepted);
    EXPECT_EQ(target->setups(), c.setups == kRestored ? restoredSetups : before);
    const Pushes& pushes = target->master.pushes;
    ASSERT_EQ(pushes.size(), c.pushes);
    if (c.pushes == 0) continue;
    EXPECT_EQ(pushes.back(), std::make_pair(0, c.parameterZero));
    EXPECT_EQ(target->controller->parameterZeroValue(), c.parameterZero);
    // Whatever was restored, the next save writes the full 1833 bytes again.
    EXPECT_EQ(target->save().size(), chunk.size()) << "the next save is whole again";
  }
}

TEST_F(StateChunkTest, EveryTruncationRestoresAllOrNothing) {
  const std::vector<uint8_t> original = target->setups();
  std::vector<uint8_t> restoredSetups;
  {
    Instance reference;
    reference.restore(chunk, chunk.size());
    restoredSetups = reference.setups();
  }
  // Every length from 0 to 1833 is tried, which covers cuts inside the prefix, the header, each
  // chunk and the double block.
  for (size_t length = 0; length <= chunk.size(); ++length) {
    std::vector<uint8_t> cut(chunk.begin(), chunk.begin() + static_cast<long>(length));
    target->restore(cut, length);
    const std::vector<uint8_t> now = target->setups();
    EXPECT_TRUE(now == original || now == restoredSetups) << length;
    // Lengths from 8 up to 1320 hold the prefix but only part of the image, so the restore is
    // refused and nothing is pushed.
    if (length >= 8 && length < 1321) {
      EXPECT_TRUE(target->master.pushes.empty()) << length;
    }
    // Once a cut has restored the setups, the target is replaced so the next length is again
    // checked against the untouched original.
    if (now == restoredSetups) {
      delete target;
      target = new Instance;
    }
  }
}

TEST_F(StateChunkTest, RandomBytesNeverCrashOrRestoreHalfAState) {
  // A fixed seed makes the 3000 random chunks repeat identically on every run.
  std::mt19937 random(1234);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes(random() % 2000);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    // On even rounds the first 49 bytes are a real prefix and image header. The reader then gets
    // past the header and has to reject damaged chunks, not just a wrong magic.
    if (round % 2 == 0 && bytes.size() >= 49) {
      std::memcpy(bytes.data(), chunk.data(), 49);  // a valid prefix and header over random chunks
      if (round % 4 == 0) std::memcpy(&bytes[25], &chunk[25], 8);
    }
    const std::vector<uint8_t> before = target->setups();
    const bool accepted = target->restore(bytes, bytes.size());
    if (!accepted) {
      EXPECT_EQ(target->setups(), before) << round;
    }
    // Whether the chunk is accepted or refused, every pushed value must be finite.
    for (const auto& push : target->master.pushes) EXPECT_TRUE(std::isfinite(push.second));
  }
}

}  // namespace
