// A modal message to the user with an OK button. Until an editor window can show it, the text
// goes to the Windows message box (on Windows) or the standard error stream; tests and the GUI
// install a hook that takes the message instead.
#pragma once

namespace ZEMPlatform {

constexpr unsigned kMessageBoxOk = 0;  // MB_OK
constexpr int kMessageBoxResultOk = 1;  // IDOK
constexpr unsigned kMessageBoxYesNo = 4;  // MB_YESNO: a question; without a window it reads as No
constexpr int kMessageBoxResultYes = 6;  // IDYES

using MessageBoxHook = int (*)(void* context, const char* text, const char* caption, unsigned style);

// Shows the message (no owner window) and returns the button chosen.
int showMessageBox(const char* text, const char* caption, unsigned style);

// Routes every message to hook (null restores the default).
void setMessageBoxHook(MessageBoxHook hook, void* context);

}  // namespace ZEMPlatform
