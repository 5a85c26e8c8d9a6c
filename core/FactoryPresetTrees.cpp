// Filling the factory preset trees from the factory program table.
#include "core/FactoryPresetTrees.h"

#include <cstdint>
#include <cstring>

#include "core/DesignerTable.h"
#include "core/FactoryPrograms.h"
#include "core/PresetLibrary.h"
#include "core/PresetLibraryData.h"
#include "core/UserPresetScan.h"

namespace {

// Slot 0 is reserved for "All", which leaves 127 slots for named categories or designers.
constexpr int kNamedCategorySlots = kPresetTreeCategorySlots - 1;  // indices 0..126

PresetCategory* newCategory(const char* name) {
  auto* category = new PresetCategory{};
  std::memcpy(category->name, name, strnlen(name, kPresetCategoryNameSize - 1));
  return category;
}

// key 0: the program's category index; key 1: its designer index.
void fillFactoryTree(PresetTree* tree, bool byDesigner) {
  // Category c > 0 takes programs whose key equals c - 1. In the Application tree "Tutorial"
  // becomes c = 1 and matches key 0. getFactoryProgram sets every key to 0, so "All" and
  // "Tutorial" list the same programs.
  tree->categories[0] = newCategory("All");
  int count = 1;
  for (int i = 0; i < kNamedCategorySlots && count < kPresetTreeCategorySlots; ++i) {
    char designerName[kDesignerTextSize];
    const char* name = applicationCategoryName(i);
    if (byDesigner) {
      std::memcpy(designerName, getDesignerRecord(i).name, sizeof designerName);
      name = designerName;
    }
    if (name[0] != 0) tree->categories[count++] = newCategory(name);
  }
  tree->categoryCount = count;

  for (int c = 0; c < count; ++c) {
    PresetCategory* category = tree->categories[c];
    int listed = 0;
    for (int program = 0; program < kFactoryTreePrograms; ++program) {
      char name[kFactoryProgramNameSize] = {};
      int32_t keys[2] = {0, 0};
      // Program 8 lies outside the factory table and so yields "Init".
      getFactoryProgram(program, nullptr, name, keys);
      if (name[0] == 0) continue;
      if (c > 0 && keys[byDesigner ? 1 : 0] != c - 1) continue;
      if (listed >= kPresetCategoryEntrySlots) break;
      category->entries[listed++] = new PresetTreeEntry{program, nullptr, -1};
    }
    // Nine entries can be stored, but the count is capped at 8. The "Init" entry in slot 8
    // therefore exists but is not counted.
    category->entryCount = listed < kListedFactoryPrograms ? listed : kListedFactoryPrograms;
  }
}

}  // namespace

const char* applicationCategoryName(int index) { return index == 0 ? "Tutorial" : ""; }

void buildFactoryPresetTrees() {
  // Both old trees are freed before the new ones are allocated.
  freePresetTree(applicationPresetTree);
  freePresetTree(designerPresetTree);
  // Never left dangling: should an allocation below throw, a later release frees nothing twice.
  applicationPresetTree = designerPresetTree = nullptr;
  applicationPresetTree = new PresetTree{};
  designerPresetTree = new PresetTree{};
  fillFactoryTree(applicationPresetTree, false);
  fillFactoryTree(designerPresetTree, true);
  // The user presets are scanned after the factory trees are in place.
  scanUserPresetFolder();
}
