// Picking presets of the library for a PresetState and pushing their values to the plug-in.
#pragma once

#include <cstdint>

struct PresetState;
struct PresetRecord;

// Name and values of the preset at a position. On failure the values stay and the name becomes
// "error loading preset".
void getPresetRecord(int group, int category, int entry, PresetRecord* out);

// Pushes 86, the eight values (ids 0..7) and 87 through the controller's setParameter, with the
// applying flag set so that the pushes record no undo step. Nothing without controller or record.
void applyPresetRecord(PresetState* state, const PresetRecord* record);

// Selects an entry of the current group and category as one undoable preset change.
void selectPresetEntry(PresetState* state, int entry);

// Selects the next entry of the current category (the last one stays selected).
void selectNextPreset(PresetState* state);

// Copies setup A into setup B (true) or B into A (false).
void copyActiveSetup(PresetState* state, bool fromA);

// 1 when the eight values of current and reference differ in any byte.
uint8_t presetValuesDiffer(const PresetRecord& current, const PresetRecord& reference);
