// Building and editing preset images byte by byte.
#include "tests/core/PresetImageBytes.h"

#include <algorithm>
#include <cstring>

#include "core/PresetImageWriter.h"
#include "core/PresetRecords.h"

namespace imagebytes {

// Copies what writePresetImage allocated into a vector and frees that buffer with freePresetImage,
// so callers hold only the vector.
std::vector<uint8_t> presetImage(const PresetState* state, const PresetRecord& record) {
  uint8_t* buffer = nullptr;
  const int size = writePresetImage(state, &record, &buffer);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  freePresetImage(buffer);
  return bytes;
}

std::vector<uint8_t> stateImage(PresetState* state) {
  uint8_t* buffer = nullptr;
  const int size = writeStateImage(state, &buffer);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  freePresetImage(buffer);
  return bytes;
}

// Reads four bytes as a little-endian word, and the caller must keep at + 3 inside the vector;
// bytes 00 00 00 02 at offset 5 read as 0x02000000.
uint32_t word(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

void setWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void setFloat(std::vector<uint8_t>& bytes, size_t at, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  setWord(bytes, at, bits);
}

namespace {
void reverseWord(std::vector<uint8_t>& bytes, size_t at) { std::reverse(bytes.begin() + at, bytes.begin() + at + 4); }
}  // namespace

// Reverses the nine header words at 5 through 37, then the three header words of each chunk from
// 41, plus the index and value words at +12 and +24 of a type-1 chunk. The name text stays as it
// is. The count, types and sizes come from the unswapped input.
std::vector<uint8_t> byteSwapped(const std::vector<uint8_t>& image) {
  std::vector<uint8_t> out = image;
  std::memcpy(out.data(), "w9Vk", 4);
  const uint32_t count = word(image, 13);
  for (size_t at = 5; at <= 37; at += 4) reverseWord(out, at);
  size_t at = 41;
  // Stops once a 12-byte chunk header would no longer fit.
  for (uint32_t i = 0; i < count && at + 12 <= image.size(); ++i) {
    const uint32_t type = word(image, at);
    const uint32_t size = word(image, at + 4);
    reverseWord(out, at);
    reverseWord(out, at + 4);
    reverseWord(out, at + 8);
    if (type == 1 && at + 28 <= image.size()) {
      reverseWord(out, at + 12);
      reverseWord(out, at + 24);
    }
    if (size > image.size()) break;  // a damaged chunk: swap no further
    // A chunk spans its 12-byte header plus its size, so a name chunk of 156 puts the first
    // parameter chunk at 41 + 168 = 209.
    at += 12 + size;
  }
  return out;
}

PresetRecord sampleRecord(const char* name, float base) {
  PresetRecord record{};
  setPresetName(&record, name);
  // Base 0.6 gives 0.6 up to 0.95, all within 0..1.
  for (int p = 0; p < 8; ++p) record.values[p] = base + 0.05f * static_cast<float>(p);
  return record;
}

}  // namespace imagebytes
