// Creating and listing preset folders.
#include "core/PresetFolders.h"

#include <cstring>
#include <vector>

#include "core/PresetLibraryData.h"
#include "platform/win32/ZEMFileSystem.h"
#include "platform/win32/ZEMTextConversion.h"

namespace {

// strnlen stops one past the limit, so an unterminated or overlong path is refused without
// scanning it to its end.
bool listBoundedFolder(const char* folder, std::vector<ZEMPlatform::FolderEntry>* entries) {
  if (folder == nullptr || strnlen(folder, ZEMPlatform::kMaxConvertedChars + 1) > ZEMPlatform::kMaxConvertedChars) {
    return false;
  }
  return ZEMPlatform::listFolder(folder, entries);
}

}  // namespace

bool createPresetFolder() { return ZEMPlatform::createFolder(userPresetFolder); }

// Returns 0 both for an empty listing and for one that fails, so callers cannot tell the two
// apart.
int countFolderItems(const char* folder) {
  std::vector<ZEMPlatform::FolderEntry> entries;
  if (!listBoundedFolder(folder, &entries)) return 0;
  return static_cast<int>(entries.size());
}

// Each call lists the whole folder again, so an index names the same entry only while the folder
// does not change between calls.
bool getFolderItem(const char* folder, int index, char* name, size_t capacity, bool* isFolder) {
  std::vector<ZEMPlatform::FolderEntry> entries;
  if (name == nullptr || capacity == 0 || index < 0 || !listBoundedFolder(folder, &entries)) return false;
  if (static_cast<size_t>(index) >= entries.size()) return false;
  const ZEMPlatform::FolderEntry& entry = entries[static_cast<size_t>(index)];
  // The test against capacity leaves room for the terminating zero, which the copy below takes
  // from c_str().
  if (entry.name.size() >= capacity || entry.name.size() > ZEMPlatform::kMaxConvertedChars) return false;
  std::memcpy(name, entry.name.c_str(), entry.name.size() + 1);
  if (isFolder != nullptr) *isFolder = entry.isFolder;
  return true;
}
