// Checked listing of an image's chunks.
#include "core/PresetChunkList.h"

#include "core/PresetImageFormat.h"

// Reads the chunk count and payload size from the header unswapped, because the caller has already
// brought the header into native order; only the chunk words themselves are read with swapped.
bool collectPresetChunks(const uint8_t* chunks, size_t available, const uint8_t* header, bool swapped,
                         std::vector<PresetChunk>* list) {
  list->clear();
  if (header == nullptr) return false;
  const int32_t count = static_cast<int32_t>(readImageWord(header + kHeaderChunkCount, false));
  const int32_t payload = static_cast<int32_t>(readImageWord(header + kHeaderPayloadSize, false));
  // The payload size bounds the walk, so bytes past it are never looked at; a negative size, one
  // over 1 MiB, or one beyond the available bytes refuses the image.
  if (payload < 0 || payload > kMaxPresetImagePayload || static_cast<size_t>(payload) > available) return false;
  return listPresetChunks(chunks, static_cast<size_t>(payload), count, swapped, list);
}

bool listPresetChunks(const uint8_t* chunks, size_t bytes, int32_t count, bool swapped, std::vector<PresetChunk>* list) {
  list->clear();
  if (count < 0 || count > kMaxPresetImageChunks) return false;
  if (bytes > 0 && chunks == nullptr) return false;
  size_t position = 0;
  const size_t end = bytes;
  for (int32_t i = 0; i < count; ++i) {
    // A head that no longer fits ends the walk early; the count comparison after the loop then
    // turns the short list into a failure.
    if (end - position < static_cast<size_t>(kPresetChunkHeadSize)) break;
    const uint8_t* head = chunks + position;
    PresetChunk chunk;
    chunk.type = static_cast<int32_t>(readImageWord(head, swapped));
    chunk.size = static_cast<int32_t>(readImageWord(head + 4, swapped));
    chunk.setupIndex = static_cast<int32_t>(readImageWord(head + 8, false));
    chunk.data = head + kPresetChunkHeadSize;
    position += kPresetChunkHeadSize;
    // end - position cannot underflow because position never passes end; e.g. with 30 bytes, one
    // 12-byte head leaves 18, so a chunk size of 20 stops the walk here.
    if (chunk.size < 0 || static_cast<size_t>(chunk.size) > end - position) break;
    if (chunk.type == kNameChunk && chunk.size < kNameChunkMinimumSize) break;
    if (chunk.type == kParameterChunk && chunk.size < kParameterChunkMinimumSize) break;
    position += static_cast<size_t>(chunk.size);
    list->push_back(chunk);
  }
  // Every early exit from the loop leaves fewer chunks than count, so this one comparison covers
  // all the checks above and clears the partial list.
  if (list->size() != static_cast<size_t>(count)) {
    list->clear();
    return false;
  }
  return true;
}
