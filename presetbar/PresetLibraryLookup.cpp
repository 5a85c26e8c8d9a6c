// Preset library lookups for the browser.
#include "presetbar/PresetLibraryLookup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/FactoryPrograms.h"
#include "core/PresetLibrary.h"
#include "core/PresetLibraryData.h"
#include "core/PresetTree.h"

namespace
{
// The category is checked against the fixed number of slots, not the tree's listed count; a slot
// can hold null, which callers treat as an empty slot.
const PresetCategory* categoryAt(int group, int category)
{
  const PresetTree* tree = presetTreeOfGroup(group);
  if (tree == nullptr || category < 0 || category >= kPresetTreeCategorySlots)
    return nullptr;
  return tree->categories[category];
}
}  // namespace

int presetCategoryCount(int group, int maxCount)
{
  const PresetTree* tree = presetTreeOfGroup(group);
  if (tree == nullptr)
    return 0;
  // The listed count is clipped to maxCount and never goes below 0; a tree listing 12 categories
  // asked with maxCount 8 gives 8.
  return std::max(0, std::min<int>(tree->categoryCount, maxCount));
}

int presetEntryCount(int group, int category, int maxCount)
{
  const PresetCategory* slot = categoryAt(group, category);
  if (slot == nullptr)
    return 0;
  return std::max(0, std::min<int>(slot->entryCount, maxCount));
}

const PresetTreeEntry* presetEntryAt(int group, int category, int entry)
{
  const PresetCategory* slot = categoryAt(group, category);
  // Like categoryAt, the bound is the slot count; an empty entry slot answers null.
  if (slot == nullptr || entry < 0 || entry >= kPresetCategoryEntrySlots)
    return nullptr;
  return slot->entries[entry];
}

void presetEntryName(int group, int category, int entry, char* out, size_t capacity)
{
  if (out == nullptr || capacity == 0)
    return;
  out[0] = 0;
  const PresetTreeEntry* preset = presetEntryAt(group, category, entry);
  if (preset == nullptr)
    return;
  // A non-negative factory index means the name comes from the factory program table; otherwise
  // the entry is a user file known by its file name.
  if (preset->factoryIndex >= 0)
  {
    char name[kFactoryProgramNameSize] = {};
    getFactoryProgram(preset->factoryIndex, nullptr, name, nullptr);
    // The precision stops the copy at the name buffer's last byte even if the table filled it
    // without a terminator; snprintf then cuts to capacity.
    std::snprintf(out, capacity, "%.*s", static_cast<int>(sizeof name - 1), name);
  }
  else if (preset->fileName != nullptr)
  {
    std::snprintf(out, capacity, "%.*s", kPresetFileNameSize - 1, preset->fileName);
  }
}

void presetCategoryName(int group, int category, char* out, size_t capacity)
{
  if (out == nullptr || capacity == 0)
    return;
  out[0] = 0;
  if (presetTreeOfGroup(group) == nullptr || category < 0 || category >= kPresetTreeCategorySlots)
    return;
  char name[kPresetCategoryNameSize] = {};
  getCategoryName(group, category, name);
  // Forces a terminator in case getCategoryName filled the whole buffer.
  name[sizeof name - 1] = 0;
  std::snprintf(out, capacity, "%s", name);
}

int factoryDesignerAt(int group, int category, int entry)
{
  const PresetTreeEntry* preset = presetEntryAt(group, category, entry);
  if (preset == nullptr || preset->factoryIndex < 0)
    return -1;
  // getFactoryProgram fills the pair, and its second value is taken as the designer; the null
  // arguments skip the other outputs.
  int32_t pair[2] = {0, 0};
  getFactoryProgram(preset->factoryIndex, nullptr, nullptr, pair);
  return pair[1];
}
