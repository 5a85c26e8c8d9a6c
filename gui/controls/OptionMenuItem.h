// One entry of a self-drawn option menu: its text, its rectangle in the menu's coordinates,
// whether it can be picked, and an id kept for the menu's user.
#pragma once

#include "gui/interfaces/ZEMGeometry.h"

class OptionMenuItem
{
public:
  static constexpr int kTextSize = 64;  // 63 characters and the terminator

  OptionMenuItem();
  OptionMenuItem(const char* text, const ZEMRect& rect, bool notSelectable, int id);

  // Cut to 63 characters; null empties the text.
  void setText(const char* newText);
  const char* getText() const { return text; }

  char text[kTextSize];
  ZEMRect rect;
  bool notSelectable = false;  // skipped by hovering and picking, painted as a heading
  int id = 0;
};
