// The highlight colour of the preset browser's columns by group: green for "My presets", blue
// for the factory groups.
#pragma once

#include "gui/interfaces/ColourRecord.h"

inline ColourRecord presetGroupHighlight(int group)
{
  return group == 2 ? ColourRecord::make(49, 139, 119, 255) : ColourRecord::make(50, 88, 141, 255);
}
