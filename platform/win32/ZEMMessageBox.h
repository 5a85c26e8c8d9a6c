// Messages and questions to the user. On Windows the real message box (modal, with its own
// message loop). Here a message box must not hold up the GUI thread, which belongs to the host:
// MessageBoxRun shows it with a dialog program (zenity) in a process of its own and its owner
// polls it for the answer. Tests may install a hook that takes every message instead.
#pragma once

#include <cstdint>

#include "platform/process/ZEMChildProcess.h"

namespace ZEMPlatform {

constexpr unsigned kMessageBoxOk = 0;  // MB_OK
constexpr int kMessageBoxResultOk = 1;  // IDOK
constexpr unsigned kMessageBoxYesNo = 4;  // MB_YESNO: a question
constexpr int kMessageBoxResultYes = 6;  // IDYES
constexpr int kMessageBoxResultNo = 7;  // IDNO

using MessageBoxHook = int (*)(void* context, const char* text, const char* caption, unsigned style);

// Routes every message to hook, which answers at once (null restores the default).
void setMessageBoxHook(MessageBoxHook hook, void* context);

// One message or question shown without blocking the caller.
class MessageBoxRun {
public:
  enum class State {
    NotShown,  // nothing could show it (no dialog program, no display): the caller shows it itself
    Running,   // the dialog is up
    Answered   // answer() holds the button chosen
  };

  MessageBoxRun() = default;
  MessageBoxRun(const MessageBoxRun&) = delete;
  MessageBoxRun& operator=(const MessageBoxRun&) = delete;
  ~MessageBoxRun() = default;  // a dialog still up goes with its owner

  // Starts showing text with caption (an empty caption is left out). The hook or the real
  // message box answers at once; otherwise zenity (--error for a message, --question for a
  // question, the texts taken literally) runs until the user answers, where an X11 or Wayland
  // display is named. zenity's own warnings are diagnostics: they reach the standard error
  // stream only as the debug output does. ownerWindow, when not 0, is the top-level window (an
  // X11 window id) the dialog belongs to: the window manager keeps it above that window, so
  // clicking the host cannot hide it. The real message box has no owner.
  State start(const char* text, const char* caption, unsigned style, uint64_t ownerWindow = 0);
  // Never blocks.
  State poll();
  State state() const { return current; }
  // Valid once answered. A question closed without "Yes" (or ended) answers No.
  int answer() const { return result; }
  // Takes a dialog that is still up down; the run then counts as not shown.
  void end();
  // The dialog program's process id while its dialog is up (to find its window); 0 otherwise,
  // and always for the real message box, which is modal.
  long processId() const { return current == State::Running ? process.processId() : 0; }

private:
  ChildProcess process;
  unsigned style = kMessageBoxOk;
  State current = State::NotShown;
  int result = 0;
};

}  // namespace ZEMPlatform
