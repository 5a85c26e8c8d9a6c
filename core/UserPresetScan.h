// Rebuilding the My presets tree from the user preset folder: "All" (every preset file) first,
// then one category per sub-folder, sorted by name. Categories and entries of earlier scans are
// reused in place.
#pragma once

#include <cstddef>

#include "core/PresetTree.h"

// Main-folder listing positions looked at for sub-folders.
constexpr int kScannedMainFolderPositions = 127;

// The longest name before ".zem" that a scan lists, counted in bytes of the file system's names
// (a letter outside ASCII takes two or more): the name must fit an entry's field.
constexpr size_t kLongestListedPresetName = kPresetFileNameSize - 1;

// True when a scan lists a file of this name (extension included): it ends in ".zem", byte for
// byte, and the name before it has 1 to kLongestListedPresetName bytes.
bool isListedPresetFileName(const char* fileName);

void scanUserPresetFolder();
