// Path texts of the preset library: splitting a preset file's path into lastPresetFolder and
// lastPresetFileName, and the ".zem" extension of a preset file name.
#pragma once

#include <cstddef>

constexpr const char* kPresetExtension = ".zem";
constexpr size_t kPresetExtensionLength = 4;

// Splits path at its last separator ('/' or '\\'): lastPresetFolder receives everything up to and
// including it, lastPresetFileName the rest. A path without a separator, or one whose parts do
// not fit their 256-character texts, changes neither and gives false.
bool splitPresetPath(const char* path);

// Removes every trailing ".zem" (compared byte for byte) and appends exactly one. name holds
// capacity bytes; when the result does not fit, name stays as it was and the result is false.
bool ensurePresetExtension(char* name, size_t capacity);
