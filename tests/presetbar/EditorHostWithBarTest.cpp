// The editor host with the preset bar, opened offscreen: where containers go, the zoom and the
// sizes it gives, the mouse factor, routing of values and control changes to panel and bar,
// the file dialogs, bar commands clicked through the frame, and close/reopen.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <string>
#include <vector>

#include "core/PresetSelection.h"
#include "core/GlobalSettings.h"
#include "core/SettingsStore.h"
#include "gui/host/ZEMFrame.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/PresetBarScaleMenuButton.h"
#include "presetbar/controls/PresetBarScaleOptionMenuHandler.h"
#include "tests/platform/win32/FakeDialogProgram.h"
#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/presetbar/BarEditorHost.h"
#include "vstgui/lib/cbuttonstate.h"
#include "vstgui/lib/cfileselector.h"
#include "vstgui/lib/platform/offscreenplatformframe.h"
#include "vstgui/lib/timerservice.h"

using Corvelind::CZEMViewContainer;
using Corvelind::CZEMViewContainerWrapper;
using Corvelind::ZEMFrame;
using zemtest::BarEditorHostFixture;

namespace
{

bool hasArgument(const std::vector<std::string>& call, const std::string& argument)
{
  for (const std::string& a : call)
    if (a == argument)
      return true;
  return false;
}

CZEMViewContainer* kitOf(ZEMViewContainer* container)
{
  auto* wrapper = dynamic_cast<CZEMViewContainerWrapper*>(container);
  return wrapper ? wrapper->getKitContainer() : nullptr;
}

class EditorHostWithBar : public ::testing::Test, public BarEditorHostFixture
{
};

TEST_F(EditorHostWithBar, OpenBuildsTheBarOnTheFrameAboveTheProductsView)
{
  ASSERT_NE(host->barContainer, nullptr);
  EXPECT_EQ(kitOf(host->barContainer)->getParentView(), host->getZEMFrame());
  EXPECT_EQ(kitOf(host->product()->main)->getParentView(), host->getMainContainer());
  ASSERT_NE(host->nameControl, nullptr);
  EXPECT_STREQ(host->nameControl->getName(), state->activeCurrent->name);
  EXPECT_EQ(kitOf(host->configPageContainer)->getParentView(), nullptr) << "pages wait off the frame";
  EXPECT_EQ(host->product()->opens, 1);
}

TEST_F(EditorHostWithBar, ZoomIsClampedSnappedToWholeFramePixelsAndSizesTheFrame)
{
  const struct
  {
    double factor;
    double zoom;
    int width;
    int height;
  } cases[] = {
      {0.0, 1.0, 405, 612},        {0.005, 1.0, 405, 612}, {0.5, 0.7, 283, 428}, {1.0, 1.0, 405, 612},
      {1.33, 813.0 / 612.0, 538, 813}, {2.0, 2.0, 810, 1224}, {5.0, 4.0, 1620, 2448},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.factor);
    host->setZoomFactor(c.factor);
    EXPECT_DOUBLE_EQ(host->getEditorZoom(), c.zoom);
    EXPECT_DOUBLE_EQ(host->getMouseFactor(), 1.0 / c.zoom);
    EXPECT_EQ(host->getRect().getWidth(), c.width);
    EXPECT_EQ(host->getRect().getHeight(), c.height);
    EXPECT_EQ(host->getZEMFrame()->getViewSize().getWidth(), c.width);
    EXPECT_EQ(host->getZEMFrame()->getViewSize().getHeight(), c.height);
    EXPECT_DOUBLE_EQ(host->getZEMFrame()->getTransform().m11, c.zoom);
    EXPECT_FALSE(host->isZoomResizeInProgress());
  }
}

TEST_F(EditorHostWithBar, TheMousePositionIsUnzoomedAndBelowTheBarStrip)
{
  host->setZoomFactor(2.0);
  host->setWindowMouse(100.0, 152.0);
  const ZEMPoint p = host->getMousePosition();
  EXPECT_DOUBLE_EQ(p.x, 50.0);
  EXPECT_DOUBLE_EQ(p.y, 24.0);
}

TEST_F(EditorHostWithBar, AFrameContainerLandsOnTheFrameAndStaysWhenThePanelIsReplaced)
{
  ZEMViewContainer* extra = host->createFrameContainer(ZEMRect{10.0, 10.0, 50.0, 50.0});
  ZEMViewContainer* plain = host->createViewContainer(ZEMRect{10.0, 10.0, 50.0, 50.0});
  host->addViewContainer(extra);
  host->addViewContainer(plain);
  EXPECT_EQ(kitOf(extra)->getParentView(), host->getZEMFrame());
  EXPECT_EQ(kitOf(plain)->getParentView(), host->getMainContainer());

  host->removeViewContainer(host->product()->main);  // the panel's view replaced
  host->addViewContainer(host->product()->overlay);
  EXPECT_EQ(kitOf(extra)->getParentView(), host->getZEMFrame());

  host->removeViewContainer(extra);
  EXPECT_EQ(kitOf(extra)->getParentView(), nullptr);
  host->addViewContainer(nullptr);
  host->removeViewContainer(nullptr);
}

TEST_F(EditorHostWithBar, ValuesAndControlChangesReachBothTheProductAndTheBar)
{
  setPresetName(state->activeCurrent, "Mids");
  master.setParameter(0, 0.4);
  host->setParameter(0, 0.4);
  ASSERT_FALSE(host->product()->parameters.empty());
  EXPECT_EQ(host->product()->parameters.back(), std::make_pair(0, 0.4));
  EXPECT_STREQ(host->nameControl->getName(), "Mids *");

  host->click(216.0, 39.0);  // the A/B switch: setup B
  EXPECT_FALSE(isSetupAActive(state));
  ASSERT_FALSE(host->product()->changes.empty());
  EXPECT_EQ(host->product()->changes.back().first, 98);
}

TEST_F(EditorHostWithBar, UndoRedoCopyAndPasteClickedThroughTheFrame)
{
  master.setParameter(3, 0.25);
  PresetTestProfile::advance(1000);
  master.setParameter(3, 0.75);
  host->click(320.0, 39.0);  // undo
  EXPECT_EQ(state->activeCurrent->values[3], 0.25f);
  host->click(360.0, 39.0);  // redo
  EXPECT_EQ(state->activeCurrent->values[3], 0.75f);

  host->click(92.0, 39.0);  // Copy
  PresetTestProfile::advance(1000);
  master.setParameter(3, 0.5);
  host->click(154.0, 39.0);  // Paste
  EXPECT_EQ(state->activeCurrent->values[3], 0.75f);
  EXPECT_STREQ(host->nameControl->getEntryLabel(), "CP:");
  EXPECT_EQ(std::strncmp(host->nameControl->getName(), "clipboard ", 10), 0);
  EXPECT_FALSE(host->nameControl->isModified());
}

TEST_F(EditorHostWithBar, TheZoomSurvivesCloseAndIsAppliedByTheFirstTickAfterReopen)
{
  state->zoomPercent = 125;
  host->onIdleTick();
  EXPECT_DOUBLE_EQ(host->getEditorZoom(), 1.25);
  reopen();
  EXPECT_EQ(host->getZEMFrame()->getViewSize().getHeight(), 612) << "the frame opens at its own size";
  host->onIdleTick();
  EXPECT_DOUBLE_EQ(host->getEditorZoom(), 1.25);
  EXPECT_EQ(host->getZEMFrame()->getViewSize().getWidth(), 506);
  EXPECT_EQ(host->getZEMFrame()->getViewSize().getHeight(), 765);
  EXPECT_EQ(host->getRect().getWidth(), 506);
  EXPECT_EQ(host->getRect().getHeight(), 765);
}

TEST_F(EditorHostWithBar, CloseForgetsTheBarsViewsAndManyCyclesLeaveNoContainer)
{
  const int containers = CZEMViewContainer::getLiveCount();
  host->close();
  const int closedCount = CZEMViewContainer::getLiveCount();
  EXPECT_EQ(host->barContainer, nullptr);
  EXPECT_EQ(host->nameControl, nullptr);
  EXPECT_EQ(host->presetState, nullptr);
  EXPECT_EQ(host->configPage, nullptr);
  for (int cycle = 0; cycle < 20; ++cycle)
  {
    host->setPresetState(state);
    ASSERT_TRUE(host->open(nullptr));
    host->controlValueChanged(79, 1.0);  // a page shown at close
    host->onIdleTick();
    host->close();
    EXPECT_EQ(CZEMViewContainer::getLiveCount(), closedCount) << cycle;
  }
  EXPECT_LT(closedCount, containers);
}

class EditorHostDialogs : public EditorHostWithBar
{
protected:
  void TearDown() override { VSTGUI::CNewFileSelector::setRunner(nullptr); }
  // One pump of the kit's timers (which watch a running dialog) and one editor tick, as a host's
  // run loop gives them.
  void hostTick()
  {
    VSTGUI::TimerService::get().pump();
    host->onIdleTick();
  }
  bool nameFieldShows(const std::string& text) const
  {
    return text.compare(0, PresetBarNameControl::kNameSize - 1, host->nameControl->getName()) == 0 &&
           text == host->nameControl->getTooltipText();
  }
};

// The dialog is started and the call returns; the answer comes from a later timer tick.
TEST_F(EditorHostDialogs, TheSaveDialogIsAskedWithTheBarsRequestAndItsAnswerArrivesLaterBounded)
{
  VSTGUI::TestClock clock;
  VSTGUI::CNewFileSelector::Request seen;
  std::string defaultExtension;  // the request's pointer lives only while the dialog starts
  std::vector<std::string> answer{"/presets/Mids.zem"};
  VSTGUI::CNewFileSelector::setRunner([&](const VSTGUI::CNewFileSelector::Request& request,
                                          std::vector<std::string>& selected) {
    seen = request;
    seen.defaultExtension = nullptr;
    defaultExtension = request.defaultExtension ? request.defaultExtension->getExtension().getString() : "";
    selected = answer;
    return !answer.empty();
  });
  std::vector<std::string> delivered;
  int answers = 0;
  auto record = [&](const char* path) {
    ++answers;
    delivered.emplace_back(path ? path : "(none)");
  };
  ASSERT_TRUE(host->startSaveFileDialog("Save preset", "/presets", "Mids.zem", "ZEM Preset", "zem", 1024, record));
  EXPECT_EQ(answers, 0) << "never from inside the call";
  EXPECT_FALSE(host->startSaveFileDialog("Save preset", "/presets", "x.zem", "ZEM Preset", "zem", 1024, record))
      << "one dialog at a time";
  clock.advance(100, 10);
  ASSERT_EQ(answers, 1);
  EXPECT_EQ(delivered[0], "/presets/Mids.zem");
  EXPECT_EQ(seen.style, VSTGUI::CNewFileSelector::kSelectSaveFile);
  EXPECT_EQ(seen.title, "Save preset");
  EXPECT_EQ(seen.initialDirectory, "/presets");
  EXPECT_EQ(seen.defaultSaveName, "Mids.zem");
  EXPECT_EQ(defaultExtension, "zem");

  NoDialogProgram none;  // so the message lands in the name field
  ASSERT_TRUE(host->startSaveFileDialog("Save preset", "/presets", "Mids.zem", "ZEM Preset", "zem", 8, record));
  clock.advance(100, 10);
  ASSERT_EQ(answers, 2);
  EXPECT_EQ(delivered[1], "(none)") << "a path that does not fit is refused whole";
  EXPECT_TRUE(nameFieldShows("The chosen path is too long.")) << host->nameControl->getName();

  answer.clear();  // cancelled
  ASSERT_TRUE(host->startOpenFileDialog("Open", "/presets", "ZEM Preset", "zem", 1024, record));
  clock.advance(100, 10);
  ASSERT_EQ(answers, 3);
  EXPECT_EQ(delivered[2], "(none)");
  EXPECT_EQ(seen.style, VSTGUI::CNewFileSelector::kSelectFile);
  EXPECT_FALSE(seen.allowMultiFileSelection);
}

TEST_F(EditorHostDialogs, WithoutZenityTheBarSaysSoInTheEditorAndNothingElseChanges)
{
  NoDialogProgram none;
  setPresetName(state->activeCurrent, "Mids");
  const PresetSetup before = state->setupA;
  host->click(30.0, 39.0);  // Save
  EXPECT_STREQ(host->nameControl->getName(), "Install zenity for file dialogs") << "whole, in the field";
  EXPECT_TRUE(nameFieldShows("Install zenity for file dialogs"))
      << host->nameControl->getName();
  EXPECT_EQ(std::memcmp(&state->setupA, &before, sizeof before), 0);
}

// The save dialog is a process of its own: while it is up the editor keeps ticking and taking
// host calls, and its answer saves the preset when it comes.
TEST_F(EditorHostDialogs, TheEditorKeepsRunningWhileTheSaveDialogIsUp)
{
  TemporaryFolder presets;
  FakeDialogProgram dialogs;
  dialogs.setOutput(presets.file("Mids.zem") + "\n");
  dialogs.hold();
  setPresetName(state->activeCurrent, "Mids");
  host->click(30.0, 39.0);  // Save: returns at once
  ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return dialogs.calls().size() == 1; }, [&] { hostTick(); }));
  EXPECT_TRUE(hasArgument(dialogs.calls()[0], "--file-selection"));
  // Past several looks of the dialog's watch: one that waited for the dialog would hold the
  // host's GUI thread at its first look, until the dialog ended.
  const auto pastPolls = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(4 * VSTGUI::CNewFileSelector::kPollMilliseconds);
  ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return std::chrono::steady_clock::now() > pastPolls; },
                                           [&] { hostTick(); }));
  const int ticksBefore = host->product()->idles;
  for (int tick = 0; tick < 5; ++tick)
    hostTick();
  EXPECT_EQ(host->product()->idles, ticksBefore + 5);
  host->setParameter(3, 0.25);
  ASSERT_FALSE(host->product()->parameters.empty());
  EXPECT_EQ(host->product()->parameters.back().first, 3);
  EXPECT_FALSE(std::ifstream(presets.file("Mids.zem")).good()) << "nothing before the answer";

  dialogs.release();
  ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return std::ifstream(presets.file("Mids.zem")).good(); },
                                           [&] { hostTick(); }));
}

// Closing the editor, or destroying it, while a dialog is up ends the dialog's process and
// drops its answer: nothing reaches the closed editor, no process is left behind.
TEST_F(EditorHostDialogs, ClosingOrDestroyingTheEditorTakesTheDialogDown)
{
  TemporaryFolder presets;
  FakeDialogProgram dialogs;
  dialogs.setOutput(presets.file("Mids.zem") + "\n");
  for (const bool destroy : {false, true})
  {
    SCOPED_TRACE(destroy ? "destroyed" : "closed");
    const size_t runs = dialogs.pids().size();
    dialogs.hold();
    host->click(30.0, 39.0);  // Save
    ASSERT_TRUE(
        FakeDialogProgram::tickUntil([&] { return dialogs.pids().size() == runs + 1; }, [&] { hostTick(); }));
    const pid_t dialog = static_cast<pid_t>(dialogs.pids().back());
    if (destroy)
      host.reset();
    else
      host->close();
    errno = 0;
    EXPECT_EQ(waitpid(dialog, nullptr, WNOHANG), -1) << "the dialog's process was left running or unreaped";
    EXPECT_EQ(errno, ECHILD);
    dialogs.release();
    // Past several looks of a dialog's watch: a watch left running would have delivered by then.
    const auto pastPolls = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(4 * VSTGUI::CNewFileSelector::kPollMilliseconds);
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return std::chrono::steady_clock::now() > pastPolls; },
                                             [] { VSTGUI::TimerService::get().pump(); }));
    EXPECT_FALSE(std::ifstream(presets.file("Mids.zem")).good());
    if (!destroy)
      reopen();
  }
}

}  // namespace

namespace
{

// The panel asks for a new size (it expands or collapses): the frame takes the zoomed size, the
// panel's container the new rectangle below the strip, the bar its pages; and what the host
// may ask for follows. While a page is shown the change waits for the page to close.
TEST_F(EditorHostWithBar, APanelSizeChangeSizesFramePanelAndBarAndWaitsWhileAPageIsShown)
{
  host->setZoomFactor(2.0);
  host->setEditorSize(405, 411);
  EXPECT_EQ(host->getZEMFrame()->getViewSize().getWidth(), 810);
  EXPECT_EQ(host->getZEMFrame()->getViewSize().getHeight(), 926);  // 2 x (411 + 52)
  EXPECT_EQ(host->getMainContainer()->getViewSize(), VSTGUI::CRect(0, 52, 405, 463));
  EXPECT_EQ(host->configPageContainer->getViewSize().bottom, 463.0);
  EXPECT_DOUBLE_EQ(host->getMaximumHeight(), 926.0);
  EXPECT_DOUBLE_EQ(host->getMinimumHeight(), 926.0);
  Steinberg::ViewRect asked(0, 0, 405, 612);
  host->checkSizeConstraint(&asked);
  EXPECT_EQ(asked.getHeight(), 926);

  host->controlValueChanged(79, 1.0);  // the configuration page opens
  host->setEditorSize(405, 560);
  EXPECT_EQ(host->getZEMFrame()->getViewSize().getHeight(), 926) << "held back while the page is shown";
  host->controlValueChanged(79, 1.0);  // and closes
  EXPECT_EQ(host->getZEMFrame()->getViewSize().getHeight(), 1224);
  EXPECT_EQ(host->getMainContainer()->getViewSize(), VSTGUI::CRect(0, 52, 405, 612));
}

}  // namespace

namespace
{

// The editor host's own paths through the resize corner and the zoom menu: the pointer and the
// button reach the frame as window events and the host's tick polls them.
class EditorHostPointer : public EditorHostWithBar
{
protected:
  // The zoom these tests store is the process's too: the tests after them start at 100 %.
  ~EditorHostPointer() override { globalZoomPercent = zoomBefore; }
  const int32_t zoomBefore = globalZoomPercent;
  VSTGUI::CPoint frameSize() const
  {
    const VSTGUI::CRect size = host->getZEMFrame()->getViewSize();
    return VSTGUI::CPoint(size.getWidth(), size.getHeight());
  }
  // The panel collapses or expands as the analyser panel does: its own size, then the host's.
  void panelHeight(double height)
  {
    host->product()->rect.bottom = height;
    host->setEditorSize(405, static_cast<int>(height));
  }
  void move(double x, double y)
  {
    VSTGUI::CPoint p(x, y);
    host->getZEMFrame()->platformOnMouseMoved(p, VSTGUI::CButtonState(pressed ? VSTGUI::kLButton : 0));
  }
  void press(double x, double y)
  {
    pressed = true;
    VSTGUI::CPoint p(x, y);
    host->getZEMFrame()->platformOnMouseDown(p, VSTGUI::CButtonState(VSTGUI::kLButton));
  }
  void release(double x, double y)
  {
    pressed = false;
    VSTGUI::CPoint p(x, y);
    host->getZEMFrame()->platformOnMouseUp(p, VSTGUI::CButtonState(0));
  }
  static double storedSetting()
  {
    double value = -1.0;
    readGlobalSetting(kGlobalSettingZoom, &value);
    return value;
  }
  static constexpr double kMarker = 0.05;
  bool pressed = false;
};

// The panel's own resize (expand, collapse) and a new zoom give one zoom the same frame: the
// size the zoom menu gives that panel, and a scale that fits the frame's whole pixels.
TEST_F(EditorHostPointer, OneZoomGivesOneFrameSizeWhicheverPathSizesTheFrame)
{
  const struct
  {
    double zoom;
    int width;
    int collapsedHeight;  // panel 411 points high
    int expandedHeight;   // panel 560 points high
  } cases[] = {
      {0.85, 344, 393, 520}, {1.33, 538, 615, 813}, {1.1, 445, 509, 673}, {0.7, 283, 324, 428}, {2.5, 1012, 1157, 1530},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.zoom);
    panelHeight(560);
    host->setZoomFactor(c.zoom);
    EXPECT_EQ(frameSize(), VSTGUI::CPoint(c.width, c.expandedHeight)) << "zoom, expanded";
    panelHeight(411);
    EXPECT_EQ(frameSize(), VSTGUI::CPoint(c.width, c.collapsedHeight)) << "collapsed";
    EXPECT_DOUBLE_EQ(host->getEditorZoom(), ZEMFrame::limitZoom(c.collapsedHeight / 463.0));
    EXPECT_DOUBLE_EQ(host->getZEMFrame()->getZoomFactor(), host->getEditorZoom());
    EXPECT_DOUBLE_EQ(host->getMouseFactor(), 1.0 / host->getEditorZoom());
    panelHeight(560);
    EXPECT_EQ(frameSize(), VSTGUI::CPoint(c.width, c.expandedHeight)) << "expanded again";
    EXPECT_DOUBLE_EQ(host->getEditorZoom(), ZEMFrame::limitZoom(c.expandedHeight / 612.0));
    panelHeight(411);
    host->setZoomFactor(c.zoom);
    EXPECT_EQ(frameSize(), VSTGUI::CPoint(c.width, c.collapsedHeight)) << "zoom, collapsed";
    EXPECT_EQ(host->getRect().getWidth(), c.width);
    EXPECT_EQ(host->getRect().getHeight(), c.collapsedHeight);
  }
}

// Pressed and held still on the resize corner for three seconds of ticks, at zooms whose frame
// height is not a whole number of points: the frame keeps its size, the window is not repainted
// whole on each tick (the corner reports the zoom in force on every tick) and the setting is not
// written.
TEST_F(EditorHostPointer, HoldingTheResizeCornerStillLeavesFramePictureAndSettingAsTheyAre)
{
  auto* window = static_cast<VSTGUI::OffscreenPlatformFrame*>(host->getZEMFrame()->getPlatformFrame());
  window->setPaintsOnFlush(true);
  for (int percent : {85, 133})
  {
    SCOPED_TRACE(percent);
    panelHeight(411);
    state->zoomPercent = percent;
    host->onIdleTick();
    const VSTGUI::CPoint size = frameSize();
    ASSERT_EQ(size.x, static_cast<int>(405 * percent / 100));
    const double x = size.x - 5.0;
    const double y = size.y - 5.0;
    move(x, y);
    host->onIdleTick();
    press(x, y);
    host->onIdleTick();
    ASSERT_TRUE(host->dragging);
    writeGlobalSetting(kGlobalSettingZoom, kMarker);
    host->getZEMFrame()->idle();  // the window paints what is pending
    const uint64_t wholeWindow = static_cast<uint64_t>(size.x) * static_cast<uint64_t>(size.y);
    int wholeRepaints = 0;
    for (int tick = 0; tick < 100; ++tick)
    {
      const uint64_t paintedBefore = window->getPaintedPixels();
      host->onIdleTick();
      host->getZEMFrame()->idle();  // and paints what the tick asked for
      if (window->getPaintedPixels() - paintedBefore >= wholeWindow)
        ++wholeRepaints;
      ASSERT_EQ(frameSize(), size) << tick;
      ASSERT_EQ(host->getRect().getWidth(), size.x) << tick;
    }
    // The zoom display and the corner may be redrawn on every tick; the whole window only by the
    // host's periodic redraw, at most once in these 100 ticks.
    static_assert(Corvelind::ZEMVSTGUIEditorWrapperV1::kRedrawEveryTicks + 1 > 100, "one periodic redraw at most");
    EXPECT_LE(wholeRepaints, 1);
    EXPECT_FLOAT_EQ(storedSetting(), kMarker);
    release(x, y);
    host->onIdleTick();
    EXPECT_FALSE(host->dragging);
    EXPECT_EQ(frameSize(), size);
    EXPECT_EQ(state->zoomPercent, percent);
    EXPECT_FLOAT_EQ(storedSetting(), kMarker);
    move(10.0, 10.0);
    host->onIdleTick();
  }
}

// Dragged a tenth further out at 85 %: one new size while the pointer rests, the setting written
// once at the release, and then the size of the whole percent stored.
TEST_F(EditorHostPointer, DraggingTheCornerResizesOnceForANewZoomAndStoresItAtTheRelease)
{
  panelHeight(411);
  state->zoomPercent = 85;
  host->onIdleTick();
  ASSERT_EQ(frameSize(), VSTGUI::CPoint(344, 393));
  const double x = 339.0;
  const double y = 388.0;
  move(x, y);
  host->onIdleTick();
  press(x, y);
  host->onIdleTick();
  writeGlobalSetting(kGlobalSettingZoom, kMarker);
  move(x * 1.1, y);  // sideways only
  std::vector<VSTGUI::CPoint> sizes;
  for (int tick = 0; tick < 30; ++tick)
  {
    host->onIdleTick();
    if (sizes.empty() || !(sizes.back() == frameSize()))
      sizes.push_back(frameSize());
  }
  // 0.85 x (1 + 0.1 x 1.02)
  EXPECT_NEAR(host->requestedZoom, 0.9367, 1e-9);
  EXPECT_EQ(sizes, (std::vector<VSTGUI::CPoint>{VSTGUI::CPoint(379, 433)}));
  EXPECT_EQ(state->zoomPercent, 85);
  EXPECT_FLOAT_EQ(storedSetting(), kMarker);
  release(x * 1.1, y);
  host->onIdleTick();
  EXPECT_EQ(state->zoomPercent, 94);
  EXPECT_FLOAT_EQ(storedSetting(), static_cast<float>(0.94 * 0.1));
  EXPECT_EQ(frameSize(), VSTGUI::CPoint(380, 435));
  EXPECT_DOUBLE_EQ(host->getEditorZoom(), 435.0 / 463.0);
}

// The zoom button's hint would lie over the open menu's top items: while the menu is open no
// hint shows, whether or not one was up when it opened, and hints come back once it closes.
TEST_F(EditorHostPointer, NoHintWhileTheZoomMenuIsOpen)
{
  const int32_t hintsBefore = globalHintsShown;
  globalHintsShown = 1;
  auto* platform = static_cast<VSTGUI::OffscreenPlatformFrame*>(host->getZEMFrame()->getPlatformFrame());
  const auto ticks = [&](int n) {
    for (int i = 0; i < n; ++i)
      host->onIdleTick();
  };
  for (bool hintUp : {true, false})
  {
    SCOPED_TRACE(hintUp ? "opened under a shown hint" : "opened before the hint showed");
    move(30.0, 13.0);
    ticks(hintUp ? 17 : 5);
    ASSERT_EQ(platform->isTooltipShown(), hintUp);
    if (hintUp)
    {
      EXPECT_EQ(platform->getTooltipText(), std::string(host->zoomButton->getTooltipText()));
    }
    press(30.0, 13.0);
    release(30.0, 13.0);
    ASSERT_TRUE(host->zoomMenuHandler->isOpen());
    ticks(1);
    EXPECT_FALSE(platform->isTooltipShown()) << "the hint stays over the opened menu";
    ticks(40);
    EXPECT_FALSE(platform->isTooltipShown()) << "a hint came up over the open menu";
    host->zoomMenuHandler->closeMenu();
    ticks(17);
    EXPECT_TRUE(platform->isTooltipShown()) << "hints come back once the menu closes";
    move(200.0, 440.0);
    ticks(1);
  }
  globalHintsShown = hintsBefore;
}

// The zoom menu opens under its button, in the panel's coordinates just below the strip,
// wherever the pointer was when the host's tick last polled it: a move and a click within one
// tick must not place it by the old position.
TEST_F(EditorHostPointer, TheZoomMenuOpensUnderItsButtonWhereverTheLastTickSawThePointer)
{
  const struct
  {
    double x, y;  // where the pointer rested at the last tick, window pixels
  } rests[] = {{30.0, 13.0}, {200.0, 440.0}, {390.0, 5.0}, {5.0, 600.0}};
  for (int percent : {100, 200})
  {
    const double zoom = percent * 0.01;
    state->zoomPercent = percent;
    host->onIdleTick();
    ASSERT_EQ(frameSize().x, 405 * zoom);
    for (const auto& rest : rests)
    {
      SCOPED_TRACE(::testing::Message() << zoom << " at " << rest.x << ", " << rest.y);
      move(rest.x * zoom, rest.y * zoom);
      host->onIdleTick();
      move(30.0 * zoom, 13.0 * zoom);
      press(30.0 * zoom, 13.0 * zoom);
      release(30.0 * zoom, 13.0 * zoom);
      ASSERT_NE(host->zoomMenuHandler, nullptr);
      ASSERT_TRUE(host->zoomMenuHandler->isOpen());
      const ZEMRect menu = host->zoomMenuHandler->getMenuRect();
      EXPECT_EQ(menu.left, 1.0);
      EXPECT_EQ(menu.top, 2.0);
      EXPECT_EQ(menu.getWidth(), 120.0);
      host->zoomMenuHandler->closeMenu();
    }
  }
}

}  // namespace
