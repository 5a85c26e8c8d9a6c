// The name order of the My presets tree: case-insensitive for a-z, other bytes compared as
// signed 8-bit values (so bytes from 128 on sort first), equal names counting as out of order.
#pragma once

// Whether a must move behind b.
bool presetNamesOutOfOrder(const char* a, const char* b);

// Sorts the My presets categories 1..count-1 ("All" stays first) and renumbers the folder index
// of every entry to its category's new position.
void sortPresetCategories();

// Sorts the listed entries of one My presets category; nothing for a category outside 0..127,
// an empty slot or fewer than two entries.
void sortPresetEntries(int category);
