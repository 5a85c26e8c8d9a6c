// The undo ring of a PresetState: 32 steps of preset changes and parameter edits. Parameter
// changes that follow each other within 50 ms merge into one step (a knob drag is one step).
#pragma once

#include <cstdint>

#include "core/PresetRecords.h"

struct PresetState;

constexpr uint32_t kUndoMergeMilliseconds = 50;

// Bracket a preset change (no effect while an undo or redo runs). A change that ends where it
// began leaves no step.
void beginPresetUndoStep(PresetState* state);
void endPresetUndoStep(PresetState* state);

// Moves the selection to a position without loading anything (the preset browser showing another
// group or category) as one undo step. Undoing and redoing that step only move the selection back
// and forth: nothing is loaded and no value is pushed. No step when the position stays or while
// an undo or redo runs.
void movePresetPosition(PresetState* state, const PresetPosition& position);

// Records a change of parameter index (0..7; 8 is accepted without a value) in the active setup
// and, unless a preset is being applied or an undo runs, in the undo ring. A value that is not
// finite is ignored.
void recordParameterChange(PresetState* state, int index, double value);

void undoChange(PresetState* state);
void redoChange(PresetState* state);
