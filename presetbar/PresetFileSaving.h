// Writing a preset file safely: the bytes go to a fresh temporary file beside the target, which
// is renamed over the target only when every write succeeded, so a failed save never leaves a
// truncated preset behind. The process's current folder is never changed.
#pragma once

#include <cstddef>
#include <cstdint>

// Replaces the characters a file name cannot hold on any of the platforms ('/', '\\', ':') with
// '_', in place.
void makeSafePresetFileName(char* name);

// True when path names something that exists (a file or a folder).
bool presetPathExists(const char* path);

// Writes size bytes to "<folder><fileName>" (folder ends in a separator) through a temporary file
// in the same folder. False, with the target as it was and no temporary file left, when the path
// does not fit or any step fails.
bool writePresetFileAtomically(const char* folder, const char* fileName, const uint8_t* bytes, size_t size);
