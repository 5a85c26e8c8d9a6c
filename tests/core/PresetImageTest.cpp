// Preset images: sizes and layout of what is written, and the preset-file and clipboard readers
// (byte order, out-of-range values, and images that break their own layout).
#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/PresetImageReader.h"
#include "core/PresetImageWriter.h"
#include "core/PresetLibraryData.h"
#include "core/PresetRecords.h"
#include "core/PresetState.h"
#include "platform/win32/ZEMFileSystem.h"
#include "tests/core/PresetImageBytes.h"
#include "tests/core/PresetTestProfile.h"
#include "tests/platform/win32/UnprivilegedChild.h"

using namespace imagebytes;

namespace {

class PresetImageTest : public ::testing::Test {
 protected:
  // Bypass 1 and zoom 150 are nonzero, so the layout test can find them in the header words at 29
  // and 33.
  void SetUp() override {
    state = new PresetState(nullptr);
    state->bypass = 1;
    state->zoomPercent = 150;
  }
  void TearDown() override { releasePresetState(state); }

  std::string presetPath(const std::string& name) const { return profile.userPresetFolderPath() + "/" + name + ".zem"; }

  PresetTestProfile profile;
  PresetState* state = nullptr;
  // saved holds 0.1 up to 0.45 and untouched 0.6 up to 0.95, so any value a reader copies differs
  // from what it replaces.
  const PresetRecord saved = sampleRecord("Warm Bass", 0.1f);
  const PresetRecord untouched = sampleRecord("untouched", 0.6f);
};

// 465 bytes are the 41-byte header plus the 424-byte payload given at 21. That payload is one name
// chunk of 12 + 156 = 168 bytes and eight parameter chunks of 12 + 20 = 32 bytes, nine chunks as
// the word at 13 says.
TEST_F(PresetImageTest, PresetImageLayout) {
  const std::vector<uint8_t> image = presetImage(state, saved);
  ASSERT_EQ(image.size(), 465u);
  // The four-byte magic is followed by a kind byte: '"' for a preset image, '8' for a state image.
  EXPECT_EQ(std::string(image.begin(), image.begin() + 5), "kV9w\"");
  const std::pair<size_t, uint32_t> header[] = {{5, 0x02000000u}, {9, 8},   {13, 9},  {17, 0}, {21, 424},
                                                {25, 13},         {29, 1},  {33, 150}, {37, 0}};
  for (const auto& [at, value] : header) EXPECT_EQ(word(image, at), value) << "header offset " << at;
  // Each chunk starts with its type (0 for the name, 1 for a parameter) and its payload size, and
  // the name text begins 12 bytes in.
  EXPECT_EQ(word(image, kNameChunkAt), 0u);
  EXPECT_EQ(word(image, kNameChunkAt + 4), 156u);
  EXPECT_STREQ(reinterpret_cast<const char*>(&image[kNameChunkAt + 12]), "Warm Bass");
  for (int p = 0; p < 8; ++p) {
    EXPECT_EQ(word(image, parameterChunkAt(p)), 1u);
    EXPECT_EQ(word(image, parameterChunkAt(p) + 4), 20u);
    // The word at +12 of a parameter chunk is its parameter index, and its float value sits at
    // +24.
    EXPECT_EQ(word(image, parameterChunkAt(p) + 12), static_cast<uint32_t>(p));
    float value;
    std::memcpy(&value, &image[parameterValueAt(p)], 4);
    EXPECT_EQ(value, saved.values[p]);
  }
  // The pointer starts non-null, so the check below shows that a null record makes
  // writePresetImage return 0 and clear the pointer.
  uint8_t* none = reinterpret_cast<uint8_t*>(1);
  EXPECT_EQ(writePresetImage(state, nullptr, &none), 0);
  EXPECT_EQ(none, nullptr);
}

// A state image holds three setups of 424 bytes: 41 + 3 × 424 = 1313 bytes, with 27 chunks and a
// payload of 1272.
TEST_F(PresetImageTest, StateImageAndStateChunkImageLayout) {
  *state->activeCurrent = saved;
  const std::vector<uint8_t> image = stateImage(state);
  ASSERT_EQ(image.size(), 1313u);
  EXPECT_EQ(image[4], '8');
  EXPECT_EQ(word(image, 13), 27u);
  EXPECT_EQ(word(image, 21), 1272u);
  EXPECT_EQ(std::memcmp(&state->stateImageRecords[0], &saved, sizeof saved), 0) << "entry 0 takes the active record";
  // Setups 1 and 2 are factory programs 1 and 2 until an image is read.
  EXPECT_STREQ(reinterpret_cast<const char*>(&image[41 + 424 + 12]), "Simple View");
  // The third word of each setup's name chunk is 1 for the second setup and 2 for the third.
  EXPECT_EQ(word(image, 41 + 424 + 8), 1u);
  EXPECT_EQ(word(image, 41 + 848 + 8), 2u);

  uint8_t* chunk = nullptr;
  // The chunk is an 8-byte prefix (big-endian 2, then the magic) followed by the whole state
  // image: 8 + 1313 = 1321. The returned pointer is state->stateChunkBuffer itself.
  ASSERT_EQ(writeStateChunkImage(state, &chunk), 1321);
  EXPECT_EQ(chunk, state->stateChunkBuffer);
  const uint8_t prefix[] = {0, 0, 0, 2, 'k', 'V', '9', 'w'};
  EXPECT_EQ(std::memcmp(chunk, prefix, 8), 0);
  EXPECT_EQ(std::memcmp(chunk + 8, image.data(), image.size()), 0);
  // The buffer holds a zero byte just past the 1321 bytes reported.
  EXPECT_EQ(chunk[1321], 0);
}

// The byte-swapped twin must load the same record from a file and as a paste, so both readers must
// accept either byte order.
TEST_F(PresetImageTest, PresetFileRoundTripAndByteSwappedTwinLoadTheSameValues) {
  const std::vector<uint8_t> native = presetImage(state, saved);
  writeFile(presetPath("native"), native);
  writeFile(presetPath("swapped"), byteSwapped(native));
  for (const char* name : {"native", "swapped"}) {
    PresetRecord record = untouched;
    ASSERT_TRUE(readPresetFile(name, nullptr, record)) << name;
    EXPECT_EQ(std::memcmp(&record, &saved, sizeof saved), 0) << name;
  }
  // The last read, of "swapped", sets both globals, and the folder keeps its trailing separator.
  EXPECT_STREQ(lastPresetFileName, "swapped.zem");
  EXPECT_EQ(std::string(lastPresetFolder), profile.userPresetFolderPath() + ZEMPlatform::kPathSeparator);

  PresetRecord pasted = untouched;
  EXPECT_TRUE(readClipboardPresetImage(byteSwapped(native).data(), native.size(), &pasted));
  EXPECT_EQ(std::memcmp(&pasted, &saved, sizeof saved), 0);
}

// Each file must be refused and leave the record unchanged: the magic alone ("four"), a foreign
// magic, kind '8' in place of '"', and a header cut off after magic, kind and one byte.
TEST_F(PresetImageTest, PresetFilesThatAreNotPresetImagesLoadNothing) {
  std::vector<uint8_t> kindState = presetImage(state, saved);
  kindState[4] = '8';
  std::vector<uint8_t> foreign = presetImage(state, saved);
  std::memcpy(foreign.data(), "RIFF", 4);
  const std::pair<const char*, std::vector<uint8_t>> files[] = {
      {"four", {'k', 'V', '9', 'w'}}, {"foreign", foreign}, {"kind8", kindState}, {"header", {'k', 'V', '9', 'w', '"', 0}}};
  for (const auto& [name, bytes] : files) {
    writeFile(presetPath(name), bytes);
    PresetRecord record = untouched;
    EXPECT_FALSE(readPresetFile(name, nullptr, record)) << name;
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0) << name;
  }
  PresetRecord record = untouched;
  // A missing file fails both with the default folder (null) and with a named folder that does not
  // exist.
  EXPECT_FALSE(readPresetFile("missing", nullptr, record));
  EXPECT_FALSE(readPresetFile("missing", "no such folder", record));
  EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0);
}

TEST_F(PresetImageTest, ReadOnlyPresetFileLoadsNothing) {
  writeFile(presetPath("locked"), presetImage(state, saved));
  chmod(presetPath("locked").c_str(), 0444);
#ifdef _WIN32
  // If the file opens for update despite mode 0444, the read-only attribute is not enforced, and
  // the check below would prove nothing.
  if (FILE* probe = std::fopen(presetPath("locked").c_str(), "rb+")) {
    std::fclose(probe);
    GTEST_SKIP() << "the read-only attribute is not enforced here (wine run as root)";
  }
  PresetRecord record = untouched;
  EXPECT_FALSE(readPresetFile("locked", nullptr, record));
#else
  // Root opens read-only files for writing: the reader runs in a child without root's rights.
  const std::string path = presetPath("locked");
  // The child first checks that the file opens for reading, so a failed load there can only come
  // from the missing write right.
  EXPECT_TRUE(runWithoutRootRights({profile.home()}, [&] {
    FILE* readable = std::fopen(path.c_str(), "rb");  // the file itself can be read
    if (readable == nullptr) return false;
    std::fclose(readable);
    PresetRecord record = untouched;
    return !readPresetFile("locked", nullptr, record) && std::memcmp(&record, &untouched, sizeof record) == 0;
  }));
  // With write permission restored the same file loads, so the refusal above came from the
  // permission alone.
  chmod(path.c_str(), 0644);
  PresetRecord record = untouched;
  EXPECT_TRUE(readPresetFile("locked", nullptr, record)) << "the same file, writable, loads";
#endif
}

// From a file, a NaN value or one outside 0..1 becomes the value this table expects for its
// parameter (0.5 for 2, 1.0 for 0 and 6, 0.0 for 3). A pasted NaN becomes 0.0, while any other
// out-of-range value, infinity included, refuses the whole paste.
TEST_F(PresetImageTest, OutOfRangeValuesBecomeDefaultsInFilesAndRefuseAPaste) {
  struct Case {
    int parameter;
    float stored;
    float fromFile;
  };
  // The last case is a bound: 1.0 is in range and passes unchanged through both readers.
  const Case cases[] = {{2, 1.5f, 0.5f}, {2, NAN, 0.5f}, {6, -0.25f, 1.0f}, {6, NAN, 1.0f},
                        {0, 2.0f, 1.0f}, {3, INFINITY, 0.0f}, {5, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    std::vector<uint8_t> image = presetImage(state, saved);
    setFloat(image, parameterValueAt(c.parameter), c.stored);
    PresetRecord record = untouched;
    ASSERT_TRUE(readPresetImage(image.data(), image.size(), record));
    EXPECT_EQ(record.values[c.parameter], c.fromFile) << c.parameter << " " << c.stored;

    PresetRecord pasted = untouched;
    // NaN fails both comparisons, so inRange is false for it and the expected paste result comes
    // from the isnan test.
    const bool inRange = c.stored >= 0.0f && c.stored <= 1.0f;
    EXPECT_EQ(readClipboardPresetImage(image.data(), image.size(), &pasted), inRange || std::isnan(c.stored));
    if (std::isnan(c.stored)) {
      EXPECT_EQ(pasted.values[c.parameter], 0.0f);
    } else if (!inRange) {
      EXPECT_EQ(std::memcmp(&pasted, &untouched, sizeof pasted), 0) << "the refused paste restores the record";
    }
  }
}

TEST_F(PresetImageTest, IgnoredChunksAndEmptyImages) {
  std::vector<uint8_t> image = presetImage(state, saved);
  // Index 8 lies past parameters 0..7, so the last chunk is read but stored nowhere.
  setWord(image, parameterChunkAt(7) + 12, 8);     // parameter 8: not part of a record
  // The unknown type 7 makes the reader step over the chunk by its size, so parameter 6 keeps its
  // old value while parameter 5 and the name still load.
  setWord(image, parameterChunkAt(6), 7);          // type 7: skipped by its size
  PresetRecord record = untouched;
  ASSERT_TRUE(readPresetImage(image.data(), image.size(), record));
  EXPECT_EQ(record.values[7], untouched.values[7]);
  EXPECT_EQ(record.values[6], untouched.values[6]);
  EXPECT_EQ(record.values[5], saved.values[5]);
  EXPECT_STREQ(record.name, "Warm Bass");

  std::vector<uint8_t> empty = presetImage(state, saved);
  // A chunk count of 0 makes a valid image that changes nothing, not even the name.
  setWord(empty, 13, 0);
  record = untouched;
  EXPECT_TRUE(readPresetImage(empty.data(), empty.size(), record));
  EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0) << "no chunks leave the record, name included";
}

TEST_F(PresetImageTest, NameWithoutTerminatorIsCutTo23Characters) {
  std::vector<uint8_t> image = presetImage(state, saved);
  // The 24 'N's overwrite "Warm Bass" and its terminator, leaving no zero byte in the first 24
  // name bytes; both readers keep the first 23.
  std::memset(&image[kNameChunkAt + 12], 'N', 24);
  for (const bool paste : {false, true}) {
    PresetRecord record = untouched;
    ASSERT_TRUE(paste ? readClipboardPresetImage(image.data(), image.size(), &record)
                      : readPresetImage(image.data(), image.size(), record));
    EXPECT_EQ(std::string(record.name), std::string(23, 'N'));
  }
}

TEST_F(PresetImageTest, ImagesThatBreakTheirLayoutLoadNothing) {
  const std::vector<uint8_t> valid = presetImage(state, saved);
  // The payload after the 41-byte header is 424 bytes, so 425 overruns it by one, and 10 chunks is
  // one more than the nine present. Chunk 7 starts at 433 and with size 21 ends at 466, one byte
  // past the image. 0xFFFFFFF4 as signed is -12, which with the 12-byte header makes a step of 0.
  // A size of 8 ends a parameter chunk before its value at +24.
  const std::pair<const char*, std::function<void(std::vector<uint8_t>&)>> faults[] = {
      {"payload beyond the bytes", [](auto& b) { setWord(b, 21, 425); }},
      {"negative payload", [](auto& b) { setWord(b, 21, 0xFFFFFFF0u); }},
      {"negative chunk count", [](auto& b) { setWord(b, 13, 0xFFFFFFFFu); }},
      {"more chunks than fit", [](auto& b) { setWord(b, 13, 10); }},
      {"huge chunk count", [](auto& b) { setWord(b, 13, 0x7FFFFFFFu); }},
      {"negative chunk size", [](auto& b) { setWord(b, parameterChunkAt(3) + 4, 0xFFFFFFF4u); }},
      {"chunk beyond the payload", [](auto& b) { setWord(b, parameterChunkAt(7) + 4, 21); }},
      {"short name chunk", [](auto& b) { setWord(b, kNameChunkAt + 4, 10); }},
      {"short parameter chunk", [](auto& b) { setWord(b, parameterChunkAt(0) + 4, 8); }},
  };
  for (const auto& [what, fault] : faults) {
    std::vector<uint8_t> image = valid;
    fault(image);
    // Each fault is checked in both byte orders; byteSwapped stops swapping at a chunk whose size
    // exceeds the image.
    for (const std::vector<uint8_t>& bytes : {image, byteSwapped(image)}) {
      PresetRecord record = untouched;
      EXPECT_FALSE(readPresetImage(bytes.data(), bytes.size(), record)) << what;
      EXPECT_FALSE(readClipboardPresetImage(bytes.data(), bytes.size(), &record)) << what;
      EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0) << what;
    }
  }
  // Every truncation, from 0 bytes to one short of 465, must fail in both readers and leave the
  // record unchanged.
  for (size_t length = 0; length < valid.size(); ++length) {
    PresetRecord record = untouched;
    EXPECT_FALSE(readPresetImage(valid.data(), length, record)) << length;
    EXPECT_FALSE(readClipboardPresetImage(valid.data(), length, &record)) << length;
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0) << length;
  }
}

// The file sits in "Sub" inside the user preset folder. The reader must find it without changing
// the working directory, and lastPresetFolder must still hold the full path with separators.
TEST_F(PresetImageTest, PresetFileReaderNeverChangesTheCurrentFolder) {
  writeFile(presetPath("Sub/inside"), presetImage(state, saved));
  char before[1024];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  PresetRecord record = untouched;
  EXPECT_TRUE(readPresetFile("inside", "Sub", record));
  char after[1024];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(before, after);
  EXPECT_EQ(std::string(lastPresetFolder),
            profile.userPresetFolderPath() + ZEMPlatform::kPathSeparator + "Sub" + ZEMPlatform::kPathSeparator);
}

}  // namespace
