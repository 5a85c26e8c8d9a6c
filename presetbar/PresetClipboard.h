// The clipboard preset: one preset image kept in the settings store's value "MemoA", so that a
// copy made in one deliverable (or one host) pastes in another.
#pragma once

#include <ctime>

struct PresetState;

// Largest "MemoA" value read: the header and a generous chunk list. A longer value is refused
// without reading it.
constexpr unsigned kMaxClipboardImageSize = 64 * 1024;

// Copies the active current record into the state's clipboard record, names it
// "clipboard HH:MM:SS" of localTime and stores its image as "MemoA". False (nothing stored) when
// there is no state or the value cannot be written; the bar reports neither.
bool copyPresetToClipboard(PresetState* state, const std::tm& localTime);
// The same with the current local time.
bool copyPresetToClipboard(PresetState* state);

// Reads "MemoA" and, when it holds a well-formed one-preset image, makes it the clipboard record
// and the active setup's current and reference record (not modified), applies it and leaves the
// library selection (entry -1). A missing, short, over-long, foreign or malformed value, or one
// with a value outside 0..1, changes nothing at all and gives false.
bool pastePresetFromClipboard(PresetState* state);
