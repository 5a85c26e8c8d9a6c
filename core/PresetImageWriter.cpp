// Writing preset images.
#include "core/PresetImageWriter.h"

#include <cstring>

#include "core/ParameterModel.h"
#include "core/PresetImageFormat.h"
#include "core/PresetState.h"

namespace {

// A parameter goes into images when either flag bit is set; counting and writing use this same
// test, so the header's chunk count and payload size match what buildImage writes.
bool parameterIsStored(int index) {
  return (getParameterFlags(index) & (kParamFlagInPresetImage | kParamFlagPresetAndUndo)) != 0;
}

int storedParameterCount() {
  int count = 0;
  for (int p = 0; p < kPresetParameterCount; ++p) {
    if (parameterIsStored(p)) ++count;
  }
  return count;
}

// Each setup is a name chunk of 12 + 156 bytes plus 12 + 20 bytes per stored parameter; with all
// eight stored that is 168 + 256 = 424, so imageSize(1) is 465 and imageSize(3) is 41 + 1272 =
// 1313.
int payloadSize(int setups) {
  return setups * ((kPresetChunkHeadSize + kNameChunkDataSize) +
                   storedParameterCount() * (kPresetChunkHeadSize + kParameterChunkDataSize));
}

int imageSize(int setups) { return kPresetImageHeaderSize + payloadSize(setups); }

uint8_t* writeChunkHead(uint8_t* at, int32_t type, int32_t size, int32_t setup) {
  writeImageWord(at, static_cast<uint32_t>(type));
  writeImageWord(at + 4, static_cast<uint32_t>(size));
  writeImageWord(at + 8, static_cast<uint32_t>(setup));
  return at + kPresetChunkHeadSize;
}

// Writes a complete image into out, which holds imageSize(setupCount) bytes.
void buildImage(uint8_t kind, const PresetRecord* const* setups, int setupCount, int32_t bypass, int32_t zoom,
                uint8_t* out) {
  // Zeroing first leaves the reserved header word, the zero words of each parameter chunk and the
  // name chunk's bytes after the name at 0.
  std::memset(out, 0, static_cast<size_t>(imageSize(setupCount)));
  std::memcpy(out, kPresetImageMagic, 4);
  out[kHeaderKind] = kind;
  writeImageWord(out + kHeaderVersion, kPresetImageVersion);
  writeImageWord(out + kHeaderParameterCount, kPresetParameterCount);
  // One name chunk and one chunk per stored parameter for each setup, e.g. 3 × (1 + 8) = 27 for a
  // state image with all eight stored.
  writeImageWord(out + kHeaderChunkCount, static_cast<uint32_t>(setupCount * (1 + storedParameterCount())));
  // The active-setup word is always written as 0.
  writeImageWord(out + kHeaderActiveSetup, 0);
  writeImageWord(out + kHeaderPayloadSize, static_cast<uint32_t>(payloadSize(setupCount)));
  writeImageWord(out + kHeaderConstant, kPresetImageConstant);
  writeImageWord(out + kHeaderBypass, static_cast<uint32_t>(bypass));
  writeImageWord(out + kHeaderZoomPercent, static_cast<uint32_t>(zoom));
  uint8_t* at = out + kPresetImageHeaderSize;
  for (int setup = 0; setup < setupCount; ++setup) {
    at = writeChunkHead(at, kNameChunk, kNameChunkDataSize, setup);
    // Copies kPresetNameSize bytes of the name into the 156-byte chunk data; the rest stays zero
    // from the memset.
    std::memcpy(at, setups[setup]->name, kPresetNameSize);
    at += kNameChunkDataSize;
    for (int p = 0; p < kPresetParameterCount; ++p) {
      if (!parameterIsStored(p)) continue;
      at = writeChunkHead(at, kParameterChunk, kParameterChunkDataSize, setup);
      writeImageWord(at, static_cast<uint32_t>(p));
      // The value sits 12 bytes into the chunk data, after the index and two zero words, where
      // both readers take it from.
      writeImageFloat(at + 12, setups[setup]->values[p]);
      at += kParameterChunkDataSize;
    }
  }
}

}  // namespace

int writePresetImage(const PresetState* state, const PresetRecord* record, uint8_t** buffer) {
  if (buffer == nullptr) return 0;
  *buffer = nullptr;
  if (record == nullptr) return 0;
  const int size = imageSize(1);
  *buffer = new uint8_t[static_cast<size_t>(size)];
  const PresetRecord* setups[] = {record};
  buildImage(kPresetImageKind, setups, 1, state != nullptr ? state->bypass : 0,
             state != nullptr ? state->zoomPercent : 0, *buffer);
  return size;
}

int writeStateImage(PresetState* state, uint8_t** buffer) {
  if (buffer == nullptr) return 0;
  *buffer = nullptr;
  if (state == nullptr || state->stateImageRecords == nullptr) return 0;
  // This writes into the state: stateImageRecords[0] is overwritten with the active current
  // record, so the image carries the live values of the active setup.
  if (state->activeCurrent != nullptr) state->stateImageRecords[0] = *state->activeCurrent;
  const int size = imageSize(3);
  *buffer = new uint8_t[static_cast<size_t>(size)];
  // stateImageRecords must hold at least three records, since all three are read.
  const PresetRecord* setups[] = {&state->stateImageRecords[0], &state->stateImageRecords[1],
                                  &state->stateImageRecords[2]};
  buildImage(kStateImageKind, setups, 3, state->bypass, state->zoomPercent, *buffer);
  return size;
}

int writeStateChunkImage(PresetState* state, uint8_t** pointer) {
  if (pointer != nullptr) *pointer = nullptr;
  if (state == nullptr || state->stateChunkBuffer == nullptr) return 0;
  uint8_t* image = nullptr;
  const int size = writeStateImage(state, &image);
  // The temporary image is freed on this path too; a buffer smaller than the image plus 8 bytes
  // gives 0 and leaves *pointer null.
  if (size <= 0 || size + kStateChunkPrefixSize > state->stateChunkBufferSize) {
    freePresetImage(image);
    return 0;
  }
  uint8_t* chunk = state->stateChunkBuffer;
  // The whole buffer is zeroed so bytes after the image do not keep the content of an earlier
  // chunk.
  std::memset(chunk, 0, static_cast<size_t>(state->stateChunkBufferSize));
  writeImageWord(chunk, kPresetImageVersion);
  std::memcpy(chunk + 4, kPresetImageMagic, 4);
  std::memcpy(chunk + kStateChunkPrefixSize, image, static_cast<size_t>(size));
  freePresetImage(image);
  if (pointer != nullptr) *pointer = chunk;
  // E.g. 1313 + 8 = 1321 when all eight parameters are stored.
  return size + kStateChunkPrefixSize;
}

int stateChunkImageSize(const PresetState* state) {
  if (state == nullptr || state->stateChunkBuffer == nullptr || state->stateImageRecords == nullptr) return 0;
  // Unlike writeStateChunkImage it does not copy the active record into stateImageRecords; that
  // copy would not change the size.
  const int size = imageSize(3) + kStateChunkPrefixSize;
  return size <= state->stateChunkBufferSize ? size : 0;
}

// delete[] matches the new[] of the writers, and a null buffer is accepted.
void freePresetImage(uint8_t* buffer) { delete[] buffer; }
