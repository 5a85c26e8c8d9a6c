// Construction and release of a PresetState.
#include "core/PresetState.h"

#include <cstring>
#include <memory>

#include "core/FactoryPrograms.h"
#include "core/GlobalSettings.h"
#include "core/PresetLibrary.h"
#include "core/PresetLibraryData.h"
#include "core/PresetSelection.h"
#include "core/SettingsStore.h"
#include "core/ZoomFactor.h"
#include "platform/win32/ZEMDebugOutput.h"

PresetState::PresetState(ZEMMasterController* masterController) {
  zoomPercent = globalZoomPercent;
  controller = masterController;
  // Only the first state of the process finds presetTreesBuilt false and builds the library.
  if (!presetTreesBuilt) setUpUserPresetFolder();

  // Both buffers are taken before this state counts as living, so an allocation that throws
  // leaves neither a leak nor a count that no release will ever take back.
  std::unique_ptr<uint8_t[]> chunkBuffer(new uint8_t[kStateChunkBufferSize]());
  std::unique_ptr<PresetRecord[]> imageRecords(new PresetRecord[kFactoryRecordCount]());
  stateChunkBuffer = chunkBuffer.release();
  stateChunkBufferSize = kStateChunkBufferSize;
  stateImageRecords = imageRecords.release();
  // The count rises only after both allocations have succeeded.
  ++presetStateCount;

  // The 0.5 values stay in place when the load of group 0, category 0, entry 0 fails, under the
  // name "error loading preset".
  for (float& value : setupA.current.values) value = 0.5f;
  getPresetRecord(0, 0, 0, &setupA.current);
  setupA.reference = setupA.current;
  setupB = setupA;
  activatePresetSetup(this, true);

  ZEMPlatform::writeDebugOutput("\n\n#############   Validation of preset names   #############\n");
  for (int program = 0; program < kFactoryRecordCount; ++program) {
    char name[kFactoryProgramNameSize] = "Init";
    double values[kPresetParameterCount] = {};
    // name starts as "Init" and values as zeros before the call.
    getFactoryProgram(program, values, name, nullptr);
    PresetRecord& record = factoryRecords[program];
    setPresetName(&record, name);
    for (int p = 0; p < kPresetParameterCount; ++p) record.values[p] = static_cast<float>(values[p]);
  }
  // Copies all nine factory records into the owned buffer, which was allocated with that same
  // count.
  std::memcpy(stateImageRecords, factoryRecords, sizeof factoryRecords);
  clipboardRecord = factoryRecords[0];
  defaultRecord = factoryRecords[0];
}

PresetState::~PresetState() {
  // Only the two owned buffers are freed; the controller is not owned.
  delete[] stateImageRecords;
  delete[] stateChunkBuffer;
}

void releasePresetState(PresetState* state) {
  if (state == nullptr) return;
  writeGlobalSetting(kGlobalSettingHintsShown, globalHintsShown != 0 ? 1.0 : 0.0);
  // The percent becomes a factor before the clamp and is stored as a tenth: 150 becomes 1.5, and
  // if the clamp leaves it, 0.15 is written.
  writeGlobalSetting(kGlobalSettingZoom, clampZoomFactor(globalZoomPercent * 0.01) * 0.1);
  delete state;
  --presetStateCount;
  // The count is floored at zero, and the library is freed once no state is left.
  if (presetStateCount < 1) {
    presetStateCount = 0;
    freePresetLibrary();
  }
}

// state must not be null; switching setups only repoints the three active pointers and pushes no
// values.
void activatePresetSetup(PresetState* state, bool useSetupA) {
  PresetSetup& setup = useSetupA ? state->setupA : state->setupB;
  state->activeCurrent = &setup.current;
  state->activeReference = &setup.reference;
  state->activeModified = &setup.modified;
}

// Address comparison: true exactly when activatePresetSetup last chose setup A.
bool isSetupAActive(const PresetState* state) { return state->activeCurrent == &state->setupA.current; }
