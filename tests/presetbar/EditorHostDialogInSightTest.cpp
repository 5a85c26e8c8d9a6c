// A dialog the user minimised is brought back when the user asks for it again. The editor host
// with the preset bar is opened in a host's window on a private Xvfb under a real window manager:
// openbox, and metacity, which prevents focus stealing (it holds back a window that asks for the
// focus with a timestamp older than the user's last input). A real zenity dialog (the save's file
// dialog, a message, the save's question) is iconified through the window manager, the user
// clicks the host's window, and asking for the same dialog again through the bar must show it
// and make it the active window, without a second dialog.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/process/ZEMChildProcess.h"
#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/presetbar/BarEditorHost.h"
#include "tests/support/WaitUntil.h"
#include "tools/common/PrivateWindowManager.h"
#include "tools/common/PrivateXServer.h"
#include "vstgui/lib/cfileselector.h"
#include "vstgui/lib/timerservice.h"

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include "tests/support/ManagedWindows.h"
#include "tests/support/XTestInput.h"

namespace
{

using Kind = zemtools::PrivateWindowManager::Kind;

// One X server with one window manager for each manager the tests run under, kept for the
// suite: starting a manager costs more than a test.
struct Desktop
{
  zemtools::XvfbServer server;
  std::unique_ptr<zemtools::PrivateWindowManager> manager;
  std::string error;
};
std::map<Kind, std::unique_ptr<Desktop>> desktops;

Desktop& desktopFor(Kind kind)
{
  std::unique_ptr<Desktop>& desktop = desktops[kind];
  if (!desktop)
  {
    desktop = std::make_unique<Desktop>();
    desktop->manager = std::make_unique<zemtools::PrivateWindowManager>(kind);
    if (desktop->server.start(1600, 1200, desktop->error))
      desktop->manager->start(desktop->server.display(), desktop->error);
  }
  return *desktop;
}

using zemtest::activeWindow;
using zemtest::clientsTitled;
using zemtest::waitUntil;
using zemtest::wmStateOf;

class EditorHostDialogInSight : public ::testing::TestWithParam<Kind>, public zemtest::BarEditorHostFixture
{
public:
  static void TearDownTestSuite() { desktops.clear(); }

  void SetUp() override
  {
    ASSERT_FALSE(ZEMPlatform::ChildProcess::findProgram("zenity").empty()) << "zenity is needed (Debian package)";
    Desktop& desktop = desktopFor(GetParam());
    ASSERT_TRUE(desktop.error.empty()) << desktop.error;
    // The frame, the dialogs and the bring-into-sight requests all reach the server through it.
    setenv("DISPLAY", desktop.server.display().c_str(), 1);
    VSTGUI::CNewFileSelector::setRunner(nullptr);
    display = XOpenDisplay(desktop.server.display().c_str());
    ASSERT_NE(display, nullptr);
    topLevel = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 700, 900, 0, 0, 0x808080);
    XStoreName(display, topLevel, "Host");
    embedder = XCreateSimpleWindow(display, topLevel, 0, 0, 500, 700, 0, 0, 0x404040);
    XMapWindow(display, embedder);
    XMapWindow(display, topLevel);
    XFlush(display);
    ASSERT_TRUE(waitUntil([&] { return wmStateOf(display, topLevel) == NormalState; }))
        << "the window manager did not manage the host's window";
    // From offscreen into the host's window, with the instance's state as the adapters give it.
    host->close();
    host->setPresetState(state);
    ASSERT_TRUE(host->open(reinterpret_cast<void*>(static_cast<uintptr_t>(embedder)), VSTGUI::kX11EmbedWindowID));
  }
  void TearDown() override
  {
    // Takes the dialogs down, the file dialog's process with them.
    host->close();
    VSTGUI::CNewFileSelector::setRunner(nullptr);
    if (display)
    {
      XDestroyWindow(display, topLevel);
      XCloseDisplay(display);
    }
  }

  void hostTick()
  {
    VSTGUI::TimerService::get().pump();
    host->onIdleTick();
  }
  // The bar's Save button clicked. The editor's tick reads the pointer from the server: it is
  // put over the button first, as the user's would be.
  void clickSave()
  {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, embedder, DefaultRootWindow(display), 30, 39, &x, &y, &child);
    zemtest::xtestMoveTo(display, x, y);
    XSync(display, False);
    host->click(30.0, 39.0);
  }

  // The one dialog titled title once it is up and handed to the host's window.
  Window waitForDialog(const std::string& title)
  {
    Window dialog = 0;
    const bool up = waitUntil([&] {
      hostTick();
      const std::vector<Window> titled = clientsTitled(display, title);
      Window owner = 0;
      dialog = titled.size() == 1 ? titled[0] : 0;
      return dialog != 0 && wmStateOf(display, dialog) == NormalState &&
             XGetTransientForHint(display, dialog, &owner) && owner == topLevel;
    });
    return up ? dialog : 0;
  }

  // The user minimises the dialog and clicks the host's window; askAgain then asks for the same
  // dialog as the user would, and the dialog must come back, active, and still be the only one.
  void expectBroughtBackWhenAskedAgain(Window dialog, const std::string& title, const std::function<void()>& askAgain)
  {
    XIconifyWindow(display, dialog, DefaultScreen(display));
    XFlush(display);
    ASSERT_TRUE(waitUntil([&] {
      hostTick();
      return wmStateOf(display, dialog) == IconicState;
    })) << "the window manager did not iconify the dialog";
    // The user's input after the dialog's own: a request stamped before it is a focus steal to
    // metacity. Some managers iconify the dialog's owner with it, leaving nothing to click.
    if (wmStateOf(display, topLevel) == NormalState)
    {
      int x = 0, y = 0;
      Window child = 0;
      XTranslateCoordinates(display, topLevel, DefaultRootWindow(display), 600, 800, &x, &y, &child);
      zemtest::xtestMoveTo(display, x, y);
      zemtest::xtestClick(display);
      ASSERT_TRUE(waitUntil([&] { return activeWindow(display) == topLevel; }))
          << "the click did not reach the host's window";
    }

    askAgain();
    Window active = 0;
    long state = 0;
    const bool back = waitUntil([&] {
      hostTick();
      active = activeWindow(display);
      state = wmStateOf(display, dialog);
      return state == NormalState && active == dialog;
    });
    EXPECT_TRUE(back) << "the dialog stayed out of sight (its WM_STATE " << state << ", the active window " << active
                      << ", the dialog " << dialog << ")";
    EXPECT_EQ(clientsTitled(display, title).size(), 1u) << "asked again, another dialog came up";
  }

  Display* display = nullptr;
  Window topLevel = 0;
  Window embedder = 0;
};

TEST_P(EditorHostDialogInSight, TheSaveFileDialogComesBackWhenSaveIsClickedAgain)
{
  clickSave();
  const Window dialog = waitForDialog("Save preset");
  ASSERT_NE(dialog, 0u) << "the file dialog never came up as the host's";
  expectBroughtBackWhenAskedAgain(dialog, "Save preset", [&] { clickSave(); });
}

TEST_P(EditorHostDialogInSight, AMessageComesBackWhenItIsShownAgain)
{
  host->showMessage("Could not open user's preset folder", "Sight test");
  const Window dialog = waitForDialog("Sight test");
  ASSERT_NE(dialog, 0u) << "the message never came up as the host's";
  expectBroughtBackWhenAskedAgain(dialog, "Sight test",
                                  [&] { host->showMessage("Could not open user's preset folder", "Sight test"); });
}

// The file dialog answers a name without the extension whose preset file exists: the bar asks
// before it replaces it, and Save clicked again while that question is up brings it back.
TEST_P(EditorHostDialogInSight, TheSavesQuestionComesBackWhenSaveIsClickedAgain)
{
  TemporaryFolder presets;
  std::ofstream(presets.file("Mids.zem")) << "old";
  int fileDialogs = 0;
  VSTGUI::CNewFileSelector::setRunner(
      [&](const VSTGUI::CNewFileSelector::Request&, std::vector<std::string>& selected) {
        ++fileDialogs;
        selected = {presets.file("Mids")};
        return true;
      });
  clickSave();
  const Window question = waitForDialog("Save preset");
  ASSERT_NE(question, 0u) << "the question never came up as the host's";
  expectBroughtBackWhenAskedAgain(question, "Save preset", [&] { clickSave(); });
  EXPECT_EQ(fileDialogs, 1) << "Save clicked during the question started another file dialog";
}

INSTANTIATE_TEST_SUITE_P(UnderWindowManagers, EditorHostDialogInSight,
                         ::testing::Values(Kind::openbox, Kind::metacity),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return std::string(zemtools::PrivateWindowManager::nameOf(info.param));
                         });

}  // namespace
