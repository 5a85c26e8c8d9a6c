// Bubble sorts of the My presets tree by name.
#include "core/PresetTreeSort.h"

#include <utility>

#include "core/FactoryPrograms.h"
#include "core/PresetLibraryData.h"

namespace {

// Only a-z are uppercased; the result is signed, so bytes 128..255 become negative and sort before
// letters and digits.
signed char upperCased(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return static_cast<signed char>(c);
}

// Factory entries compare by their factory program name, file entries by file name, a missing file
// name counting as empty text.
bool entriesOutOfOrder(const PresetTreeEntry* a, const PresetTreeEntry* b) {
  char nameA[kFactoryProgramNameSize] = {};
  char nameB[kFactoryProgramNameSize] = {};
  const char* textA = a->fileName != nullptr ? a->fileName : "";
  const char* textB = b->fileName != nullptr ? b->fileName : "";
  if (a->factoryIndex >= 0) {
    getFactoryProgram(a->factoryIndex, nullptr, nameA, nullptr);
    textA = nameA;
  }
  if (b->factoryIndex >= 0) {
    getFactoryProgram(b->factoryIndex, nullptr, nameB, nullptr);
    textB = nameB;
  }
  return presetNamesOutOfOrder(textA, textB);
}

}  // namespace

bool presetNamesOutOfOrder(const char* a, const char* b) {
  for (int i = 0;; ++i) {
    const signed char x = upperCased(a[i]);
    const signed char y = upperCased(b[i]);
    // "apple" against "Apple2": the first five bytes match case-insensitively, then 0 is not
    // greater than '2', so "apple" stays in front.
    if (x != y) return x > y;
    // Both names ended together, so they are equal, and equal names count as out of order.
    if (x == 0) return true;
  }
}

void sortPresetCategories() {
  PresetTree* tree = userPresetTree;
  if (tree == nullptr) return;
  const int count = tree->categoryCount;
  PresetCategory** slots = tree->categories;
  // Slot 0 never moves because j starts at 1; with count 4 the passes compare slots (1,2),(2,3),
  // then (1,2); a pair with a null slot is skipped.
  for (int pass = count - 1; pass >= 2; --pass) {
    for (int j = 1; j < pass; ++j) {
      if (slots[j] != nullptr && slots[j + 1] != nullptr && presetNamesOutOfOrder(slots[j]->name, slots[j + 1]->name)) {
        std::swap(slots[j], slots[j + 1]);
      }
    }
  }
  // After the reorder, each listed entry takes its category's new position as its folder index.
  for (int c = 1; c < count; ++c) {
    PresetCategory* category = slots[c];
    if (category == nullptr) continue;
    for (int e = 0; e < category->entryCount; ++e) {
      if (category->entries[e] != nullptr) category->entries[e]->folderIndex = c;
    }
  }
}

void sortPresetEntries(int category) {
  PresetTree* tree = userPresetTree;
  if (tree == nullptr || category < 0 || category >= kPresetTreeCategorySlots) return;
  PresetCategory* slot = tree->categories[category];
  if (slot == nullptr || slot->entryCount < 2) return;
  PresetTreeEntry** entries = slot->entries;
  // Each pass carries the greatest remaining name up to position pass, so the next pass stops one
  // slot earlier.
  for (int pass = slot->entryCount - 1; pass >= 1; --pass) {
    for (int j = 0; j < pass; ++j) {
      if (entriesOutOfOrder(entries[j], entries[j + 1])) std::swap(entries[j], entries[j + 1]);
    }
  }
}
