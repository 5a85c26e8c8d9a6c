// What the preset browser's two columns share: the highlight colour of a group (green for
// "My presets", blue for the factory groups) and listing the first count items of a column.
#pragma once

#include "gui/interfaces/ColourRecord.h"
#include "presetbar/controls/ZEMPresetCustomMenu.h"

inline ColourRecord presetGroupHighlight(int group)
{
  return group == 2 ? ColourRecord::make(49, 139, 119, 255) : ColourRecord::make(50, 88, 141, 255);
}

// Items 0..count-1 shown with their own index as value, the rest hidden; then the items, the
// scrollbar and the scroll position laid out again.
inline void listColumnItems(ZEMPresetCustomMenu& column, int count)
{
  for (int k = 0; k < ZEMPresetCustomMenu::kMaxItems; ++k)
    column.setItemValue(k, k < count ? k : -1);
  column.setItemCount(count);
  column.layoutItems();
  column.measureScrollbar();
  column.applyScrollPosition();
}
