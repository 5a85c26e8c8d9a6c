// The preset library: the process-wide trees of factory presets (groups 0 Application and
// 1 Designer) and of the user's preset files (group 2 My presets), the user preset folder
// "<Documents>/corvelind.example/User Presets/ZEM vornaScope2", and loading a preset's values by
// its position. Plain functions over the records of PresetLibraryData.h; GUI thread only.
#pragma once

#include "core/PresetTree.h"

constexpr const char* kMakerFolderName = "corvelind.example";
constexpr const char* kUserPresetsFolderName = "User Presets";
constexpr const char* kProductFolderName = "ZEM vornaScope2";

// Creates the empty trees, the user preset folder's three levels when missing, and fills the
// trees; sets presetTreesBuilt.
void setUpUserPresetFolder();

// Undoes setUpUserPresetFolder: frees the trees and clears the texts and presetTreesBuilt.
void freePresetLibrary();

// Frees every entry (with its file name), every category and the tree.
void freePresetTree(PresetTree* tree);

// Frees every entry of the category (with its file name) and the category; null does nothing.
void freePresetCategory(PresetCategory* category);

// Writes the category's name (out holds kPresetCategoryNameSize bytes), an empty text for an
// empty slot; a group outside 0..2 or a category outside 0..127 leaves out untouched.
void getCategoryName(int group, int category, char* out);

// The eight normalised values of the preset at that position; false (values untouched) for a
// position outside the trees, an empty slot, or a preset file that does not load.
bool loadPresetEntry(int group, int category, int entry, double values[8]);

// Shows the user preset folder in the shell; false when the shell did not take it (the editor
// that asked reports that to the user).
bool openUserPresetFolder();
