// The checked walk over an image's chunks that every reader starts with: the payload must lie
// within the bytes at hand, every chunk head and its data within the payload, the chunk count
// must be bounded, and name and parameter chunks must be large enough for what is read from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PresetChunk {
  int32_t type;
  int32_t size;
  int32_t setupIndex;  // as stored (native order); only state images use it
  const uint8_t* data;
};

// header: the 41 header bytes in native order (already swapped back for a swapped image);
// swapped: whether the chunk words are byte-reversed. Fills chunks and returns true when the
// image is well formed; returns false (chunks empty) on any violation, a negative chunk count
// included. The header's payload size must lie within the bytes at hand and bounds the walk.
bool collectPresetChunks(const uint8_t* chunks, size_t available, const uint8_t* header, bool swapped,
                         std::vector<PresetChunk>* list);

// The walk itself: count chunks (0..kMaxPresetImageChunks), each head and its data within the
// first bytes bytes of chunks. True (and the chunks listed) when all of them are there.
bool listPresetChunks(const uint8_t* chunks, size_t bytes, int32_t count, bool swapped, std::vector<PresetChunk>* list);
