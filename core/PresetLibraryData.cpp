// Storage of the preset library's process-wide records.
#include "core/PresetLibraryData.h"

// The three trees stay null until assigned, so presetTreeOfGroup gives null for every group until
// then; presetTreesBuilt starts false, which is what PresetState's constructor checks before
// building the library.
PresetTree* applicationPresetTree = nullptr;
PresetTree* designerPresetTree = nullptr;
PresetTree* userPresetTree = nullptr;
char userPresetFolder[kUserPresetFolderSize] = {};
char lastPresetFolder[kLastPresetPathSize] = {};
char lastPresetFileName[kLastPresetPathSize] = {};
bool presetTreesBuilt = false;
int32_t presetStateCount = 0;

PresetTree* presetTreeOfGroup(int group) {
  switch (group) {
    case kPresetGroupApplication: return applicationPresetTree;
    case kPresetGroupDesigner: return designerPresetTree;
    case kPresetGroupUser: return userPresetTree;
    default: return nullptr;
  }
}
