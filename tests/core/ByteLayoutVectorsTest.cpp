// The byte layouts every build must share: a preset file, the clipboard preset in the registry
// value "MemoA" and the product's state chunk. The vectors under tests/vectors hold the bytes
// that one build wrote for the fixed instance below; this build must write exactly those bytes
// and read them back into the same values, so a preset, a paste or a saved session moves
// between the Windows and the Linux build unchanged.
//
// Remaking the vectors (after an intended layout change): run this test with
// ZEM_WRITE_BYTE_LAYOUT_VECTORS set to a folder; it writes the three files there (see
// tests/vectors/README.md).
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/PresetImageReader.h"
#include "core/PresetImageWriter.h"
#include "core/PresetRecords.h"
#include "core/PresetState.h"
#include "core/SettingsStore.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "platform/win32/ZEMFileSystem.h"
#include "platform/win32/ZEMRegistry.h"
#include "tests/core/ByteLayoutVectorData.h"
#include "tests/core/PresetTestProfile.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr const char* kPresetVector = "preset-image.zem";
constexpr const char* kClipboardVector = "clipboard-memoa.bin";
constexpr const char* kStateChunkVector = "state-chunk.bin";

PresetRecord makeRecord(const char* name, std::initializer_list<float> values) {
  PresetRecord record{};
  setPresetName(&record, name);
  int p = 0;
  for (float value : values) record.values[p++] = value;
  return record;
}

// Values chosen so that every float has bytes of its own (0.1 and 1/3 are not exact).
const PresetRecord kPresetRecord = makeRecord("Vector Bass", {1.0f, 0.25f, 0.7f, 0.1f, 1.0f / 3.0f, 0.0f, 1.0f, 0.875f});
const PresetRecord kClipboardRecord =
    makeRecord("A name of 23 characters", {0.5f, 0.0f, 0.05f, 0.95f, 0.2f, 0.6f, 0.0f, 0.3f});
const double kStateValues[kPresetParameterCount] = {0.6, 0.25, 0.75, 0.1, 0.0, 0.3, 1.0, 0.5};
const PresetRecord kStateSetupTwo = makeRecord("Setup two", {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f});
const PresetRecord kStateSetupThree = makeRecord("Setup three", {0.0f, 0.125f, 0.5f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f});
constexpr int32_t kStateBypass = 1;
constexpr int32_t kStateZoomPercent = 160;

// One plug-in instance's controller side, as an adapter builds it.
struct Instance {
  RecordingMasterController master;
  PresetState* state;
  ZEMAlgorithmsTesterController* controller;
  Instance() : state(new PresetState(&master)), controller(new ZEMAlgorithmsTesterController(&master)) {
    master.state = state;
    master.product = controller;
    master.pushes.clear();
  }
  ~Instance() {
    delete controller;
    releasePresetState(state);
  }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // The instance whose chunk the state vector holds: edited values, two stored setups, bypass
  // on and a zoom of 160 %.
  void setUpVectorState() {
    setPresetName(state->activeCurrent, "Vector state");
    for (int p = 0; p < kPresetParameterCount; ++p) master.setParameter(p, kStateValues[p]);
    state->stateImageRecords[1] = kStateSetupTwo;
    state->stateImageRecords[2] = kStateSetupThree;
    state->bypass = kStateBypass;
    state->zoomPercent = kStateZoomPercent;
  }
  Bytes stateChunk() {
    void* data = nullptr;
    const int size = controller->getStateChunk(&data);
    const auto* bytes = static_cast<const uint8_t*>(data);
    return Bytes(bytes, bytes + size);
  }
  Bytes presetImage(const PresetRecord& record) const {
    uint8_t* buffer = nullptr;
    const int size = writePresetImage(state, &record, &buffer);
    Bytes bytes(buffer, buffer + size);
    freePresetImage(buffer);
    return bytes;
  }
};

Bytes checkedIn(const char* name) {
  const CheckedInVector* vector = findCheckedInVector(name);
  if (vector == nullptr) return Bytes();
  return Bytes(vector->bytes, vector->bytes + vector->size);
}

// "" when equal, else where they part: a whole dump of 1,833 bytes helps nobody.
std::string difference(const Bytes& written, const Bytes& expected) {
  if (written == expected) return "";
  std::ostringstream out;
  out << "written " << written.size() << " bytes, vector " << expected.size() << " bytes";
  for (size_t i = 0; i < written.size() && i < expected.size(); ++i) {
    if (written[i] != expected[i]) {
      out << "; first difference at offset " << i << ": " << int(written[i]) << " against " << int(expected[i]);
      break;
    }
  }
  return out.str();
}

bool sameRecord(const PresetRecord& a, const PresetRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ByteLayoutVectors : public ::testing::Test {
 protected:
  PresetTestProfile profile;  // a private profile folder, settings store and clock
};

// The three byte strings this build writes for the fixed instance.
struct Written {
  Bytes preset, clipboard, stateChunk;
};

Written writeVectors() {
  Written written;
  Instance instance;
  instance.state->bypass = 0;
  instance.state->zoomPercent = 100;
  written.preset = instance.presetImage(kPresetRecord);
  // A copy made while bypass is on at 250 %: the clipboard image carries both in its header.
  instance.state->bypass = 1;
  instance.state->zoomPercent = 250;
  written.clipboard = instance.presetImage(kClipboardRecord);
  instance.setUpVectorState();
  written.stateChunk = instance.stateChunk();
  return written;
}

TEST_F(ByteLayoutVectors, ThisBuildWritesTheCheckedInBytes) {
  const Written written = writeVectors();
  const std::pair<const char*, const Bytes*> cases[] = {
      {kPresetVector, &written.preset}, {kClipboardVector, &written.clipboard}, {kStateChunkVector, &written.stateChunk}};
  for (const auto& [name, bytes] : cases) {
    const Bytes vector = checkedIn(name);
    ASSERT_FALSE(vector.empty()) << "tests/vectors/" << name << " is missing";
    EXPECT_EQ(difference(*bytes, vector), "") << name;
  }
  EXPECT_EQ(written.preset.size(), 465u);
  EXPECT_EQ(written.stateChunk.size(), 1833u);
}

TEST_F(ByteLayoutVectors, ACheckedInPresetFileLoadsItsValues) {
  Instance instance;  // builds the library, and with it the user preset folder
  writeFile(profile.userPresetFolderPath() + ZEMPlatform::kPathSeparator + "Vector Bass.zem", checkedIn(kPresetVector));
  PresetRecord loaded = makeRecord("untouched", {});
  ASSERT_TRUE(readPresetFile("Vector Bass", nullptr, loaded));
  EXPECT_TRUE(sameRecord(loaded, kPresetRecord)) << loaded.name;
}

TEST_F(ByteLayoutVectors, ACheckedInClipboardValuePastesItsValuesThroughTheSettingsKey) {
  const Bytes vector = checkedIn(kClipboardVector);
  ASSERT_EQ(ZEMPlatform::registrySetValue(kSettingsKey, kClipboardPresetValue, ZEMPlatform::kRegistryBinary,
                                          vector.data(), static_cast<uint32_t>(vector.size())),
            ZEMPlatform::kRegistryOk);
  uint32_t type = 0;
  uint32_t size = 0;
  ASSERT_EQ(ZEMPlatform::registryGetValue(kSettingsKey, kClipboardPresetValue, &type, nullptr, &size),
            ZEMPlatform::kRegistryOk);
  EXPECT_EQ(type, ZEMPlatform::kRegistryBinary);
  Bytes stored(size);
  ASSERT_EQ(ZEMPlatform::registryGetValue(kSettingsKey, kClipboardPresetValue, &type, stored.data(), &size),
            ZEMPlatform::kRegistryOk);
  EXPECT_EQ(stored, vector);

  PresetRecord pasted = makeRecord("untouched", {});
  ASSERT_TRUE(readClipboardPresetImage(stored.data(), stored.size(), &pasted));
  EXPECT_TRUE(sameRecord(pasted, kClipboardRecord)) << pasted.name;
}

TEST_F(ByteLayoutVectors, ACheckedInStateChunkRestoresTheWholeStateAndIsWrittenAgainUnchanged) {
  const Bytes vector = checkedIn(kStateChunkVector);
  Instance instance;
  ASSERT_TRUE(instance.controller->setStateChunk(vector.data(), static_cast<int>(vector.size())));

  PresetRecord current = kPresetRecord;
  setPresetName(&current, "Vector state");
  for (int p = 0; p < kPresetParameterCount; ++p) current.values[p] = static_cast<float>(kStateValues[p]);
  EXPECT_TRUE(sameRecord(instance.state->setupA.current, current)) << instance.state->setupA.current.name;
  EXPECT_TRUE(sameRecord(instance.state->stateImageRecords[1], kStateSetupTwo));
  EXPECT_TRUE(sameRecord(instance.state->stateImageRecords[2], kStateSetupThree));
  EXPECT_EQ(instance.state->bypass, kStateBypass);
  EXPECT_EQ(instance.state->zoomPercent, kStateZoomPercent);
  EXPECT_EQ(instance.controller->parameterZeroValue(), kStateValues[0]);

  std::vector<std::pair<int, double>> expected = {{45, 1.0}, {75, 1.6}};
  for (int p = 0; p < kPresetParameterCount; ++p) expected.emplace_back(p, static_cast<float>(kStateValues[p]));
  expected.emplace_back(0, kStateValues[0]);
  EXPECT_EQ(instance.master.pushes, expected);

  EXPECT_EQ(difference(instance.stateChunk(), vector), "");
}

#ifdef _WIN32
// Every deliverable of every format reads these values straight from the registry.
TEST_F(ByteLayoutVectors, GlobalSettingsAreFourByteBinaryFloatsUnderTheSharedKey) {
  ASSERT_EQ(writeGlobalSetting(kGlobalSettingZoom, 0.125), 0);
  ASSERT_EQ(writeGlobalSetting(kGlobalSettingHintsShown, 0.0), 0);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Corvelind\\ZEMvorna2", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
  const std::pair<const wchar_t*, float> values[] = {{L"ZEMvorna2: 75", 0.125f}, {L"ZEMvorna2: 73", 0.0f}};
  for (const auto& [name, expected] : values) {
    DWORD type = 0;
    uint8_t bytes[8] = {};
    DWORD size = sizeof bytes;
    EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &type, bytes, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    ASSERT_EQ(size, 4u);
    float stored;
    std::memcpy(&stored, bytes, 4);
    EXPECT_EQ(stored, expected);
  }
  RegCloseKey(key);
}
#endif

// The tool that (re)makes the vectors: the bytes this build writes, into the named folder.
TEST_F(ByteLayoutVectors, WritesTheVectorsIntoAFolderWhenAsked) {
  const char* folder = std::getenv("ZEM_WRITE_BYTE_LAYOUT_VECTORS");
  if (folder == nullptr || folder[0] == 0) {
    GTEST_SKIP() << "set ZEM_WRITE_BYTE_LAYOUT_VECTORS=<folder> to (re)make the vectors";
  }
  const Written written = writeVectors();
  const std::pair<const char*, const Bytes*> files[] = {
      {kPresetVector, &written.preset}, {kClipboardVector, &written.clipboard}, {kStateChunkVector, &written.stateChunk}};
  for (const auto& [name, bytes] : files) {
    const std::string path = std::string(folder) + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(std::fwrite(bytes->data(), 1, bytes->size(), file), bytes->size());
    EXPECT_EQ(std::fclose(file), 0) << path;
  }
}

}  // namespace
