// The unit every preset path carries (a name and the values of parameters 0..7), the A/B setup
// and the undo step built from it.
#pragma once

#include <cstdint>

#include "core/ParameterIds.h"

constexpr int kPresetNameSize = 24;  // at most 23 characters and a terminating zero

struct PresetRecord {
  char name[kPresetNameSize];
  float values[kPresetParameterCount];  // normalised 0..1
};

struct PresetSetup {
  PresetRecord current;    // the values as they stand
  PresetRecord reference;  // the preset as it was loaded or last saved
  uint8_t modified;        // current differs from reference
};

// Where a preset lies in the library: group (0 Application, 1 Designer, 2 My presets),
// category and entry; entry -1 means values that come from no preset of the library.
struct PresetPosition {
  int32_t group;
  int32_t category;
  int32_t entry;
};

enum UndoStepKind : uint8_t {
  kUndoParameterEdit = 0,
  kUndoPresetChange = 1,
  kUndoPositionMove = 2,  // the selection moved and nothing was loaded
};

struct UndoStep {
  PresetRecord after;
  PresetRecord before;
  uint8_t kind;  // UndoStepKind
  PresetPosition beforePosition;
  PresetPosition afterPosition;
  // A preset change's reference record before it: an undo to a position without a preset has no
  // entry to reload it from.
  PresetRecord beforeReference;
};

// Copies text into a record's name: at most 23 characters, the rest of the field zero-filled.
void setPresetName(PresetRecord* record, const char* text);
