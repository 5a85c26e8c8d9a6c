// Fuzz target: the pasted clipboard image reader over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/PresetImageReader.h"
#include "core/PresetRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PresetRecord record{};
  std::memcpy(record.name, "clipboard", 10);
  for (float& value : record.values) value = 0.25f;
  const PresetRecord before = record;
  const bool pasted = readClipboardPresetImage(data, size, &record);
  if (!pasted && std::memcmp(&record, &before, sizeof record) != 0) std::abort();  // a refused paste changed the record
  if (record.name[kPresetNameSize - 1] != 0) std::abort();
  for (float value : record.values) {
    if (!(value >= 0.0f && value <= 1.0f)) std::abort();
  }
  return 0;
}
