// Primary display size: GetSystemMetrics on Windows; on X11 the default screen of the display
// named by DISPLAY, opened only for the question.
#include "platform/screen/ZEMPrimaryScreen.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <X11/Xlib.h>
#endif

namespace ZEMPlatform {
namespace {

ScreenSizeSource injectedSource = nullptr;

bool systemScreenSize(int& width, int& height) {
  int w = 0;
  int h = 0;
#ifdef _WIN32
  w = GetSystemMetrics(SM_CXSCREEN);
  h = GetSystemMetrics(SM_CYSCREEN);
#else
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return false;
  const int screen = DefaultScreen(display);
  w = DisplayWidth(display, screen);
  h = DisplayHeight(display, screen);
  XCloseDisplay(display);
#endif
  if (w <= 0 || h <= 0)
    return false;
  width = w;
  height = h;
  return true;
}

}  // namespace

bool getPrimaryScreenSize(int& width, int& height) {
  return injectedSource != nullptr ? injectedSource(width, height) : systemScreenSize(width, height);
}

void setPrimaryScreenSizeSource(ScreenSizeSource source) { injectedSource = source; }

}  // namespace ZEMPlatform
