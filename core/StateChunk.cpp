// Byte helpers of the state chunk.
#include "core/StateChunk.h"

#include <cstring>

#include "core/PresetImageFormat.h"

bool stateChunkHasMagic(const uint8_t* data, size_t size) {
  if (data == nullptr || size < 8) return false;
  return presetImageOrder(data + 4, size - 4) != PresetImageOrder::kForeign;
}

double readStateChunkDouble(const uint8_t* at) {
  uint64_t bits = 0;
  // Byte 7 is shifted in first, so it ends up most significant and the bytes are read
  // little-endian on any machine: bytes 00 00 00 00 00 00 F0 3F give 0x3FF0000000000000, which is
  // 1.0.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | at[i];
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void writeStateChunkDouble(uint8_t* at, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // The least significant byte goes first, the mirror of readStateChunkDouble, so a written double
  // reads back bit for bit.
  for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}
