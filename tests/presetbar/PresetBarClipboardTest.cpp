// Copy and paste through the preset bar: the clipboard value "MemoA" round trip, the "CP:"
// entry label after a paste, and clipboard values that must change nothing at all.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/PresetRecords.h"
#include "core/PresetState.h"
#include "core/SettingsStore.h"
#include "platform/win32/ZEMRegistry.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/PresetClipboard.h"
#include "tests/core/PresetImageBytes.h"
#include "tests/presetbar/PresetBarFixture.h"

namespace {

using zemtest::PresetBarFixture;

// Writes the given bytes as the clipboard registry value that paste reads, without going through
// copy. A fatal assertion in this void helper returns from the helper only, so the calling test
// keeps running after a failed write.
void storeClipboardValue(const std::vector<uint8_t>& bytes)
{
  ASSERT_EQ(ZEMPlatform::registrySetValue(kSettingsKey, kClipboardPresetValue, ZEMPlatform::kRegistryBinary,
                                          bytes.data(), static_cast<uint32_t>(bytes.size())),
            ZEMPlatform::kRegistryOk);
}

// Only the time of day is set and every date field stays zero. Copy names its record from these
// fields zero-padded, so at(14, 5, 9) gives "clipboard 14:05:09".
std::tm at(int hour, int minute, int second)
{
  std::tm t{};
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

class PresetBarClipboardTest : public PresetBarFixture
{
};

TEST_F(PresetBarClipboardTest, CopyThenPasteRestoresTheCopiedPresetNamedByTheTimeOfTheCopy)
{
  bar->openRouted();
  master.setParameter(2, 0.25);
  ASSERT_TRUE(copyPresetToClipboard(state, at(14, 5, 9)));
  const PresetRecord copied = *state->activeCurrent;
  EXPECT_STREQ(state->clipboardRecord.name, "clipboard 14:05:09");

  // Changing a parameter after the copy marks the setup modified, so the paste has a mark to
  // clear.
  master.setParameter(2, 0.75);
  ASSERT_EQ(*state->activeModified, 1);
  // Counted before the control change, so the check after it shows that the paste added no undo
  // step.
  const int stepsBefore = undoableSteps();
  // Cleared so that only pushes made by the control change below are inspected.
  master.pushes.clear();
  bar->controlValueChanged(67, 1.0);

  EXPECT_EQ(std::memcmp(state->activeCurrent->values, copied.values, sizeof copied.values), 0);
  EXPECT_STREQ(state->activeCurrent->name, "clipboard 14:05:09");
  // After the paste the reference equals the current record: the pasted preset is the new
  // baseline, which is why the modified flag reads 0.
  EXPECT_EQ(std::memcmp(state->activeReference, state->activeCurrent, sizeof(PresetRecord)), 0);
  EXPECT_EQ(*state->activeModified, 0);
  // Entry -1 is the value the entry label formats as "CP:".
  EXPECT_EQ(state->entry, -1);
  EXPECT_EQ(undoableSteps(), stepsBefore) << "a paste leaves no undo step";
  ASSERT_FALSE(master.pushes.empty());
  EXPECT_EQ(master.pushes.front().first, 86);
  EXPECT_STREQ(nameLabel(), "CP:");
  EXPECT_STREQ(nameShown(), "clipboard 14:05:09");
}

TEST_F(PresetBarClipboardTest, TheCopyButtonStoresAnImageThatAnotherInstancePastes)
{
  bar->openRouted();
  master.setParameter(4, 0.125);
  bar->controlValueChanged(65, 1.0);
  // Null type and data pointers ask the registry only for the stored size, which must be set by
  // the copy command above.
  uint32_t size = 0;
  ASSERT_EQ(ZEMPlatform::registryGetValue(kSettingsKey, kClipboardPresetValue, nullptr, nullptr, &size),
            ZEMPlatform::kRegistryOk);
  EXPECT_GT(size, 41u);

  // A second PresetState with its own master reaches the copied image only through the registry
  // value.
  RecordingMasterController otherMaster;
  PresetState* other = new PresetState(&otherMaster);
  otherMaster.state = other;
  EXPECT_TRUE(pastePresetFromClipboard(other));
  EXPECT_EQ(other->activeCurrent->values[4], 0.125f);
  EXPECT_EQ(std::strncmp(other->activeCurrent->name, "clipboard ", 10), 0);
  // This state is not the fixture's, so it is released here.
  releasePresetState(other);
}

TEST_F(PresetBarClipboardTest, AByteSwappedClipboardImagePastesTheSameValues)
{
  PresetRecord record = imagebytes::sampleRecord("Swapped", 0.1f);
  // The same image with its byte order swapped must paste to the same name and values.
  storeClipboardValue(imagebytes::byteSwapped(imagebytes::presetImage(state, record)));
  ASSERT_TRUE(pastePresetFromClipboard(state));
  EXPECT_STREQ(state->activeCurrent->name, "Swapped");
  EXPECT_EQ(std::memcmp(state->activeCurrent->values, record.values, sizeof record.values), 0);
}

// Every value that is not a well-formed one-preset image: nothing may change, not the setups,
// not the modified flag, not the selection, not the clipboard record, and nothing is pushed.
TEST_F(PresetBarClipboardTest, ARejectedClipboardValueChangesNothing)
{
  const PresetRecord good = imagebytes::sampleRecord("Good", 0.2f);
  const std::vector<uint8_t> image = imagebytes::presetImage(state, good);

  std::vector<uint8_t> foreign = image;
  foreign[0] = 'x';
  std::vector<uint8_t> stateKind = image;
  stateKind[4] = '8';
  std::vector<uint8_t> outOfRange = image;
  imagebytes::setFloat(outOfRange, imagebytes::parameterValueAt(3), 1.5f);
  std::vector<uint8_t> payloadTooLong = image;
  imagebytes::setWord(payloadTooLong, 21, 100000);
  // A 100-byte prefix ends inside a chunk; the 40-byte prefix below is shorter than the header.
  std::vector<uint8_t> cutShort(image.begin(), image.begin() + 100);
  std::vector<uint8_t> chunkTooLarge = image;
  imagebytes::setWord(chunkTooLarge, imagebytes::kNameChunkAt + 4, 0x7fffffff);
  std::vector<uint8_t> headerOnly(image.begin(), image.begin() + 40);
  // The valid image is copied to the front, so only the total size can reject this value.
  std::vector<uint8_t> huge(kMaxClipboardImageSize + 1, 0);
  std::memcpy(huge.data(), image.data(), image.size());

  const struct
  {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"four bytes", {'k', 'V', '9', 'w'}},
      {"shorter than the header", headerOnly},
      {"foreign magic", foreign},
      {"a state image", stateKind},
      {"a value outside 0..1", outOfRange},
      {"a payload past the value", payloadTooLong},
      {"cut inside a chunk", cutShort},
      {"a chunk larger than the value", chunkTooLarge},
      {"longer than any clipboard image", huge},
  };

  bar->openRouted();
  // A clipboard record set beforehand shows any overwrite by a rejected paste.
  state->clipboardRecord = imagebytes::sampleRecord("Stale", 0.6f);
  // The modified flag becomes 1 here and must stay 1 through every case.
  master.setParameter(1, 0.33);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    storeClipboardValue(c.bytes);
    // Snapshots are taken per case, so each case is checked against the state the previous one
    // left.
    const PresetSetup setupA = state->setupA;
    const PresetSetup setupB = state->setupB;
    const PresetRecord clipboard = state->clipboardRecord;
    const int entry = state->entry;
    master.pushes.clear();

    bar->controlValueChanged(67, 1.0);

    EXPECT_EQ(std::memcmp(&state->setupA, &setupA, sizeof setupA), 0);
    EXPECT_EQ(std::memcmp(&state->setupB, &setupB, sizeof setupB), 0);
    EXPECT_EQ(*state->activeModified, 1);
    EXPECT_EQ(std::memcmp(&state->clipboardRecord, &clipboard, sizeof clipboard), 0);
    EXPECT_EQ(state->entry, entry);
    EXPECT_TRUE(master.pushes.empty());
    // A label of "CP:" would mean the selection moved to a pasted entry.
    EXPECT_NE(std::string(nameLabel()), "CP:");
  }
}

TEST_F(PresetBarClipboardTest, AMissingClipboardValuePastesNothingButRefreshesTheName)
{
  bar->openRouted();
  master.setParameter(0, 0.9);
  // The fresh profile holds no clipboard value; the stale text shows that the name field is
  // rewritten anyway, with the modified mark.
  setNameShown("stale");
  bar->controlValueChanged(67, 1.0);
  EXPECT_EQ(std::string(nameShown()), std::string(state->activeCurrent->name) + " *");
  EXPECT_EQ(*state->activeModified, 1);
}

}  // namespace
