// Scanning the user preset folder into the My presets tree.
//
// A scan first lists every folder and makes every category and entry it will need, touching
// nothing the tree lists; only then, with nothing left that can fail, does it rewrite the tree.
// So a scan that runs out of memory leaves the tree as it was, with "All" (which lends the
// entries of the folder categories) still in the slot where the release expects it.
#include "core/UserPresetScan.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/DebugText.h"
#include "core/PresetLibrary.h"
#include "core/PresetLibraryData.h"
#include "core/PresetPaths.h"
#include "core/PresetTreeSort.h"
#include "platform/win32/ZEMFileSystem.h"

namespace {

constexpr int kAllSlot = kPresetTreeCategorySlots - 1;

// One category of the coming scan: its folder's name (empty for the main folder) and the base
// names of the preset files listed in it.
struct ScannedFolder {
  std::string name;
  std::vector<std::string> files;
};

// A category made for the scan before the tree has a slot for it; freed unless installed.
class PendingCategory {
 public:
  PendingCategory() = default;
  PendingCategory(const PendingCategory&) = delete;
  PendingCategory& operator=(const PendingCategory&) = delete;
  ~PendingCategory() { freePresetCategory(category_); }
  void make() { category_ = new PresetCategory{}; }
  PresetCategory* get() const { return category_; }
  PresetCategory* release() { return std::exchange(category_, nullptr); }

 private:
  PresetCategory* category_ = nullptr;
};

void setCategoryName(PresetCategory* category, const char* name) {
  std::memset(category->name, 0, sizeof category->name);
  std::memcpy(category->name, name, strnlen(name, kPresetCategoryNameSize - 1));
}

// The sub-folders of the main folder that become categories, after the main folder itself.
std::vector<ScannedFolder> listCategoryFolders() {
  std::vector<ScannedFolder> folders(1);
  std::vector<ZEMPlatform::FolderEntry> listing;
  ZEMPlatform::listFolder(userPresetFolder, &listing);
  const size_t positions = listing.size() < static_cast<size_t>(kScannedMainFolderPositions)
                               ? listing.size()
                               : static_cast<size_t>(kScannedMainFolderPositions);
  for (size_t i = 0; i < positions; ++i) {
    const ZEMPlatform::FolderEntry& item = listing[i];
    if (!item.isFolder || item.name.empty() || item.name[0] == '.') continue;
    if (item.name.size() >= static_cast<size_t>(kPresetCategoryNameSize)) continue;  // does not fit its field
    if (folders.size() >= static_cast<size_t>(kAllSlot)) break;  // the last slot is kept for "All"
    folders.push_back({item.name, {}});
  }
  return folders;
}

// Lists the preset files of one category's folder; a path that does not fit lists none.
void listPresetFiles(ScannedFolder& folder, bool isMainFolder) {
  char path[kUserPresetFolderSize + kPresetCategoryNameSize + 2];
  const int written = isMainFolder ? std::snprintf(path, sizeof path, "%s", userPresetFolder)
                                   : std::snprintf(path, sizeof path, "%s%c%s", userPresetFolder,
                                                   ZEMPlatform::kPathSeparator, folder.name.c_str());
  if (written < 0 || static_cast<size_t>(written) >= sizeof path) return;
  printDebugText("\nPlugin's Main Preset Folder:");
  printDebugText(userPresetFolder);
  printDebugText("\nLooking for *.zem files in:");
  printDebugText(path);
  std::vector<ZEMPlatform::FolderEntry> listing;
  ZEMPlatform::listFolder(path, &listing);
  for (const ZEMPlatform::FolderEntry& item : listing) {
    if (item.isFolder || !isListedPresetFileName(item.name.c_str())) continue;
    if (folder.files.size() >= static_cast<size_t>(kPresetCategoryEntrySlots)) break;
    folder.files.push_back(item.name.substr(0, item.name.size() - kPresetExtensionLength));
  }
}

// Gives category an entry with a file-name buffer in each of its first count slots. Slots at
// and past its entry count are listed nowhere, so filling them changes nothing visible.
void makeEntries(PresetCategory* category, size_t count) {
  for (size_t e = 0; e < count; ++e) {
    PresetTreeEntry*& entry = category->entries[e];
    if (entry == nullptr) entry = new PresetTreeEntry{-1, nullptr, 0};
    if (entry->fileName == nullptr) entry->fileName = new char[kPresetFileNameSize]();
  }
}

// Writes the listed files into the category's entries, which makeEntries has made.
void fillCategory(PresetCategory* category, const ScannedFolder& folder, int position) {
  category->entryCount = 0;
  for (const std::string& file : folder.files) {
    PresetTreeEntry* entry = category->entries[category->entryCount];
    std::memset(entry->fileName, 0, kPresetFileNameSize);
    std::memcpy(entry->fileName, file.data(), file.size());
    entry->factoryIndex = -1;
    entry->folderIndex = position;
    ++category->entryCount;
  }
}

}  // namespace

bool isListedPresetFileName(const char* fileName) {
  if (fileName == nullptr) return false;
  const size_t length = strnlen(fileName, kLongestListedPresetName + kPresetExtensionLength + 1);
  return length > kPresetExtensionLength && length <= kLongestListedPresetName + kPresetExtensionLength &&
         std::memcmp(fileName + length - kPresetExtensionLength, kPresetExtension, kPresetExtensionLength) == 0;
}

void scanUserPresetFolder() {
  PresetTree* tree = userPresetTree;
  if (tree == nullptr) return;
  PresetCategory** slots = tree->categories;

  // Between scans "All" sits in slot 0 and the main folder's category in the last slot.
  const bool exchanged = slots[0] != nullptr && slots[kAllSlot] != nullptr;
  PendingCategory newMain;
  PendingCategory newAll;
  PresetCategory* main = exchanged ? slots[kAllSlot] : slots[0];
  if (main == nullptr) {
    newMain.make();
    main = newMain.get();
  }
  if ((exchanged ? slots[0] : slots[kAllSlot]) == nullptr) newAll.make();

  // Everything that can fail: the listings, and every category and entry the scan will fill.
  std::vector<ScannedFolder> folders = listCategoryFolders();
  for (size_t c = 0; c < folders.size(); ++c) {
    listPresetFiles(folders[c], c == 0);
    if (c > 0 && slots[c] == nullptr) slots[c] = new PresetCategory{};  // a slot past the listed range
    makeEntries(c == 0 ? main : slots[c], folders[c].files.size());
  }

  // From here on nothing allocates.
  if (exchanged) std::swap(slots[0], slots[kAllSlot]);
  if (newMain.get() != nullptr) slots[0] = newMain.release();
  if (newAll.get() != nullptr) slots[kAllSlot] = newAll.release();

  setCategoryName(slots[0], "#MAIN FOLDER");
  tree->categoryCount = static_cast<int32_t>(folders.size());
  for (int c = 0; c < tree->categoryCount; ++c) {
    if (c > 0) setCategoryName(slots[c], folders[c].name.c_str());
    fillCategory(slots[c], folders[c], c);
  }

  // "All" lists every entry of this scan, the same entries, not copies.
  PresetCategory* all = slots[kAllSlot];
  setCategoryName(all, "All");
  all->entryCount = 0;
  for (int c = 0; c < tree->categoryCount; ++c) {
    const PresetCategory* category = slots[c];
    for (int e = 0; e < category->entryCount && all->entryCount < kPresetCategoryEntrySlots; ++e) {
      all->entries[all->entryCount++] = category->entries[e];
    }
  }

  std::swap(slots[0], slots[kAllSlot]);
  sortPresetCategories();
  for (int c = 0; c < tree->categoryCount; ++c) sortPresetEntries(c);
}
