// The process-wide records of the preset library: its three trees, the user preset folder and
// the folder and file name of the preset file last read or saved. GUI thread only.
#pragma once

#include <cstdint>

#include "core/PresetTree.h"

constexpr int kUserPresetFolderSize = 1024;  // 1,023 characters and a terminating zero
constexpr int kLastPresetPathSize = 257;     // 256 characters and a terminating zero

extern PresetTree* applicationPresetTree;  // group 0
extern PresetTree* designerPresetTree;     // group 1
extern PresetTree* userPresetTree;         // group 2
extern char userPresetFolder[kUserPresetFolderSize];
extern char lastPresetFolder[kLastPresetPathSize];
extern char lastPresetFileName[kLastPresetPathSize];
extern bool presetTreesBuilt;
extern int32_t presetStateCount;  // live PresetStates

// The tree of group 0..2, or null for any other group or a tree not built.
PresetTree* presetTreeOfGroup(int group);
