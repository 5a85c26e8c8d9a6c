// The preset browser's category column: the categories of the shown group, one per row. It
// also decides which designer the designer logo shows for the selected position.
#pragma once

#include "presetbar/controls/ZEMPresetCustomMenu.h"

class ZEMDesignerLogo;

class ZEMCategoryColumn : public ZEMPresetCustomMenu
{
public:
  ZEMCategoryColumn(const ZEMRect& rect, int tag, ZEMDesignerLogo* logo);

  // Stores the group, takes its highlight colour (green for "My presets", blue otherwise),
  // rebuilds the items and updates the designer logo.
  void setGroup(int newGroup);
  void setCategory(int newCategory) { category = newCategory; }
  void setEntry(int newEntry) { entry = newEntry; }
  int getGroup() const { return group; }
  int getCategory() const { return category; }
  int getEntry() const { return entry; }
  // Gives the logo the designer of the column's position, redrawing it when that changes.
  void updateDesignerLogo();
  // The designer of the column's position, -1 when none.
  int designerOfPosition() const;

  // One item per listed category of the group (at most 511).
  void rebuildItems() override;
  // The category's name.
  void getItemText(int index, char* out, size_t outSize) override;

private:
  int group = 0;
  int category = 0;
  int entry = 0;
  ZEMDesignerLogo* designerLogo;
};
