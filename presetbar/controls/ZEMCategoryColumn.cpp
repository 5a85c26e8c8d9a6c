// Preset browser category column.
#include "presetbar/controls/ZEMCategoryColumn.h"

#include "core/PresetTree.h"
#include "presetbar/PresetLibraryLookup.h"
#include "presetbar/controls/PresetColumnItems.h"
#include "presetbar/controls/ZEMDesignerLogo.h"

namespace
{
// The most categories the column asks the lookup for.
constexpr int kMaxListed = 511;
}

ZEMCategoryColumn::ZEMCategoryColumn(const ZEMRect& rect, int tag, ZEMDesignerLogo* logo)
  : ZEMPresetCustomMenu(rect, tag), designerLogo(logo)
{
  // The base laid out with its own items; now this column's are in place.
  layoutMenu();
}

void ZEMCategoryColumn::setGroup(int newGroup)
{
  group = newGroup;
  // The colour and the items are updated before the logo, and the logo reads the new group.
  highlightColour = presetGroupHighlight(group);
  rebuildItems();
  updateDesignerLogo();
}

void ZEMCategoryColumn::rebuildItems()
{
  listColumnItems(*this, presetCategoryCount(group, kMaxListed));
}

void ZEMCategoryColumn::getItemText(int index, char* out, size_t outSize)
{
  presetCategoryName(group, index, out, outSize);
}

// Application group: the factory table gives the designer at category and entry, checked against
// the slot counts. Designer group: item 0 takes the table's category 0 at entry, and item n ≥ 1 is
// designer n - 1 (item 3 gives designer 2).
int ZEMCategoryColumn::designerOfPosition() const
{
  if (category < 0)
    return -1;
  switch (group)
  {
    case kPresetGroupApplication:
      if (entry < 0 || entry >= kPresetCategoryEntrySlots || category >= kPresetTreeCategorySlots)
        return -1;
      return factoryDesignerAt(group, category, entry);
    case kPresetGroupDesigner:
      if (selectedItem == 0)
        return entry >= 0 && entry < kPresetCategoryEntrySlots ? factoryDesignerAt(group, 0, entry) : -1;
      return selectedItem >= 1 ? selectedItem - 1 : -1;
    default:
      return -1;
  }
}

void ZEMCategoryColumn::updateDesignerLogo()
{
  // Without a logo there is nothing to update.
  if (designerLogo == nullptr)
    return;
  const int designer = designerOfPosition();
  // Only a change resets the logo, which also refreshes its link, and redraws it.
  if (designer != designerLogo->getDesigner())
  {
    designerLogo->setDesigner(designer);
    designerLogo->invalidate();
  }
}
