// The product's state chunk, the blob every adapter stores as its saved controller state:
//   0   u32 0x02000000 (bytes 00 00 00 02), not checked when read
//   4   magic "kV9w" (readers also take "w9Vk"; the image is read unswapped either way)
//   8   the full-state image of the PresetState (1,313 bytes in this product)
//   8+N 64 little-endian doubles: parameter 0's value, then 63 zeros
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kStateChunkDoubleCount = 64;
constexpr int kStateChunkDoubleBlockSize = kStateChunkDoubleCount * 8;
constexpr int kMaxStateChunkSize = 44977;  // larger chunks are read as if cut to this size
constexpr int kStateChunkImageOffset = 8;
constexpr int kStateChunkChunksOffset = kStateChunkImageOffset + 41;

// Whether bytes 4..7 hold the magic in either form (false for fewer than 8 bytes).
bool stateChunkHasMagic(const uint8_t* data, size_t size);

double readStateChunkDouble(const uint8_t* at);
void writeStateChunkDouble(uint8_t* at, double value);
