// Helpers of the preset records.
#include "core/PresetRecords.h"

#include <cstring>

namespace {
bool isUtf8ContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }
}  // namespace

void setPresetName(PresetRecord* record, const char* text) {
  std::memset(record->name, 0, sizeof record->name);
  if (text == nullptr) return;
  size_t length = strnlen(text, kPresetNameSize - 1);
  // A cut inside a multi-byte character drops that character whole: a stray lead byte would show
  // as a wrong letter and end up in the file name the save offers.
  if (text[length] != 0)
    while (length > 0 && isUtf8ContinuationByte(text[length])) --length;
  std::memcpy(record->name, text, length);
}
