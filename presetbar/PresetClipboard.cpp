// Copy and paste of the clipboard preset through the settings store.
#include "presetbar/PresetClipboard.h"

#include <cstdio>
#include <vector>

#include "core/PresetImageFormat.h"
#include "core/PresetImageReader.h"
#include "core/PresetImageWriter.h"
#include "core/PresetRecords.h"
#include "core/PresetSelection.h"
#include "core/PresetState.h"
#include "core/SettingsStore.h"
#include "platform/win32/ZEMRegistry.h"

bool copyPresetToClipboard(PresetState* state, const std::tm& localTime) {
  if (state == nullptr || state->activeCurrent == nullptr) return false;
  // The clipboard record is replaced before anything is stored, so the state keeps this copy even
  // when writing the image later fails.
  state->clipboardRecord = *state->activeCurrent;
  char name[kPresetNameSize];
  // The "% 100" bounds each field to two digits, so the name has a fixed length; 14:05:09 gives
  // "clipboard 14:05:09".
  std::snprintf(name, sizeof name, "clipboard %02d:%02d:%02d", localTime.tm_hour % 100, localTime.tm_min % 100,
                localTime.tm_sec % 100);
  setPresetName(&state->clipboardRecord, name);

  uint8_t* image = nullptr;
  const int size = writePresetImage(state, &state->clipboardRecord, &image);
  if (size <= 0 || image == nullptr) return false;
  // The image is stored as a binary value and then freed, whatever the store answered; only the
  // store's status decides the result.
  const int status = ZEMPlatform::registrySetValue(kSettingsKey, kClipboardPresetValue, ZEMPlatform::kRegistryBinary,
                                                   image, static_cast<uint32_t>(size));
  freePresetImage(image);
  return status == ZEMPlatform::kRegistryOk;
}

bool copyPresetToClipboard(PresetState* state) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills a local structure rather than a shared static one; a failed conversion
  // stores nothing and gives false.
  if (localtime_r(&now, &local) == nullptr) return false;
  return copyPresetToClipboard(state, local);
}

bool pastePresetFromClipboard(PresetState* state) {
  if (state == nullptr || state->activeCurrent == nullptr || state->activeReference == nullptr ||
      state->activeModified == nullptr) {
    return false;
  }
  // The first read passes no buffer and only learns the value's size, so the limits below are
  // checked before anything is allocated.
  uint32_t type = 0;
  uint32_t size = 0;
  if (ZEMPlatform::registryGetValue(kSettingsKey, kClipboardPresetValue, &type, nullptr, &size) !=
      ZEMPlatform::kRegistryOk) {
    return false;
  }
  // Anything shorter than the header cannot be an image; anything far longer is not ours.
  if (size < static_cast<uint32_t>(kPresetImageHeaderSize) || size > kMaxClipboardImageSize) return false;
  std::vector<uint8_t> image(size);
  uint32_t read = size;
  if (ZEMPlatform::registryGetValue(kSettingsKey, kClipboardPresetValue, &type, image.data(), &read) !=
          ZEMPlatform::kRegistryOk ||
      read != size) {
    return false;  // the value changed between the two reads
  }

  // The image is decoded into a copy seeded with the current clipboard record, so a malformed
  // value leaves every record in the state untouched.
  PresetRecord pasted = state->clipboardRecord;
  if (!readClipboardPresetImage(image.data(), image.size(), &pasted)) return false;

  // Current and reference become equal and the modified flag is cleared, so the pasted preset
  // shows unmodified; entry -1 makes the name field's label read "CP:".
  state->clipboardRecord = pasted;
  *state->activeCurrent = pasted;
  *state->activeReference = pasted;
  *state->activeModified = 0;
  applyPresetRecord(state, state->activeCurrent);
  state->entry = -1;
  return true;
}
