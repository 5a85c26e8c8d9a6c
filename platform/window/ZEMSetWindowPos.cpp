// Resizing a host's window in place, on X11.
#include "platform/window/ZEMSetWindowPos.h"

#include <X11/Xlib.h>

#include "vstgui/lib/platform/x11/x11errortrap.h"

namespace
{
// X11 sizes are 16-bit.
constexpr int kLargestSize = 32767;

bool resizeOnX11(void* window, int width, int height)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display)
    return false;
  // A window id that names no window is an error on this connection, never the end of the process.
  VSTGUI::X11::ErrorTrap::watch(display);
  bool resized = false;
  {
    VSTGUI::X11::ErrorTrap trap(display);
    XResizeWindow(display, static_cast<Window>(reinterpret_cast<uintptr_t>(window)), static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
    // Waits until the server has handled the request.
    resized = !trap.failed();
  }
  VSTGUI::X11::ErrorTrap::unwatch(display);
  XCloseDisplay(display);
  return resized;
}

ZEMWindowSizeFunction current = nullptr;
}  // namespace

bool setWindowSizeKeepingPosition(void* window, int width, int height)
{
  if (!window || width < 1 || height < 1 || width > kLargestSize || height > kLargestSize)
    return false;
  return (current ? current : &resizeOnX11)(window, width, height);
}

ZEMWindowSizeFunction setWindowSizeFunction(ZEMWindowSizeFunction function)
{
  ZEMWindowSizeFunction previous = current ? current : &resizeOnX11;
  current = function;
  return previous;
}
