// Message boxes: a hook when one is installed, else MessageBoxW on Windows; here zenity in a
// process of its own.
#include "platform/win32/ZEMMessageBox.h"

#include <cstdlib>
#include <string>

#include "platform/process/ZEMDebugSwitch.h"

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"
#endif

namespace ZEMPlatform {
namespace {

MessageBoxHook installedHook = nullptr;
void* installedContext = nullptr;

bool isQuestion(unsigned style) { return (style & 0x0F) == kMessageBoxYesNo; }

#ifndef _WIN32
// A display to show a dialog on: an X11 or Wayland display is named.
bool displayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && x11[0] != 0) || (wayland != nullptr && wayland[0] != 0);
}
#endif

}  // namespace

void setMessageBoxHook(MessageBoxHook hook, void* context) {
  installedHook = hook;
  installedContext = hook != nullptr ? context : nullptr;
}

MessageBoxRun::State MessageBoxRun::start(const char* text, const char* caption, unsigned boxStyle,
                                          uint64_t ownerWindow) {
  end();
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  style = boxStyle;
  if (installedHook != nullptr) {
    result = installedHook(installedContext, text, caption, boxStyle);
    current = State::Answered;
    return current;
  }
#ifdef _WIN32
  (void)ownerWindow;
  const WideText wideText = toWide(text);
  const WideText wideCaption = toWide(caption);
  result = MessageBoxW(nullptr, wideText.text, wideCaption.text, boxStyle);
  current = State::Answered;
  return current;
#else
  current = State::NotShown;
  if (!displayAvailable()) return current;
  // Each value is one argument of its own; --no-markup keeps '<' and '&' of file names literal.
  const std::string textArgument = std::string("--text=") + text;
  const std::string titleArgument = std::string("--title=") + caption;
  const std::string ownerArgument = "--attach=" + std::to_string(ownerWindow);
  const char* argv[7] = {"zenity", isQuestion(boxStyle) ? "--question" : "--error", "--no-markup",
                         textArgument.c_str(), nullptr, nullptr, nullptr};
  int next = 4;
  if (caption[0] != 0) argv[next++] = titleArgument.c_str();
  if (ownerWindow != 0) argv[next] = ownerArgument.c_str();
  ChildProcess::Options options;
  options.keepErrorOutput = isDebugOutputWanted();
  if (process.start(argv, options)) current = State::Running;
  return current;
#endif
}

MessageBoxRun::State MessageBoxRun::poll() {
  if (current != State::Running || !process.poll()) return current;
  if (isQuestion(style)) {
    result = process.exitCode() == 0 ? kMessageBoxResultYes : kMessageBoxResultNo;
  } else {
    result = kMessageBoxResultOk;
  }
  current = State::Answered;
  return current;
}

void MessageBoxRun::end() {
  process.end();
  current = State::NotShown;
  result = 0;
}

}  // namespace ZEMPlatform
