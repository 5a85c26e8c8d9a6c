// Message boxes: a hook when one is installed, else MessageBoxW on Windows; here zenity in a
// process of its own, or the standard error stream for the blocking form.
#include "platform/win32/ZEMMessageBox.h"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"
#endif

namespace ZEMPlatform {
namespace {

MessageBoxHook installedHook = nullptr;
void* installedContext = nullptr;

bool isQuestion(unsigned style) { return (style & 0x0F) == kMessageBoxYesNo; }

}  // namespace

int showMessageBox(const char* text, const char* caption, unsigned style) {
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  if (installedHook != nullptr) return installedHook(installedContext, text, caption, style);
#ifdef _WIN32
  const WideText wideText = toWide(text);
  const WideText wideCaption = toWide(caption);
  return MessageBoxW(nullptr, wideText.text, wideCaption.text, style);
#else
  std::fprintf(stderr, "%s: %s\n", caption, text);
  return kMessageBoxResultOk;
#endif
}

void setMessageBoxHook(MessageBoxHook hook, void* context) {
  installedHook = hook;
  installedContext = hook != nullptr ? context : nullptr;
}

MessageBoxRun::State MessageBoxRun::start(const char* text, const char* caption, unsigned boxStyle) {
  end();
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  style = boxStyle;
#ifdef _WIN32
  result = showMessageBox(text, caption, boxStyle);
  current = State::Answered;
  return current;
#else
  if (installedHook != nullptr) {
    result = installedHook(installedContext, text, caption, boxStyle);
    current = State::Answered;
    return current;
  }
  current = State::NotShown;
  if (!DialogProcess::displayAvailable()) return current;
  // Each value is one argument of its own; --no-markup keeps '<' and '&' of file names literal.
  const std::string textArgument = std::string("--text=") + text;
  const std::string titleArgument = std::string("--title=") + caption;
  const char* argv[6] = {"zenity", isQuestion(boxStyle) ? "--question" : "--error", "--no-markup",
                         textArgument.c_str(), nullptr, nullptr};
  if (caption[0] != 0) argv[4] = titleArgument.c_str();
  if (process.start(argv)) current = State::Running;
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
