// The preset browser's preset columns: the presets of the shown category, numbered from 00.
// A double click on a preset sets a flag that makes the browser close after loading it.
#pragma once

#include "presetbar/controls/ZEMPresetCustomMenu.h"

class ZEMPresetColumns : public ZEMPresetCustomMenu
{
public:
  static constexpr int kMaxNameCharacters = 32;

  ZEMPresetColumns(const ZEMRect& rect, int tag);

  // Stores the group and takes its highlight colour, then rebuilds the items.
  void setGroup(int newGroup);
  void setCategory(int newCategory) { category = newCategory; }
  int getGroup() const { return group; }
  int getCategory() const { return category; }
  bool isDoubleClick() const { return doubleClick; }
  void clearDoubleClick() { doubleClick = false; }

  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  // One item per listed entry of the category (at most 511).
  void rebuildItems() override;
  // "00. Default": the number, then at most 32 characters of the preset's name.
  void getItemText(int index, char* out, size_t outSize) override;

private:
  int group = 0;
  int category = 0;
  bool doubleClick = false;
};
