// Fuzz target: the preset-file reader over arbitrary bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/PresetImageReader.h"
#include "core/PresetRecords.h"

// Fills the record with known values and lets readPresetImage try the bytes. The fuzzer sees a
// crash when a failed read changed the record, when the name lost its terminator, or when a value
// left 0 to 1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PresetRecord record{};
  std::memcpy(record.name, "before", 7);
  for (float& value : record.values) value = 0.5f;
  const PresetRecord before = record;
  const bool loaded = readPresetImage(data, size, record);
  if (!loaded && std::memcmp(&record, &before, sizeof record) != 0) std::abort();  // a failed read changed the record
  if (record.name[kPresetNameSize - 1] != 0) std::abort();
  for (float value : record.values) {
    // Written negated so that NaN fails too, since every comparison with NaN is false.
    if (!(value >= 0.0f && value <= 1.0f)) std::abort();
  }
  return 0;
}
