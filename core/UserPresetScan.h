// Rebuilding the My presets tree from the user preset folder: "All" (every preset file) first,
// then one category per sub-folder, sorted by name. Categories and entries of earlier scans are
// reused in place.
#pragma once

// Main-folder listing positions looked at for sub-folders.
constexpr int kScannedMainFolderPositions = 127;

void scanUserPresetFolder();
