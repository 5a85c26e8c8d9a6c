// Undo and redo of preset changes and parameter edits.
#include "core/PresetUndo.h"

#include <cmath>

#include "core/PresetLibraryData.h"
#include "core/PresetSelection.h"
#include "core/PresetState.h"
#include "core/UserPresetScan.h"
#include "platform/win32/ZEMTickCount.h"

namespace {

PresetPosition positionOf(const PresetState* state) { return {state->group, state->category, state->entry}; }

bool samePosition(const PresetPosition& a, const PresetPosition& b) {
  return a.group == b.group && a.category == b.category && a.entry == b.entry;
}

// Opens a new newest step after the current one, dropping any redo steps and, when the ring is
// full, the oldest step.
UndoStep& pushStep(PresetState* state) {
  state->current = (state->current + 1) & kUndoRingMask;
  state->newest = state->current;
  if (state->newest == state->oldest) state->oldest = (state->oldest + 1) & kUndoRingMask;
  return state->undoRing[state->newest];
}

int32_t rounded(double value) { return static_cast<int32_t>(value * 10000.0 + 0.5); }

void setActiveRecord(PresetState* state, const PresetRecord& record) {
  *state->activeCurrent = record;
  *state->activeModified = presetValuesDiffer(*state->activeCurrent, *state->activeReference);
  applyPresetRecord(state, state->activeCurrent);
}

// Only the selection moves; My presets are rescanned when the selection enters them.
void enterPosition(PresetState* state, const PresetPosition& position) {
  if (state->group != position.group) {
    if (position.group == kPresetGroupUser) scanUserPresetFolder();
    state->group = position.group;
  }
  state->category = position.category;
  state->entry = position.entry;
}

// The selection moves and the preset there is loaded as the reference.
void moveToPosition(PresetState* state, const PresetPosition& position) {
  enterPosition(state, position);
  selectPresetEntry(state, position.entry);
}

// The preset at the selected position becomes the reference, loaded as a pick loads it but
// without sending its values: the caller sends the values that are to stay, each once.
void reloadReference(PresetState* state) {
  PresetRecord loaded = *state->activeCurrent;  // a failed load keeps these values, as a pick does
  getPresetRecord(state->group, state->category, state->entry, &loaded);
  *state->activeReference = loaded;
}

// What an undo or redo may change before it fails (out of memory while it rescans the user
// preset folder or loads a preset): kept so that a failed step leaves the state as it was and
// still recording undo steps.
struct UndoSnapshot {
  explicit UndoSnapshot(const PresetState* state)
      : position(positionOf(state)), current(state->current), setupA(state->setupA), setupB(state->setupB) {}
  void restore(PresetState* state) const {
    state->group = position.group;
    state->category = position.category;
    state->entry = position.entry;
    state->current = current;
    state->setupA = setupA;
    state->setupB = setupB;
    state->undoRunning = 0;
    state->applying = 0;
  }
  PresetPosition position;
  int32_t current;
  PresetSetup setupA, setupB;
};

}  // namespace

void beginPresetUndoStep(PresetState* state) {
  if (state == nullptr || state->undoRunning) return;
  UndoStep& step = pushStep(state);
  step.kind = kUndoPresetChange;
  step.beforePosition = positionOf(state);
  step.before = *state->activeCurrent;
  step.beforeReference = *state->activeReference;
  step.afterPosition = {-1, -1, -1};
}

void endPresetUndoStep(PresetState* state) {
  if (state == nullptr || state->undoRunning) return;
  UndoStep& step = state->undoRing[state->newest];
  step.afterPosition = positionOf(state);
  if (samePosition(step.afterPosition, step.beforePosition)) {
    state->newest = (state->newest - 1) & kUndoRingMask;
    state->current = state->newest;
  }
}

void movePresetPosition(PresetState* state, const PresetPosition& position) {
  if (state == nullptr || samePosition(positionOf(state), position)) return;
  if (!state->undoRunning) {
    UndoStep& step = pushStep(state);
    step.kind = kUndoPositionMove;
    step.beforePosition = positionOf(state);
    step.afterPosition = position;
  }
  state->group = position.group;
  state->category = position.category;
  state->entry = position.entry;
}

void recordParameterChange(PresetState* state, int index, double value) {
  if (state == nullptr || index < 0 || index > state->parameterCount) return;
  if (!std::isfinite(value)) return;
  if (value < 0.0) value = 0.0;
  if (value > 1.0) value = 1.0;
  const bool hasValue = index < kPresetParameterCount;
  const double old = hasValue ? state->activeCurrent->values[index] : -1.0;

  if (!state->undoRunning && !state->applying && rounded(old) != rounded(value)) {
    const uint32_t now = ZEMPlatform::getTickCount();
    const uint32_t elapsed = now - state->lastEditTick;
    state->lastEditTick = now;
    if (elapsed > kUndoMergeMilliseconds) {
      UndoStep& step = pushStep(state);
      step.kind = kUndoParameterEdit;
      step.before = *state->activeCurrent;
      step.after = *state->activeCurrent;
      if (hasValue) step.after.values[index] = static_cast<float>(value);
    } else if (hasValue) {
      state->undoRing[state->newest].after.values[index] = static_cast<float>(value);
    }
  }

  if (!state->applying) {
    if (hasValue) {
      state->activeCurrent->values[index] = static_cast<float>(value);
      if (state->activeCurrent->values[index] != state->activeReference->values[index]) {
        *state->activeModified = 1;
        return;
      }
    }
    *state->activeModified = presetValuesDiffer(*state->activeCurrent, *state->activeReference);
  }
}

void undoChange(PresetState* state) {
  if (state == nullptr) return;
  const UndoSnapshot before(state);
  state->undoRunning = 1;
  try {
    if (state->current != state->oldest) {
      const UndoStep step = state->undoRing[state->current];
      if (step.kind == kUndoPositionMove) {
        enterPosition(state, step.beforePosition);
      } else if (step.kind == kUndoPresetChange) {
        enterPosition(state, step.beforePosition);
        if (step.beforePosition.entry < 0) {
          *state->activeReference = step.beforeReference;  // no preset there to reload it from
        } else {
          reloadReference(state);
        }
        setActiveRecord(state, step.before);
      } else {
        setActiveRecord(state, step.before);
      }
      state->current = (state->current - 1) & kUndoRingMask;
    }
  } catch (...) {
    before.restore(state);
    throw;
  }
  state->undoRunning = 0;
}

void redoChange(PresetState* state) {
  if (state == nullptr) return;
  const UndoSnapshot before(state);
  state->undoRunning = 1;
  try {
    if (state->current != state->newest) {
      state->current = (state->current + 1) & kUndoRingMask;
      const UndoStep step = state->undoRing[state->current];
      if (step.kind == kUndoPositionMove) {
        enterPosition(state, step.afterPosition);
      } else if (step.kind == kUndoPresetChange) {
        moveToPosition(state, step.afterPosition);
      } else {
        setActiveRecord(state, step.after);
      }
    }
  } catch (...) {
    before.restore(state);
    throw;
  }
  state->undoRunning = 0;
}
