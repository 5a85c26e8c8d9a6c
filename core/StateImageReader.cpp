// Restoring the preset state from a state image.
#include "core/StateImageReader.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/PresetChunkList.h"
#include "core/PresetImageFormat.h"
#include "core/PresetState.h"

namespace {

// The count is read in machine order (false: no swap) and taken as signed, so a word with its top
// bit set counts as negative.
int32_t chunkCountOf(const uint8_t* header) {
  return static_cast<int32_t>(readImageWord(header + kHeaderChunkCount, false));
}

}  // namespace

bool isReadableStateImage(const uint8_t* chunks, size_t available, const uint8_t* header) {
  if (header == nullptr) return false;
  // The list built below is thrown away; listing it only tells whether every chunk fits within the
  // available bytes.
  if (chunkCountOf(header) < 0) return true;
  std::vector<PresetChunk> list;
  return listPresetChunks(chunks, available, chunkCountOf(header), false, &list);
}

bool readStateImage(PresetState* state, const uint8_t* chunks, size_t available, const uint8_t* header) {
  if (state == nullptr || state->stateImageRecords == nullptr || header == nullptr) return false;
  std::vector<PresetChunk> list;
  // The listing runs before anything is written, so a failed listing returns with the state
  // untouched.
  if (!listPresetChunks(chunks, available, chunkCountOf(header), false, &list)) return false;

  PresetRecord records[kFactoryRecordCount];
  // Records start as a copy of the current ones, so a setup with no chunks keeps its record.
  std::memcpy(records, state->stateImageRecords, sizeof records);
  for (const PresetChunk& chunk : list) {
    if (chunk.setupIndex < 0 || chunk.setupIndex >= kFactoryRecordCount) continue;
    PresetRecord& record = records[chunk.setupIndex];
    if (chunk.type == kNameChunk) {
      // A name chunk resets the whole record to the default, so it wipes values set by earlier
      // parameter chunks of the same setup. A first byte of 0 keeps the default name; any other
      // name is cut to kPresetNameSize - 1 bytes.
      record = state->defaultRecord;
      if (chunk.data[0] != 0) {
        std::memcpy(record.name, chunk.data, kPresetNameSize);
        record.name[kPresetNameSize - 1] = 0;
      }
    } else if (chunk.type == kParameterChunk) {
      const uint32_t index = readImageWord(chunk.data, false);
      // The value sits 12 bytes into the chunk. NaN and negatives become 0 and values above 1
      // become 1, so -0.2 gives 0.0 and 1.5 gives 1.0. An index past the parameter count is
      // dropped; because it is unsigned, a negative word is dropped too.
      float value = readImageFloat(chunk.data + 12, false);
      if (std::isnan(value) || value < 0.0f) value = 0.0f;
      if (value > 1.0f) value = 1.0f;
      if (index < static_cast<uint32_t>(kPresetParameterCount)) record.values[index] = value;
    }
  }

  state->bypass = static_cast<int32_t>(readImageWord(header + kHeaderBypass, false));
  const int32_t zoom = static_cast<int32_t>(readImageWord(header + kHeaderZoomPercent, false));
  // A zoom of 0 or below keeps the current zoom.
  if (zoom > 0) state->zoomPercent = zoom;
  std::memcpy(state->stateImageRecords, records, sizeof records);

  int32_t active = static_cast<int32_t>(readImageWord(header + kHeaderActiveSetup, false));
  if (active < 0 || active >= kFactoryRecordCount) active = 0;
  activatePresetSetup(state, true);
  // Current and reference get the same record, which matches the cleared modified flag. Copying A
  // into B leaves both setups equal.
  state->setupA.current = state->stateImageRecords[active];
  state->setupA.reference = state->stateImageRecords[active];
  state->setupA.modified = 0;
  state->setupB = state->setupA;
  state->entry = -1;
  return true;
}
