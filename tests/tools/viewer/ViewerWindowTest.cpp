// zem-viewer's window on a private Xvfb server: the editor opens in it at its size, the noise
// signal runs in real time and the window's goniometer shows its cloud while the editor's ticks
// repaint it; the viewer closes itself after --seconds and exits cleanly.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "tests/platform/vstgui/views_xvfb.h"
#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/support/WaitForExit.h"
#include "tests/support/WaitUntil.h"
#include "tests/tools/viewer/ViewerProcess.h"

namespace
{

// Light-grey trace points in the goniometer's trace square (panel 44..281 across, 66..303 down,
// 52 points of bar above it) of the screen's picture; -1 without a picture.
int tracePoints(Display* display)
{
  XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, 405, 463, AllPlanes, ZPixmap);
  if (!image)
    return -1;
  int points = 0;
  for (int y = 66 + 52; y < 303 + 52; ++y)
  {
    for (int x = 44; x < 281; ++x)
    {
      const unsigned long p = XGetPixel(image, x, y);
      const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      points += (r > 100 && g > 100 && b > 90 && std::abs(r - b) < 60) ? 1 : 0;
    }
  }
  XDestroyImage(image);
  return points;
}

// The size of the first top-level window the server shows; 0 x 0 while there is none.
void topLevelSize(Display* display, int& width, int& height)
{
  width = height = 0;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return;
  for (unsigned i = 0; i < count && width == 0; ++i)
  {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
    {
      width = attributes.width;
      height = attributes.height;
    }
  }
  if (children)
    XFree(children);
}

TEST(ViewerWindow, ShowsTheLiveEditorAndClosesAfterItsTime)
{
  ViewsTest::XvfbServer server;
  ASSERT_TRUE(server.start()) << "Xvfb could not be started (Debian package xvfb)";
  TemporaryFolder profile;
  ScopedEnvironment home("USERPROFILE", profile.path().c_str());
  ScopedEnvironment config("XDG_CONFIG_HOME", (profile.path() + "/.config").c_str());
  ScopedEnvironment display("DISPLAY", server.display.c_str());

  const pid_t child = startViewer({"--signal", "noise", "--seconds", "2"}, false);
  ASSERT_GT(child, 0);

  Display* connection = nullptr;
  const bool connected = zemtest::waitUntil([&] {
    connection = XOpenDisplay(server.display.c_str());
    return connection != nullptr;
  });
  EXPECT_TRUE(connected) << "the test's connection to the X server did not open";
  int width = 0, height = 0, points = 0;
  bool exited = false;
  int status = 0;
  if (connected)
  {
    // Watch the screen until the trace shows or the viewer has gone; a picture of the screen at
    // most every 100 ms, for the viewer draws on the same server.
    const bool watched = zemtest::waitUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      int w = 0, h = 0;
      topLevelSize(connection, w, h);
      if (w > 0)
      {
        width = w;
        height = h;
        points = std::max(points, tracePoints(connection));
      }
      if (points > 300)
        return true;
      exited = waitpid(child, &status, WNOHANG) == child;
      return exited;
    });
    EXPECT_TRUE(watched) << "the viewer neither showed the trace nor ended";
    XCloseDisplay(connection);
  }
  if (!exited)
  {
    ASSERT_TRUE(zemtest::waitForExit(child, status)) << "the viewer did not close itself after its 2 s";
  }
  EXPECT_EQ(width, 405);
  EXPECT_EQ(height, 463);
  EXPECT_GT(points, 300) << "the goniometer shows the noise";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
