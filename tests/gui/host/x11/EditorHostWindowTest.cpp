// The editor host on a real X11 window (a private Xvfb server): the frame is a child of the
// host's window while open and gone from it after close, even with its frame still referenced;
// an edit box takes the keyboard while editing and gives it back to the host's window after.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <chrono>
#include <functional>
#include <thread>

#include "gui/controls/ZEMTextEdit.h"
#include "gui/host/ZEMFrame.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"
#include "tests/gui/host/TestEditorHost.h"
#include "tests/platform/vstgui/views_xvfb.h"
#include "tests/support/WaitUntil.h"
#include "vstgui/lib/timerservice.h"

namespace
{
// One Xvfb server serves the whole suite. SetUpTestSuite makes it and TearDownTestSuite deletes
// it, while each test opens its own connection to it.
ViewsTest::XvfbServer* server = nullptr;

class EditorHostWindow : public ::testing::Test
{
public:
  static void SetUpTestSuite()
  {
    server = new ViewsTest::XvfbServer;
    // DISPLAY is set only when the server started, so that XOpenDisplay(nullptr) in SetUp and the
    // host's own connection both reach this server. A failed start leaves display empty, and SetUp
    // then fails each test.
    if (server->start())
      setenv("DISPLAY", server->display.c_str(), 1);
  }
  static void TearDownTestSuite()
  {
    delete server;
    server = nullptr;
  }

  void SetUp() override
  {
    ASSERT_FALSE(server->display.empty()) << "Xvfb could not be started (Debian package xvfb)";
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // A 500 x 700 grey top-level window stands in for the host's window, and the frame is embedded
    // as its child.
    parent = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 500, 700, 0, 0, 0x808080);
    XMapWindow(display, parent);
    // Syncs so the window exists on the server before the host, on another connection, parents a
    // frame to it.
    XSync(display, False);
    host = new zemtest::TestEditorHost();
  }
  void TearDown() override
  {
    // Close comes before release so the frame leaves the parent window first. Host stays null when
    // SetUp stopped early, and teardown then skips it.
    if (host)
    {
      host->close();
      host->release();
    }
    if (display)
    {
      XDestroyWindow(display, parent);
      XCloseDisplay(display);
    }
  }

  unsigned int childCount()
  {
    // Flushes this connection first. The count is the parent's direct children only, and a failed
    // query counts as none.
    XSync(display, False);
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
      return 0;
    if (children)
      XFree(children);
    return count;
  }
  Window focused()
  {
    Window w = 0;
    int revert = 0;
    // The revert mode is read but not used.
    XGetInputFocus(display, &w, &revert);
    return w;
  }
  // Pumps the kit (which drains and flushes the frame's connection) until the condition holds.
  bool pumpUntil(const std::function<bool()>& condition)
  {
    // Each poll pumps the kit timers before testing, so the frame's pending window events are
    // handled between checks.
    return zemtest::waitUntil([&] {
      VSTGUI::TimerService::get().pump();
      return condition();
    });
  }

  Display* display = nullptr;
  Window parent = 0;
  zemtest::TestEditorHost* host = nullptr;
};
}  // namespace

TEST_F(EditorHostWindow, CloseTakesTheFrameOutOfTheHostsWindowWhateverHoldsIt)
{
  // The X window id travels as a pointer-sized integer, which is the form the embed window type
  // takes.
  ASSERT_TRUE(host->open(reinterpret_cast<void*>(static_cast<uintptr_t>(parent)), VSTGUI::kX11EmbedWindowID));
  ASSERT_NE(host->getNativeWindow(), nullptr);
  EXPECT_EQ(childCount(), 1u);
  // Keeps a reference to the frame across close, so the test shows the window leaves the parent
  // even while the frame object lives on.
  VSTGUI::SharedPointer<VSTGUI::CFrame> held(host->getZEMFrame());
  host->close();
  EXPECT_EQ(host->getNativeWindow(), nullptr);
  EXPECT_EQ(childCount(), 0u);
}

TEST_F(EditorHostWindow, OpeningTwiceLeavesOneFrameInTheHostsWindow)
{
  void* window = reinterpret_cast<void*>(static_cast<uintptr_t>(parent));
  ASSERT_TRUE(host->open(window, VSTGUI::kX11EmbedWindowID));
  // A second open on the same window must not leave a second frame beside the first.
  ASSERT_TRUE(host->open(window, VSTGUI::kX11EmbedWindowID));
  EXPECT_EQ(childCount(), 1u);
}

TEST_F(EditorHostWindow, KeyboardGoesBackToTheHostsWindowAfterAnEdit)
{
  ASSERT_TRUE(host->open(reinterpret_cast<void*>(static_cast<uintptr_t>(parent)), VSTGUI::kX11EmbedWindowID));
  // Turns the native handle back into an X window id, the reverse of the cast used for open.
  const Window frameWindow = static_cast<Window>(reinterpret_cast<uintptr_t>(host->getNativeWindow()));
  // X gives input focus only to a viewable window, so the test waits for the frame to be mapped
  // before it starts editing.
  ASSERT_TRUE(pumpUntil([&] {
    XWindowAttributes a;
    return XGetWindowAttributes(display, frameWindow, &a) && a.map_state == IsViewable;
  }));
  auto* peer = dynamic_cast<ZEMEngineTextEdit*>(host->product()->editBox->getPeer());
  ASSERT_NE(peer, nullptr);
  peer->beginEditing();
  EXPECT_TRUE(pumpUntil([&] { return focused() == frameWindow; })) << "the edit box takes the keys";
  VSTGUI::VstKeyCode enter{};
  enter.virt = VSTGUI::VKEY_RETURN;
  // Return sent to the frame ends the edit, after which focus must come back to the parent.
  host->getZEMFrame()->platformOnKeyDown(enter);
  EXPECT_TRUE(pumpUntil([&] { return focused() == parent; })) << "the host's shortcuts work again";
}
