// Entry label and shown name of the preset name field.
#include "presetbar/PresetNameDisplayText.h"

#include <cstdio>
#include <cstring>

#include "core/PresetRecords.h"

void formatPresetEntryLabel(int entry, char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return;
  // A negative entry marks a preset not chosen from the list, such as a paste; entries below 10
  // get a leading zero, so 7 gives "07: ".
  if (entry < 0) {
    std::snprintf(out, capacity, "CP:");
  } else if (entry < 10) {
    std::snprintf(out, capacity, "0%d: ", entry);
  } else {
    std::snprintf(out, capacity, "%d: ", entry);
  }
}

void formatPresetDisplayName(const PresetRecord* record, bool modified, char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return;
  char name[kPresetNameSize];
  if (record != nullptr) {
    // strnlen bounds the copy when the name fills its field without a terminator; at most
    // kPresetNameSize - 1 bytes are kept.
    const size_t length = strnlen(record->name, kPresetNameSize - 1);
    std::memcpy(name, record->name, length);
    name[length] = 0;
  } else {
    std::snprintf(name, sizeof name, "current");
  }
  std::snprintf(out, capacity, modified ? "%s *" : "%s", name);
}
