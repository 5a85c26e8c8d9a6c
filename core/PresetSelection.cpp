// Selecting, applying and copying presets of a PresetState.
#include "core/PresetSelection.h"

#include <cstring>

#include "core/FactoryPrograms.h"
#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "core/PresetLibrary.h"
#include "core/PresetLibraryData.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/ZEMMasterController.h"

namespace {

// Only parameters with this flag are taken from a loaded preset or pushed from a record; the other
// values of the record stay as they were.
bool isPresetParameter(int index) { return (getParameterFlags(index) & kParamFlagPresetAndUndo) != 0; }

}  // namespace

void getPresetRecord(int group, int category, int entry, PresetRecord* out) {
  if (out == nullptr) return;
  double values[kPresetParameterCount];
  // A failed load returns before any value is written, so only the name changes.
  if (!loadPresetEntry(group, category, entry, values)) {
    setPresetName(out, "error loading preset");
    return;
  }
  for (int p = 0; p < kPresetParameterCount; ++p) {
    if (isPresetParameter(p)) out->values[p] = static_cast<float>(values[p]);
  }
  const PresetTree* tree = presetTreeOfGroup(group);
  // loadPresetEntry succeeded, which by its contract means group, category and entry name a filled
  // slot, so the pointers are used without checks.
  const PresetTreeEntry* preset = tree->categories[category]->entries[entry];
  // Factory entries take the factory program's name, file entries their file name; setPresetName
  // cuts either to 23 characters.
  if (preset->factoryIndex >= 0) {
    char name[kFactoryProgramNameSize] = {};
    getFactoryProgram(preset->factoryIndex, nullptr, name, nullptr);
    setPresetName(out, name);
  } else {
    setPresetName(out, preset->fileName);
  }
}

void applyPresetRecord(PresetState* state, const PresetRecord* record) {
  if (state == nullptr || state->controller == nullptr || record == nullptr) return;
  const PresetRecord values = *record;  // the pushes may change the record they came from
  // While applying is set, recordParameterChange neither records an undo step nor rewrites the
  // active values for these pushes.
  state->applying = 1;
  try {
    state->controller->setParameter(kPseudoGestureBegin, 1.0);
    for (int p = 0; p < kPresetParameterCount; ++p) {
      if (isPresetParameter(p)) state->controller->setParameter(p, values.values[p]);
    }
    state->controller->setParameter(kPseudoGestureEnd, 1.0);
  } catch (...) {
    state->applying = 0;  // a push that failed must not stop the edits that follow from counting
    throw;
  }
  state->applying = 0;
}

namespace {

// Reference and current come from the same load, so the modified flag is cleared before the values
// are sent; a failed load keeps the old values under the name "error loading preset".
void loadSelectedEntry(PresetState* state) {
  getPresetRecord(state->group, state->category, state->entry, state->activeCurrent);
  *state->activeReference = *state->activeCurrent;
  *state->activeModified = 0;
  applyPresetRecord(state, state->activeCurrent);
}

}  // namespace

void selectPresetEntry(PresetState* state, int entry) {
  if (state == nullptr) return;
  // endPresetUndoStep drops the step again when the position did not change, so picking the entry
  // already selected adds no undo step.
  beginPresetUndoStep(state);
  state->entry = entry;
  loadSelectedEntry(state);
  endPresetUndoStep(state);
}

void selectNextPreset(PresetState* state) {
  if (state == nullptr) return;
  beginPresetUndoStep(state);
  int count = 0;
  const PresetTree* tree = presetTreeOfGroup(state->group);
  if (tree != nullptr && state->category >= 0 && state->category < kPresetTreeCategorySlots &&
      tree->categories[state->category] != nullptr) {
    count = tree->categories[state->category]->entryCount;
  }
  // With 5 entries, entry 2 becomes 3 and entry 4 stays 4; with no tree or an empty category count
  // is 0 and entry becomes -1.
  state->entry = state->entry < count - 1 ? state->entry + 1 : count - 1;
  loadSelectedEntry(state);
  endPresetUndoStep(state);
}

void copyActiveSetup(PresetState* state, bool fromA) {
  if (state == nullptr) return;
  if (fromA) {
    // The whole setup is copied, modified flag included; the active pointers keep pointing into
    // their own setup, so copying into the active one changes what the editor works on.
    state->setupB = state->setupA;
  } else {
    state->setupA = state->setupB;
  }
}

uint8_t presetValuesDiffer(const PresetRecord& current, const PresetRecord& reference) {
  // Raw bytes are compared, so 0.0f and -0.0f count as different and the names play no part.
  return std::memcmp(current.values, reference.values, sizeof current.values) != 0 ? 1 : 0;
}
