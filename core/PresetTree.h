// The preset library's records: a tree of categories of entries, one per group.
#pragma once

#include <cstdint>

constexpr int kPresetTreeCategorySlots = 128;
constexpr int kPresetCategoryEntrySlots = 512;
constexpr int kPresetCategoryNameSize = 64;  // at most 63 characters and a terminating zero
constexpr int kPresetFileNameSize = 64;      // a file's name without ".zem", 63 characters at most

constexpr int kPresetGroupApplication = 0;
constexpr int kPresetGroupDesigner = 1;
constexpr int kPresetGroupUser = 2;
constexpr int kPresetGroupCount = 3;

struct PresetTreeEntry {
  int32_t factoryIndex;  // the factory program's index, -1 for a file
  char* fileName;        // kPresetFileNameSize bytes, owned; null for a factory entry
  int32_t folderIndex;   // -1 for a factory entry; for a file, the My presets category position
                         // of the sub-folder that holds it, 0 for the main folder
};

struct PresetCategory {
  PresetTreeEntry* entries[kPresetCategoryEntrySlots];  // slots past entryCount may hold old entries
  int32_t entryCount;
  char name[kPresetCategoryNameSize];
};

struct PresetTree {
  PresetCategory* categories[kPresetTreeCategorySlots];  // null: empty slot
  int32_t categoryCount;
};
