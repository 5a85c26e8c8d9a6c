// The editor host's hints on a desktop: a private Xvfb server with a window manager (openbox)
// managing the host's top-level window, the pointer moved, clicked and keys typed through XTest,
// and the editor's own timer running the idle tick. A hint by the screen's edge stays whole on
// the screen; while the user types into an edit box no hint comes up.
#include <gtest/gtest.h>

// After gtest: Xlib defines macros (None, Bool) that gtest's own names would meet.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/GlobalSettings.h"
#include "gui/controls/ZEMBaseControl.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/host/ZEMFrame.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "tests/gui/host/TestEditorHost.h"
#include "tests/support/MappedOverrideRedirectWindow.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/XTestInput.h"
#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"
#include "vstgui/lib/controls/ctextedit.h"
#include "vstgui/lib/timerservice.h"

// cairo's libraries carry no frame pointers: the leak checker needs the slow unwinder to see the
// cairo function named in the suppressions (views_lsan_suppressions.cpp) in an allocation's stack.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
  return "fast_unwind_on_malloc=0";
}

namespace
{

class EditorHostDesktopHints : public ::testing::Test
{
public:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 480;

  void SetUp() override
  {
    std::string error;
    ASSERT_TRUE(server.start(kScreenWidth, kScreenHeight, error)) << error;
    ASSERT_TRUE(manager.start(server.display(), error)) << error;
    setenv("DISPLAY", server.display().c_str(), 1);
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    int eventBase, errorBase, major, minor;
    ASSERT_TRUE(XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor));
    savedHints = globalHintsShown;
    globalHintsShown = 1;
    host = new zemtest::TestEditorHost();
  }
  void TearDown() override
  {
    if (host)
    {
      host->stopEditorTimer();
      host->close();
      host->release();
    }
    globalHintsShown = savedHints;
    if (display)
    {
      if (hostWindow)
        XDestroyWindow(display, hostWindow);
      XCloseDisplay(display);
    }
  }

  // The host's top-level window, asked for at x, y as a user's placement (which the window manager
  // follows, wherever that puts the window), mapped by the manager, with the editor open in it and
  // ticking.
  void openEditorAt(int x, int y)
  {
    hostWindow = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, 405, 612, 0, 0, 0x808080);
    XSizeHints hints{};
    hints.flags = USPosition | PPosition;
    hints.x = x;
    hints.y = y;
    XSetWMNormalHints(display, hostWindow, &hints);
    XSelectInput(display, hostWindow, StructureNotifyMask);
    XMapWindow(display, hostWindow);
    // The manager places and frames the window before it maps it.
    XEvent mapped;
    ASSERT_TRUE(zemtest::waitUntil([&] { return XCheckTypedWindowEvent(display, hostWindow, MapNotify, &mapped) == True; }))
        << "the window manager did not map the host's window";
    ASSERT_TRUE(host->open(reinterpret_cast<void*>(static_cast<uintptr_t>(hostWindow)), VSTGUI::kX11EmbedWindowID));
    const Window frameWindow = static_cast<Window>(reinterpret_cast<uintptr_t>(host->getNativeWindow()));
    ASSERT_TRUE(pumpUntil([&] {
      XWindowAttributes a;
      return XGetWindowAttributes(display, frameWindow, &a) && a.map_state == IsViewable;
    }));
    host->startEditorTimer();
  }
  // The screen point at the middle of a control.
  VSTGUI::CPoint screenPointOf(ZEMBaseControl* control)
  {
    auto* view = dynamic_cast<VSTGUI::CView*>(control->getPeer());
    VSTGUI::CPoint p = view ? view->getViewSize().getCenter() : VSTGUI::CPoint();
    if (view && view->getParentView())
      view->getParentView()->localToFrame(p);
    double x = 0.0, y = 0.0;
    host->getFrameScreenPosition(x, y);
    return VSTGUI::CPoint(x + p.x, y + p.y);
  }
  void pointerTo(const VSTGUI::CPoint& p)
  {
    XTestFakeMotionEvent(display, DefaultScreen(display), static_cast<int>(p.x), static_cast<int>(p.y), 0);
    XFlush(display);
  }
  void click() { zemtest::xtestClick(display); }
  void typeKey(KeySym sym) { zemtest::xtestTypeKey(display, sym); }
  // A hint: a mapped override-redirect window that shows on the screen (the window manager keeps
  // one of its own mapped wholly beyond the screen).
  bool tooltipShown(XRectangle& place)
  {
    XSync(display, False);
    auto previous = XSetErrorHandler(zemtest::ignoreVanishedWindowErrors);
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &up, &children, &count))
    {
      for (unsigned int i = 0; i < count; ++i)
      {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || !a.override_redirect || a.map_state != IsViewable)
          continue;
        const int w = a.width + 2 * a.border_width, h = a.height + 2 * a.border_width;
        if (a.x + w <= 0 || a.y + h <= 0 || a.x >= kScreenWidth || a.y >= kScreenHeight)
          continue;
        found = true;
        place = {static_cast<short>(a.x), static_cast<short>(a.y), static_cast<unsigned short>(w),
                 static_cast<unsigned short>(h)};
      }
      XFree(children);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
  }
  // Pumps the kit (the frame's events and the editor's timer) until the condition holds; also
  // checks between pumps.
  bool pumpUntil(const std::function<bool()>& condition, const std::function<void()>& between = nullptr)
  {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline)
    {
      VSTGUI::TimerService::get().pump();
      if (between)
        between();
      if (condition())
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  zemtools::XvfbServer server;
  zemtools::PrivateWindowManager manager;
  Display* display = nullptr;
  Window hostWindow = 0;
  zemtest::TestEditorHost* host = nullptr;
  int32_t savedHints = 1;
};

}  // namespace

// The editor lies partly beyond the screen's right edge; the hint of a control by that edge is
// moved left so that its text is not cut.
TEST_F(EditorHostDesktopHints, AHintByTheScreensRightEdgeStaysWholeOnTheScreen)
{
  const char* text = "Adjusts the scope's zoom: drag up or down, double-click for 100 %";
  openEditorAt(kScreenWidth - 140, 40);
  host->product()->hinted->setTooltipText(text);
  const VSTGUI::CPoint over = screenPointOf(host->product()->hinted);
  ASSERT_LT(over.x, kScreenWidth) << "the control must be on the screen";
  pointerTo(over);
  XRectangle tip{};
  ASSERT_TRUE(pumpUntil([&] { return tooltipShown(tip); })) << "the hint never showed";
  ASSERT_GT(over.x + tip.width, kScreenWidth) << "the case needs a hint that reaches past the edge";
  EXPECT_GE(tip.x, 0);
  EXPECT_EQ(tip.x + tip.width, kScreenWidth) << "cut by the screen's right edge";
  EXPECT_LE(tip.y + tip.height, kScreenHeight);
}

// A click into the edit box (the window manager takes the click, focuses and passes it on) opens
// its text editor; the pointer rests over the box while the user types, and no hint comes up over
// the text, for as many ticks as a hint needs several times over.
TEST_F(EditorHostDesktopHints, NoHintComesUpOverAnEditBoxWhileTheUserTypes)
{
  openEditorAt(40, 20);
  host->product()->editBox->setTooltipText("Frequency of the band in Hz");
  const VSTGUI::CPoint over = screenPointOf(host->product()->editBox);
  pointerTo(over);
  XRectangle tip{};
  ASSERT_TRUE(pumpUntil([&] { return tooltipShown(tip); })) << "the box's hint shows while nobody types";

  auto* edit = dynamic_cast<VSTGUI::CTextEdit*>(host->product()->editBox->getPeer());
  ASSERT_NE(edit, nullptr);
  click();
  ASSERT_TRUE(pumpUntil([&] { return edit->isTextEditorOpen(); })) << "the click did not open the editor";
  // The hand on the mouse moves a little while the other types.
  pointerTo(VSTGUI::CPoint(over.x + 3.0, over.y + 1.0));
  bool hintSeen = false;
  const std::function<void()> watch = [&] { hintSeen = hintSeen || tooltipShown(tip); };
  const int idlesAtOpen = host->product()->idles;
  for (KeySym key : {XK_1, XK_2, XK_0})
  {
    typeKey(key);
    const int idles = host->product()->idles;
    ASSERT_TRUE(pumpUntil([&] { return host->product()->idles >= idles + 3; }, watch));
  }
  ASSERT_TRUE(pumpUntil(
      [&] { return host->product()->idles >= idlesAtOpen + 3 * static_cast<int>(host->kTooltipDelayTicks); },
      watch));
  EXPECT_TRUE(edit->isTextEditorOpen());
  EXPECT_NE(edit->getEditText().find("120"), std::string::npos) << edit->getEditText();
  EXPECT_FALSE(hintSeen) << "a hint came up over the box while the user typed";
}
