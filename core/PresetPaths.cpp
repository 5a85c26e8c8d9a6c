// Splitting preset paths and normalising the preset extension.
#include "core/PresetPaths.h"

#include <cstring>

#include "core/PresetLibraryData.h"

bool splitPresetPath(const char* path) {
  if (path == nullptr) return false;
  const char* lastSlash = std::strrchr(path, '/');
  const char* lastBackslash = std::strrchr(path, '\\');
  const char* split = lastSlash > lastBackslash ? lastSlash : lastBackslash;
  if (split == nullptr) return false;
  const size_t folderLength = static_cast<size_t>(split - path) + 1;
  const size_t nameLength = std::strlen(split + 1);
  // Both lengths are checked before anything is copied, so a failure leaves both earlier texts as
  // they were; a folder part of 257 bytes, separator included, already fails because no byte is
  // left for its terminating zero.
  if (folderLength >= sizeof lastPresetFolder || nameLength >= sizeof lastPresetFileName) return false;
  std::memcpy(lastPresetFolder, path, folderLength);
  lastPresetFolder[folderLength] = 0;
  std::memcpy(lastPresetFileName, split + 1, nameLength + 1);
  return true;
}

bool ensurePresetExtension(char* name, size_t capacity) {
  if (name == nullptr || capacity == 0) return false;
  size_t length = strnlen(name, capacity);
  if (length == capacity) return false;  // not a terminated text
  // Only the local length shrinks here: "a.zem.zem" with capacity 16 drops to length 1, then gets
  // a single ".zem", giving "a.zem".
  while (length >= kPresetExtensionLength &&
         std::memcmp(name + length - kPresetExtensionLength, kPresetExtension, kPresetExtensionLength) == 0) {
    length -= kPresetExtensionLength;
  }
  // The >= keeps one byte for the terminating zero; since nothing was written yet, a failure
  // leaves name unchanged.
  if (length + kPresetExtensionLength >= capacity) return false;
  std::memcpy(name + length, kPresetExtension, kPresetExtensionLength + 1);
  return true;
}
