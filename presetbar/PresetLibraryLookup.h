// What the preset browser reads from the preset library by position: counts, entries, names
// and the designer of a factory preset. Every lookup checks the position against the trees;
// outside them it answers "none" (0, null, an empty name, -1).
#pragma once

#include <cstddef>

struct PresetTreeEntry;

// Listed categories of group 0..2, at most maxCount; 0 for another group or no tree.
int presetCategoryCount(int group, int maxCount);
// Listed entries of a category, at most maxCount; 0 outside the trees or for an empty slot.
int presetEntryCount(int group, int category, int maxCount);
// The entry at a position, null outside the trees or for an empty slot.
const PresetTreeEntry* presetEntryAt(int group, int category, int entry);
// The preset's name (the factory program's or the file's) into out (capacity bytes, terminated,
// cut to fit); empty when the position holds no preset.
void presetEntryName(int group, int category, int entry, char* out, size_t capacity);
// The category's name into out (capacity bytes, terminated, cut to fit); empty for an empty
// slot or a position outside the trees.
void presetCategoryName(int group, int category, char* out, size_t capacity);
// The designer index of the factory program at that position, -1 when it holds none.
int factoryDesignerAt(int group, int category, int entry);
