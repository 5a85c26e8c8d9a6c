// Keys typed into an edit box of the editor on a real X server, with and without a window manager
// (openbox, which focuses on click as desktops do), input through XTest. The host stands in for a
// toolkit host: its top-level window holds an embedding window that it gives to the plug-in, and
// it reads keys on any window of its own. It keeps the keyboard focus either on a small focus
// window of its own (a window manager hands it the focus with WM_TAKE_FOCUS, and it passes the
// focus on) or on its top-level window, which contains the plug-in's window: the pointer then
// decides where keys go, so they reach the host only when the plug-in's window does not take them.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "gui/controls/ZEMTextEdit.h"
#include "gui/host/ZEMFrame.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "tests/gui/host/TestEditorHost.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/Watchdog.h"
#include "tests/support/XTestInput.h"
#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"
#include "vstgui/lib/cview.h"
#include "vstgui/lib/timerservice.h"

namespace
{

struct Desktop
{
  bool windowManager;
  // The host keeps the focus on a focus window of its own, else on its top-level window.
  bool focusWindow;
};

class EditorHostKeyboard : public ::testing::TestWithParam<Desktop>
{
public:
  void SetUp() override
  {
    std::string error;
    ASSERT_TRUE(server.start(640, 800, error)) << error;
    if (GetParam().windowManager)
    {
      ASSERT_TRUE(manager.start(server.display(), error)) << error;
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    int eventBase, errorBase, major, minor;
    ASSERT_TRUE(XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor));
    takeFocus = XInternAtom(display, "WM_TAKE_FOCUS", False);
    protocols = XInternAtom(display, "WM_PROTOCOLS", False);

    const Window root = DefaultRootWindow(display);
    top = XCreateSimpleWindow(display, root, 0, 0, 500, 700, 0, 0, 0x808080);
    XSelectInput(display, top, StructureNotifyMask | KeyPressMask);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    if (GetParam().focusWindow)
    {
      XSetWMProtocols(display, top, &takeFocus, 1);
      hints.input = False;  // the host sets the focus itself when the manager offers it
      XSetWindowAttributes inputOnly{};
      focusWindow = XCreateWindow(display, top, -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, &inputOnly);
      XSelectInput(display, focusWindow, KeyPressMask);
    }
    XSetWMHints(display, top, &hints);
    keyWindow = focusWindow ? focusWindow : top;
    embedding = XCreateSimpleWindow(display, top, 0, 0, 500, 700, 0, 0, 0x404040);
    XSelectInput(display, embedding, KeyPressMask);
    XMapSubwindows(display, top);
    XMapWindow(display, top);
    XSync(display, False);
    ASSERT_TRUE(pumpUntil([&] { return viewable(embedding); }));
    if (!GetParam().windowManager)
      XSetInputFocus(display, keyWindow, RevertToParent, CurrentTime);
    ASSERT_TRUE(pumpUntil([&] { return focused() == keyWindow; })) << "the host reads its keys";
    host = new zemtest::TestEditorHost();
  }
  void TearDown() override
  {
    if (host)
    {
      host->close();
      host->release();
    }
    if (display)
      XCloseDisplay(display);
  }

  Window focused()
  {
    Window w = 0;
    int revert = 0;
    XGetInputFocus(display, &w, &revert);
    return w;
  }
  bool viewable(Window w)
  {
    XWindowAttributes a;
    return XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable;
  }
  // The host's own event handling: the focus offered by the manager goes to its focus window,
  // and the keys it reads there are noted.
  void serveHost()
  {
    while (XPending(display))
    {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ClientMessage && event.xclient.message_type == protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == takeFocus && focusWindow)
        XSetInputFocus(display, focusWindow, RevertToParent, static_cast<Time>(event.xclient.data.l[1]));
      else if (event.type == KeyPress)
        hostKeys.push_back(XLookupKeysym(&event.xkey, 0));
    }
  }
  // Pumps the kit (which drains the frame's connection) and the host until the condition holds,
  // for a bounded time. Each pass makes X round trips, which a server held by another client's
  // grab never answers: then the watchdog ends the run and names the wait (line: the caller's).
  bool pumpUntil(const std::function<bool()>& condition, int line = __builtin_LINE())
  {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    zemtest::Watchdog watchdog(zemtest::waitLimit + std::chrono::seconds(15),
                               std::string(test->test_suite_name()) + "." + test->name() +
                                   ": the X server's answers in the wait at line " + std::to_string(line));
    return zemtest::waitUntil([&] {
      VSTGUI::TimerService::get().pump();
      serveHost();
      return condition();
    });
  }
  void typeKey(KeySym sym) { zemtest::xtestTypeKey(display, sym); }
  // Which of the test's windows a window is, for failure messages.
  std::string focusName(Window w) const
  {
    if (w == frameWindow())
      return "the editor's window";
    if (w == focusWindow && focusWindow != 0)
      return "the host's focus window";
    if (w == top)
      return "the host's top-level window";
    if (w == embedding)
      return "the host's embedding window";
    return "window " + std::to_string(w);
  }
  Window frameWindow() const
  {
    return static_cast<Window>(reinterpret_cast<uintptr_t>(host->getNativeWindow()));
  }
  // Opens the editor in the embedding window and clicks its edit box with the pointer.
  void openAndClickTheEditBox()
  {
    ASSERT_TRUE(host->open(reinterpret_cast<void*>(static_cast<uintptr_t>(embedding)), VSTGUI::kX11EmbedWindowID));
    ASSERT_TRUE(pumpUntil([&] { return viewable(frameWindow()); }));
    clickToEdit(host->product()->editBox);
  }
  // Clicks an edit box of the open editor with the pointer; it edits and holds the keys then.
  void clickToEdit(ZEMTextEdit* box)
  {
    peer = dynamic_cast<ZEMEngineTextEdit*>(box->getPeer());
    ASSERT_NE(peer, nullptr);
    auto* view = dynamic_cast<VSTGUI::CView*>(peer);
    ASSERT_NE(view, nullptr);
    VSTGUI::CPoint centre = view->getViewSize().getCenter();
    view->getParentView()->localToFrame(centre);
    int x = 0, y = 0;
    Window child = 0;
    ASSERT_TRUE(XTranslateCoordinates(display, frameWindow(), DefaultRootWindow(display), static_cast<int>(centre.x),
                                      static_cast<int>(centre.y), &x, &y, &child));
    zemtest::xtestMoveTo(display, x, y);
    zemtest::xtestClick(display);
    ASSERT_TRUE(pumpUntil([&] { return peer->isEditing(); })) << "the click opens the editor";
    ASSERT_TRUE(pumpUntil([&] { return focused() == frameWindow(); }))
        << "the edit box takes the keys (the focus is on " << focusName(focused()) << ")";
  }

  zemtools::XvfbServer server;
  zemtools::PrivateWindowManager manager;
  Display* display = nullptr;
  Atom takeFocus = 0, protocols = 0;
  Window top = 0, focusWindow = 0, embedding = 0;
  // Where the host keeps the focus: its focus window, or its top-level window.
  Window keyWindow = 0;
  zemtest::TestEditorHost* host = nullptr;
  ZEMEngineTextEdit* peer = nullptr;
  std::vector<KeySym> hostKeys;
};

std::string desktopName(const ::testing::TestParamInfo<Desktop>& info)
{
  return std::string(info.param.windowManager ? "UnderAWindowManager" : "OnABareServer") +
         (info.param.focusWindow ? "FocusWindow" : "TopLevelWindow");
}

// A number typed into the box replaces the old text; after Return the host reads its keys again
// where it read them before the click (Space reaches it, not the plug-in's or its parent window).
TEST_P(EditorHostKeyboard, TypedNumberReplacesTheTextAndTheHostGetsItsKeysBack)
{
  openAndClickTheEditBox();
  if (HasFatalFailure())
    return;
  typeKey(XK_5);
  typeKey(XK_0);
  typeKey(XK_Return);
  ASSERT_TRUE(pumpUntil([&] { return !peer->isEditing(); }));
  EXPECT_STREQ(host->product()->editBox->getText(), "50");
  EXPECT_TRUE(pumpUntil([&] { return focused() == keyWindow; })) << "focus left with window " << focused();
  // The pointer still lies over the edit box.
  typeKey(XK_space);
  EXPECT_TRUE(pumpUntil([&] { return !hostKeys.empty(); })) << "the host's shortcut key was lost";
  if (!hostKeys.empty())
  {
    EXPECT_EQ(hostKeys[0], static_cast<KeySym>(XK_space));
  }
}

TEST_P(EditorHostKeyboard, EscapeGivesTheKeysBackToo)
{
  openAndClickTheEditBox();
  if (HasFatalFailure())
    return;
  typeKey(XK_7);
  typeKey(XK_Escape);
  ASSERT_TRUE(pumpUntil([&] { return !peer->isEditing(); }));
  EXPECT_STREQ(host->product()->editBox->getText(), "HPF");
  EXPECT_TRUE(pumpUntil([&] { return focused() == keyWindow; })) << "focus left with window " << focused();
}

// The window that held the focus is gone by the end of the edit: the parent takes the keys.
TEST_P(EditorHostKeyboard, WithThePreviousWindowGoneTheParentGetsTheKeys)
{
  if (!GetParam().focusWindow)
    GTEST_SKIP() << "the host's top-level window holds the plug-in's: it cannot go first";
  openAndClickTheEditBox();
  if (HasFatalFailure())
    return;
  XDestroyWindow(display, focusWindow);
  focusWindow = 0;
  XSync(display, False);
  typeKey(XK_Return);
  ASSERT_TRUE(pumpUntil([&] { return !peer->isEditing(); }));
  EXPECT_TRUE(pumpUntil([&] { return focused() == embedding; })) << "focus left with window " << focused();
}

// Clicking from one box into another commits the first box's edit, and its knob takes it away
// when the committed value comes back from the host, while the second box is edited: the first
// box gave the keys back when it lost the focus, and taking it away gives nothing back again.
TEST_P(EditorHostKeyboard, ABoxTakenAwayAfterItsEditLeavesTheKeysWithTheBoxEditedNext)
{
  ASSERT_TRUE(host->open(reinterpret_cast<void*>(static_cast<uintptr_t>(embedding)), VSTGUI::kX11EmbedWindowID));
  ASSERT_TRUE(pumpUntil([&] { return viewable(frameWindow()); }));
  zemtest::FakeProductEditor* product = host->product();
  ZEMTextEdit* second = new ZEMTextEdit(ZEMRect{20.0, 180.0, 120.0, 200.0}, 32, nullptr, 0);
  second->setText("LPF");
  ASSERT_TRUE(product->main->addControl(second));
  ZEMTextEdit* first = product->editBox;
  clickToEdit(first);
  if (HasFatalFailure())
    return;
  ZEMEngineTextEdit* firstPeer = peer;
  typeKey(XK_5);
  clickToEdit(second);
  if (HasFatalFailure())
    return;
  ASSERT_FALSE(firstPeer->isEditing()) << "the click into the second box ends the first box's edit";
  ASSERT_TRUE(product->main->removeControl(first)) << "the first box was not taken away";
  typeKey(XK_2);
  typeKey(XK_0);
  typeKey(XK_Return);
  EXPECT_TRUE(pumpUntil([&] { return !peer->isEditing(); }))
      << "the second box never heard Return (the focus is on " << focusName(focused()) << ")";
  EXPECT_STREQ(second->getText(), "20");
  EXPECT_TRUE(pumpUntil([&] { return focused() == keyWindow; })) << "focus left with " << focusName(focused());
}

INSTANTIATE_TEST_SUITE_P(Desktops, EditorHostKeyboard,
                         ::testing::Values(Desktop{false, true}, Desktop{true, true}, Desktop{false, false},
                                           Desktop{true, false}),
                         desktopName);

}  // namespace
