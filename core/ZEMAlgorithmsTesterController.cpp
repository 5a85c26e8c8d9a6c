// The product controller and its state chunk.
#include "core/ZEMAlgorithmsTesterController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/FactoryPrograms.h"
#include "core/ParameterIds.h"
#include "core/PresetImageFormat.h"
#include "core/PresetImageWriter.h"
#include "core/PresetState.h"
#include "core/StateChunk.h"
#include "core/StateImageReader.h"
#include "core/ZEMMasterController.h"
#include "core/ZoomFactor.h"

ZEMAlgorithmsTesterController::ZEMAlgorithmsTesterController(ZEMMasterController* master) : master_(master) {
  if (master_ == nullptr) return;
  double defaults[kPresetParameterCount];
  getFactoryProgram(0, defaults, nullptr, nullptr);
  for (int id = 0; id < kPresetParameterCount; ++id) master_->setParameter(id, defaults[id]);
}

ZEMAlgorithmsTesterController::~ZEMAlgorithmsTesterController() { delete[] chunk_; }

void ZEMAlgorithmsTesterController::initialize() {}

void ZEMAlgorithmsTesterController::setParameter(int id, double value) {
  if (id == kParamOnOff) parameterZero_ = value;
  if (id == kParamNonlinearity) parameterOne_ = value;
}

int ZEMAlgorithmsTesterController::getStateChunk(void** data) {
  if (data != nullptr) *data = nullptr;
  PresetState* state = master_ != nullptr ? master_->getPresetState() : nullptr;
  if (state == nullptr || data == nullptr) return 0;
  uint8_t* image = nullptr;
  const int imageSize = writeStateChunkImage(state, &image);
  const size_t size = static_cast<size_t>(imageSize) + kStateChunkDoubleBlockSize;
  // The new buffer first: should allocating it throw, the old one is still whole and owned.
  auto* chunk = new uint8_t[size]();
  if (imageSize > 0) std::memcpy(chunk, image, static_cast<size_t>(imageSize));
  writeStateChunkDouble(chunk + imageSize, parameterZero_);
  delete[] chunk_;
  chunk_ = chunk;
  *data = chunk_;
  return static_cast<int>(size);
}

bool ZEMAlgorithmsTesterController::setStateChunk(const void* data, int size) {
  if (master_ == nullptr || size < 0) return false;
  const int usable = std::min(size, kMaxStateChunkSize);
  PresetState* state = master_->getPresetState();
  if (state == nullptr) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (bytes == nullptr && usable > 0) return false;

  // The image is checked before anything is applied, so one whose chunks run past the bytes
  // leaves the instance as it was. One with a negative chunk count restores no setups, and the
  // restore goes on with the remaining steps.
  const bool hasImage = state->controller != nullptr && stateChunkHasMagic(bytes, static_cast<size_t>(usable));
  if (hasImage && (usable < kStateChunkChunksOffset ||
                   !isReadableStateImage(bytes + kStateChunkChunksOffset,
                                         static_cast<size_t>(usable - kStateChunkChunksOffset),
                                         bytes + kStateChunkImageOffset))) {
    return false;
  }
  // The rebuilt image has the same size whatever it holds, so where the double block must
  // start is known before the restore.
  const int imageSize = stateChunkImageSize(state);
  const bool hasDoubles = usable - imageSize == kStateChunkDoubleBlockSize;

  if (hasImage) {
    readStateImage(state, bytes + kStateChunkChunksOffset, static_cast<size_t>(usable - kStateChunkChunksOffset),
                   bytes + kStateChunkImageOffset);
    state->controller->setParameter(kPseudoBypass, static_cast<double>(state->bypass));
    state->controller->setParameter(kPseudoGuiZoom, getStoredZoomFactor(state));
  }
  const PresetRecord restored = state->setupA.current;
  for (int id = 0; id < kPresetParameterCount; ++id) master_->setParameter(id, restored.values[id]);
  uint8_t* rebuilt = nullptr;
  writeStateChunkImage(state, &rebuilt);
  parameterZero_ = 1.0;
  parameterOne_ = 0.0;
  double first = 1.0;
  if (hasDoubles) {
    // A NaN among the doubles ends the restore here: the setups and ids 0..7 stand, and id 0
    // keeps the value its record gave it.
    for (int i = 0; i < kStateChunkDoubleCount; ++i) {
      if (std::isnan(readStateChunkDouble(bytes + imageSize + 8 * i))) return true;
    }
    first = std::clamp(readStateChunkDouble(bytes + imageSize), 0.0, 1.0);
    parameterZero_ = first;
  }
  master_->setParameter(kParamOnOff, first);
  return true;
}

bool ZEMAlgorithmsTesterController::receiveMessageFromProcessor(const void*, int) { return true; }

void ZEMAlgorithmsTesterController::idle() {}
