// The editor host with the preset bar opened in a host's window under a window manager (openbox
// on a private Xvfb): the bar's messages are shown as belonging to the host's top-level window,
// which the window manager keeps them above.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "tests/platform/win32/FakeDialogProgram.h"
#include "tests/presetbar/BarEditorHost.h"
#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include <X11/Xlib.h>

namespace
{

// Shared by every test of the suite: created in SetUpTestSuite and deleted in TearDownTestSuite; a
// non-empty startError makes each test's SetUp fail with that message.
zemtools::XvfbServer* server = nullptr;
zemtools::PrivateWindowManager* manager = nullptr;
std::string startError;

// Reads zero bytes of WM_STATE: only its type matters, and a type other than 0 means the window
// manager has taken the window.
bool isManaged(Display* display, Window window)
{
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, remaining = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(display, window, XInternAtom(display, "WM_STATE", False), 0, 0, False,
                                        AnyPropertyType, &type, &format, &items, &remaining, &data) == Success &&
                     type != 0;
  // Xlib may hand back a buffer even when no items are read, so it is freed whenever set.
  if (data)
    XFree(data);
  return found;
}

class EditorHostDialogOwner : public ::testing::Test, public zemtest::BarEditorHostFixture
{
public:
  static void SetUpTestSuite()
  {
    server = new zemtools::XvfbServer;
    manager = new zemtools::PrivateWindowManager;
    // The && skips starting the manager when the server fails, and DISPLAY is set only when both
    // are up.
    if (server->start(1024, 768, startError) && manager->start(server->display(), startError))
      setenv("DISPLAY", server->display().c_str(), 1);
  }
  static void TearDownTestSuite()
  {
    delete manager;
    delete server;
    manager = nullptr;
    server = nullptr;
  }

  void SetUp() override
  {
    ASSERT_TRUE(startError.empty()) << startError;
    display = XOpenDisplay(server->display().c_str());
    ASSERT_NE(display, nullptr);
    topLevel = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 600, 800, 0, 0, 0x808080);
    // The embedder sits 30 pixels down inside the top-level window, so the editor opens in a child
    // and the owner must be found by going up from it.
    embedder = XCreateSimpleWindow(display, topLevel, 0, 30, 500, 700, 0, 0, 0x404040);
    XMapWindow(display, embedder);
    XMapWindow(display, topLevel);
    XFlush(display);
    // Polls every 5 ms for up to 30 seconds; the assertion after the loop reports a timeout.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isManaged(display, topLevel) && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(isManaged(display, topLevel)) << "the window manager did not manage the host's window";
  }
  void TearDown() override
  {
    host->close();
    if (display)
    {
      XDestroyWindow(display, topLevel);
      XCloseDisplay(display);
    }
  }

  Display* display = nullptr;
  Window topLevel = 0;
  Window embedder = 0;
};

TEST_F(EditorHostDialogOwner, TheBarsMessagesBelongToTheHostsTopLevelWindow)
{
  ASSERT_TRUE(host->open(reinterpret_cast<void*>(static_cast<uintptr_t>(embedder)), VSTGUI::kX11EmbedWindowID));
  EXPECT_EQ(host->getDialogOwnerWindow(), static_cast<uint64_t>(topLevel));

  FakeDialogProgram dialogs;
  host->showMessage("Could not open user's preset folder", "/home/x/Documents");
  // FakeDialogProgram records each command line it is run with; the wait ends once exactly one
  // call is seen.
  ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return dialogs.calls().size() == 1; }, [] {}));
  const std::vector<std::string> call = dialogs.calls()[0];
  // The window id is written in decimal by std::to_string, so the argument must match that form.
  EXPECT_TRUE(std::find(call.begin(), call.end(), "--attach=" + std::to_string(topLevel)) != call.end())
      << "the message was shown without its owner";

  host->close();
  EXPECT_EQ(host->getDialogOwnerWindow(), 0u) << "a closed editor has no window";
}

}  // namespace
