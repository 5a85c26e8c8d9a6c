// Message boxes: a hook when one is installed, else MessageBoxW or the standard error stream.
#include "platform/win32/ZEMMessageBox.h"

#include <cstdio>

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"
#endif

namespace ZEMPlatform {
namespace {

MessageBoxHook installedHook = nullptr;
void* installedContext = nullptr;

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

}  // namespace ZEMPlatform
