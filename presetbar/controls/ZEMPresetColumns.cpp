// Preset browser preset columns.
#include "presetbar/controls/ZEMPresetColumns.h"

#include <cstdio>

#include "core/PresetTree.h"
#include "presetbar/PresetLibraryLookup.h"
#include "presetbar/controls/PresetColumnItems.h"

namespace
{
// Upper bound passed to presetEntryCount when the items are rebuilt; it is one below the base
// menu's 512 item slots.
constexpr int kMaxListed = 511;
}

ZEMPresetColumns::ZEMPresetColumns(const ZEMRect& rect, int tag) : ZEMPresetCustomMenu(rect, tag) {}

void ZEMPresetColumns::setGroup(int newGroup)
{
  group = newGroup;
  // The highlight colour follows the group, and the items are rebuilt at once so the list shows
  // the new group's entries; the stored category is kept as it is.
  highlightColour = presetGroupHighlight(group);
  rebuildItems();
}

void ZEMPresetColumns::rebuildItems()
{
  // The entry count is asked for the current group and category, capped at kMaxListed.
  listColumnItems(*this, presetEntryCount(group, category, kMaxListed));
}

void ZEMPresetColumns::getItemText(int index, char* out, size_t outSize)
{
  if (out == nullptr || outSize == 0)
    return;
  char name[kPresetFileNameSize] = {};
  presetEntryName(group, category, index, name, sizeof name);
  // Numbers below 10 get a leading zero, and the name is cut to kMaxNameCharacters: index 7 gives
  // "07. name" and index 12 gives "12. name".
  std::snprintf(out, outSize, index < 10 ? "0%d. %.*s" : "%d. %.*s", index, kMaxNameCharacters, name);
}

MouseResult ZEMPresetColumns::onMouseDown(ZEMPoint& where, int& buttons)
{
  if ((buttons & kButtonDoubleClick) && insideList(where))
  {
    // The flag is set before the base handler runs, so an owner reacting to the base's
    // valueChanged already sees the double click.
    doubleClick = true;
    ZEMPresetCustomMenu::onMouseDown(where, buttons);
    invalidate();
    dragging = false;
    // No tracking is asked for, so no drag follows the double click.
    return kMouseHandledNoTracking;
  }
  invalidate();
  return ZEMPresetCustomMenu::onMouseDown(where, buttons);
}
