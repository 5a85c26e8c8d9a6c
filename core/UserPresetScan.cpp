// Scanning the user preset folder into the My presets tree.
#include "core/UserPresetScan.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/DebugText.h"
#include "core/PresetLibraryData.h"
#include "core/PresetPaths.h"
#include "core/PresetTreeSort.h"
#include "platform/win32/ZEMFileSystem.h"

namespace {

constexpr int kAllSlot = kPresetTreeCategorySlots - 1;

PresetCategory* categoryAt(PresetTree* tree, int slot) {
  if (tree->categories[slot] == nullptr) tree->categories[slot] = new PresetCategory{};
  return tree->categories[slot];
}

void setCategoryName(PresetCategory* category, const char* name) {
  std::memset(category->name, 0, sizeof category->name);
  std::memcpy(category->name, name, strnlen(name, kPresetCategoryNameSize - 1));
}

bool isPresetFileName(const std::string& name) {
  return name.size() > kPresetExtensionLength &&
         name.compare(name.size() - kPresetExtensionLength, kPresetExtensionLength, kPresetExtension) == 0;
}

// Lists the preset files of one category's folder into its entries.
void scanCategoryFolder(PresetCategory* category, int position, const char* folder) {
  category->entryCount = 0;
  std::vector<ZEMPlatform::FolderEntry> listing;
  ZEMPlatform::listFolder(folder, &listing);
  for (const ZEMPlatform::FolderEntry& item : listing) {
    if (item.isFolder || !isPresetFileName(item.name)) continue;
    const size_t baseLength = item.name.size() - kPresetExtensionLength;
    if (baseLength >= static_cast<size_t>(kPresetFileNameSize)) continue;  // does not fit its field
    if (category->entryCount >= kPresetCategoryEntrySlots) break;
    PresetTreeEntry*& entry = category->entries[category->entryCount];
    if (entry == nullptr) entry = new PresetTreeEntry{-1, nullptr, 0};
    if (entry->fileName == nullptr) entry->fileName = new char[kPresetFileNameSize];
    std::memset(entry->fileName, 0, kPresetFileNameSize);
    std::memcpy(entry->fileName, item.name.data(), baseLength);
    entry->factoryIndex = -1;
    entry->folderIndex = position;
    ++category->entryCount;
  }
}

}  // namespace

void scanUserPresetFolder() {
  PresetTree* tree = userPresetTree;
  if (tree == nullptr) return;
  PresetCategory** slots = tree->categories;
  if (slots[0] != nullptr && slots[kAllSlot] != nullptr) std::swap(slots[0], slots[kAllSlot]);

  setCategoryName(categoryAt(tree, 0), "#MAIN FOLDER");
  tree->categoryCount = 1;
  std::vector<ZEMPlatform::FolderEntry> listing;
  ZEMPlatform::listFolder(userPresetFolder, &listing);
  const size_t positions = listing.size() < static_cast<size_t>(kScannedMainFolderPositions)
                               ? listing.size()
                               : static_cast<size_t>(kScannedMainFolderPositions);
  for (size_t i = 0; i < positions; ++i) {
    const ZEMPlatform::FolderEntry& item = listing[i];
    if (!item.isFolder || item.name.empty() || item.name[0] == '.') continue;
    if (item.name.size() >= static_cast<size_t>(kPresetCategoryNameSize)) continue;  // does not fit its field
    if (tree->categoryCount >= kAllSlot) break;  // the last slot is kept for "All"
    setCategoryName(categoryAt(tree, tree->categoryCount), item.name.c_str());
    ++tree->categoryCount;
  }

  for (int c = 0; c < tree->categoryCount; ++c) {
    PresetCategory* category = slots[c];
    char folder[kUserPresetFolderSize + kPresetCategoryNameSize + 2];
    const int written = c == 0 ? std::snprintf(folder, sizeof folder, "%s", userPresetFolder)
                               : std::snprintf(folder, sizeof folder, "%s%c%s", userPresetFolder,
                                               ZEMPlatform::kPathSeparator, category->name);
    if (written < 0 || static_cast<size_t>(written) >= sizeof folder) {
      category->entryCount = 0;
      continue;
    }
    printDebugText("\nPlugin's Main Preset Folder:");
    printDebugText(userPresetFolder);
    printDebugText("\nLooking for *.zem files in:");
    printDebugText(folder);
    scanCategoryFolder(category, c, folder);
  }

  PresetCategory* all = categoryAt(tree, kAllSlot);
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
