// The texts of the preset name field: the entry label before the name ("CP:" after a paste,
// "07: ", "12: ") and the name with the " *" mark of a modified setup. Always bounded and
// terminated.
#pragma once

#include <cstddef>

struct PresetRecord;

// Entry below 0: "CP:"; 0..9: "0N: "; from 10: "N: ". Cut to capacity - 1 characters.
void formatPresetEntryLabel(int entry, char* out, size_t capacity);

// The record's name (at most 23 characters; "current" without a record), followed by " *" when
// modified. Cut to capacity - 1 characters.
void formatPresetDisplayName(const PresetRecord* record, bool modified, char* out, size_t capacity);
