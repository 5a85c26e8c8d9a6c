// Building and freeing the preset library, and looking presets up by position.
#include "core/PresetLibrary.h"

#include <cstdio>
#include <cstring>

#include "core/FactoryPresetTrees.h"
#include "core/FactoryPrograms.h"
#include "core/PresetFolders.h"
#include "core/PresetImageReader.h"
#include "core/PresetLibraryData.h"
#include "core/PresetRecords.h"
#include "platform/win32/ZEMFileSystem.h"
#include "platform/win32/ZEMShellOpen.h"
#include "platform/win32/ZEMUserFolders.h"

namespace {

// Appends a separator and name to userPresetFolder and creates that folder when missing. A path
// that does not fit leaves userPresetFolder empty.
void appendAndCreate(const char* name) {
  if (userPresetFolder[0] == 0) return;
  const size_t length = std::strlen(userPresetFolder);
  const int written = std::snprintf(userPresetFolder + length, sizeof userPresetFolder - length, "%c%s",
                                    ZEMPlatform::kPathSeparator, name);
  if (written < 0 || static_cast<size_t>(written) >= sizeof userPresetFolder - length) {
    userPresetFolder[0] = 0;
    return;
  }
  createPresetFolder();  // fails without effect when the folder exists
}

void locateUserPresetFolder() {
  userPresetFolder[0] = 0;
  if (!ZEMPlatform::getDocumentsFolder(userPresetFolder, sizeof userPresetFolder)) return;
  createPresetFolder();  // a fresh profile outside Windows may lack its Documents folder
  appendAndCreate(kMakerFolderName);
  appendAndCreate(kUserPresetsFolderName);
  appendAndCreate(kProductFolderName);
}

}  // namespace

void setUpUserPresetFolder() {
  freePresetLibrary();  // a library built before is replaced, not leaked
  applicationPresetTree = new PresetTree{};
  designerPresetTree = new PresetTree{};
  userPresetTree = new PresetTree{};
  if (!ZEMPlatform::getCurrentFolder(lastPresetFolder, sizeof lastPresetFolder)) lastPresetFolder[0] = 0;
  lastPresetFileName[0] = 0;
  locateUserPresetFolder();
  buildFactoryPresetTrees();
  presetTreesBuilt = true;
}

void freePresetLibrary() {
  presetTreesBuilt = false;
  if (userPresetTree != nullptr) {
    PresetCategory** slots = userPresetTree->categories;
    if (slots[0] != nullptr && slots[kPresetTreeCategorySlots - 1] != nullptr) {
      PresetCategory* all = slots[0];
      slots[0] = slots[kPresetTreeCategorySlots - 1];
      slots[kPresetTreeCategorySlots - 1] = all;
    }
    // "All" lends the entries of the folder categories; they are freed with their owners.
    if (PresetCategory* all = slots[kPresetTreeCategorySlots - 1]) {
      std::memset(all->entries, 0, sizeof all->entries);
    }
  }
  freePresetTree(applicationPresetTree);
  freePresetTree(designerPresetTree);
  freePresetTree(userPresetTree);
  applicationPresetTree = designerPresetTree = userPresetTree = nullptr;
  userPresetFolder[0] = 0;
  lastPresetFolder[0] = 0;
  lastPresetFileName[0] = 0;
}

void freePresetTree(PresetTree* tree) {
  if (tree == nullptr) return;
  for (PresetCategory* category : tree->categories) freePresetCategory(category);
  delete tree;
}

void freePresetCategory(PresetCategory* category) {
  if (category == nullptr) return;
  for (PresetTreeEntry* entry : category->entries) {
    if (entry == nullptr) continue;
    delete[] entry->fileName;
    delete entry;
  }
  delete category;
}

void getCategoryName(int group, int category, char* out) {
  if (out == nullptr || group < 0 || group >= kPresetGroupCount) return;
  if (category < 0 || category >= kPresetTreeCategorySlots) return;
  const PresetTree* tree = presetTreeOfGroup(group);
  const PresetCategory* slot = tree != nullptr ? tree->categories[category] : nullptr;
  if (slot == nullptr) {
    out[0] = 0;
    return;
  }
  std::memcpy(out, slot->name, kPresetCategoryNameSize);
  out[kPresetCategoryNameSize - 1] = 0;
}

bool loadPresetEntry(int group, int category, int entry, double values[8]) {
  if (values == nullptr || group < 0 || group >= kPresetGroupCount) return false;
  if (category < 0 || category >= kPresetTreeCategorySlots || entry < 0 || entry >= kPresetCategoryEntrySlots) {
    return false;
  }
  const PresetTree* tree = presetTreeOfGroup(group);
  const PresetCategory* slot = tree != nullptr ? tree->categories[category] : nullptr;
  const PresetTreeEntry* preset = slot != nullptr ? slot->entries[entry] : nullptr;
  if (preset == nullptr) return false;
  if (preset->factoryIndex >= 0) {
    getFactoryProgram(preset->factoryIndex, values, nullptr, nullptr);
    return true;
  }
  if (preset->fileName == nullptr) return false;

  const char* subFolder = nullptr;
  if (preset->folderIndex > 0) {
    subFolder = "";
    if (userPresetTree != nullptr && preset->folderIndex < kPresetTreeCategorySlots &&
        userPresetTree->categories[preset->folderIndex] != nullptr) {
      subFolder = userPresetTree->categories[preset->folderIndex]->name;
    }
  }
  // Parameter 0 starts below 0 so that a file that does not carry it counts as not loaded; the
  // others start from their defaults so that a file without them never pushes garbage.
  PresetRecord record{};
  for (int p = 0; p < kPresetParameterCount; ++p) record.values[p] = static_cast<float>(defaultParameterValues[p]);
  record.values[0] = -1.0f;
  if (!readPresetFile(preset->fileName, subFolder, record) || record.values[0] < 0.0f) return false;
  for (int p = 0; p < kPresetParameterCount; ++p) values[p] = record.values[p];
  return true;
}

bool openUserPresetFolder() { return ZEMPlatform::shellOpen(userPresetFolder) > 32; }
