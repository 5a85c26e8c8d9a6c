// Helpers of the preset records.
#include "core/PresetRecords.h"

#include <cstring>

void setPresetName(PresetRecord* record, const char* text) {
  std::memset(record->name, 0, sizeof record->name);
  if (text == nullptr) return;
  const size_t length = strnlen(text, kPresetNameSize - 1);
  std::memcpy(record->name, text, length);
}
