// Byte order of preset images.
#include "core/PresetImageFormat.h"

#include <cstring>

PresetImageOrder presetImageOrder(const uint8_t* bytes, size_t size) {
  // The magic is checked before any other byte, so null or short input is classed foreign rather
  // than read.
  if (bytes == nullptr || size < 4) return PresetImageOrder::kForeign;
  if (std::memcmp(bytes, kPresetImageMagic, 4) == 0) return PresetImageOrder::kNative;
  if (std::memcmp(bytes, kSwappedPresetImageMagic, 4) == 0) return PresetImageOrder::kSwapped;
  return PresetImageOrder::kForeign;
}

void swapPresetHeader(uint8_t* header) {
  if (header == nullptr) return;
  // Offsets 5, 9, ..., 37 give the nine words after the kind byte; in each word bytes 0..3 become
  // 3..0.
  for (int offset = kHeaderVersion; offset <= kHeaderReserved; offset += 4) {
    uint8_t* word = header + offset;
    uint8_t t = word[0];
    word[0] = word[3];
    word[3] = t;
    t = word[1];
    word[1] = word[2];
    word[2] = t;
  }
}

uint32_t readImageWord(const uint8_t* at, bool swapped) {
  // Assembled byte by byte, so the result does not depend on the host's byte order; bytes 01 02 03
  // 04 give 0x04030201, or 0x01020304 when swapped.
  const uint32_t little = static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
                          (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
  if (!swapped) return little;
  return (little >> 24) | ((little >> 8) & 0xFF00u) | ((little << 8) & 0xFF0000u) | (little << 24);
}

float readImageFloat(const uint8_t* at, bool swapped) {
  const uint32_t bits = readImageWord(at, swapped);
  float value;
  // memcpy takes over the 32 bits as a float unchanged, without a pointer cast.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void writeImageWord(uint8_t* at, uint32_t value) {
  // Always writes little-endian, so every image written here is in native order.
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void writeImageFloat(uint8_t* at, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  writeImageWord(at, bits);
}
