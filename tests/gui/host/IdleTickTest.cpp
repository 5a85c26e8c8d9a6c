// The idle tick on a test clock, with the editor's own 30 ms timer: hints after 16 quiet ticks
// and what restarts the count, the mouse poll in window coordinates, the buttons that count,
// the full redraw on every 101st tick and the resize batch.
#include <gtest/gtest.h>

#include <memory>

#include "core/GlobalSettings.h"
#include "gui/controls/ZEMBaseControl.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/host/ZEMFrame.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"
#include "tests/gui/host/TestEditorHost.h"
#include "vstgui/lib/platform/offscreenplatformframe.h"
#include "vstgui/lib/timerservice.h"

using VSTGUI::CPoint;
using zemtest::TestEditorHost;

namespace
{
// Window points over the views of the fake panel (its main container sits 52 points down).
const CPoint kOverHinted(50, 90);
const CPoint kOverPlain(50, 150);

class IdleTick : public ::testing::Test
{
public:
  void SetUp() override
  {
    savedHints = globalHintsShown;
    globalHintsShown = 1;
    host = new TestEditorHost();
    ASSERT_TRUE(host->open(nullptr));
    host->startEditorTimer();
  }
  void TearDown() override
  {
    host->stopEditorTimer();
    host->close();
    host->release();
    globalHintsShown = savedHints;
  }

  Corvelind::ZEMFrame* frame() { return host->getZEMFrame(); }
  VSTGUI::OffscreenPlatformFrame* platform()
  {
    return static_cast<VSTGUI::OffscreenPlatformFrame*>(frame()->getPlatformFrame());
  }
  // n ticks of the editor's timer.
  void ticks(int n) { clock.advance(30u * static_cast<uint64_t>(n), 30); }
  void moveTo(CPoint p, int32_t buttons = 0) { frame()->platformOnMouseMoved(p, buttons); }
  // Rests over the hinted button until its hint shows.
  void showHint()
  {
    moveTo(kOverHinted);
    ticks(17);
    ASSERT_TRUE(platform()->isTooltipShown());
  }

  VSTGUI::TestClock clock;
  TestEditorHost* host = nullptr;
  int32_t savedHints = 1;
};
}  // namespace

TEST_F(IdleTick, EditorTimerTicksEveryThirtyMilliseconds)
{
  EXPECT_EQ(host->timerPeriod(), 30u);
  ticks(5);
  EXPECT_EQ(host->product()->idles, 5);
  clock.advance(29, 29);
  EXPECT_EQ(host->product()->idles, 5);
}

TEST_F(IdleTick, HintShowsOnTheSixteenthQuietTickAtTheMouse)
{
  moveTo(kOverHinted);
  ticks(1);  // the first tick is a move (from -1, -1) onto a new view
  ticks(15);
  EXPECT_FALSE(platform()->isTooltipShown()) << "not on the 15th quiet tick";
  ticks(1);
  ASSERT_TRUE(platform()->isTooltipShown());
  EXPECT_EQ(platform()->getTooltipText(), "Band");
  EXPECT_EQ(platform()->getTooltipRect(), VSTGUI::CRect(50, 90, 75, 105));
  ticks(30);
  EXPECT_TRUE(platform()->isTooltipShown()) << "a shown hint stays while nothing resets it";
}

TEST_F(IdleTick, SmallMovesAndBothButtonsTogetherKeepTheCount)
{
  moveTo(kOverHinted);
  ticks(8);
  moveTo(CPoint(51, 91));  // at most 1.0 in each direction
  ticks(4);
  CPoint both(51, 91);
  frame()->platformOnMouseDown(both, VSTGUI::kLButton | VSTGUI::kRButton);
  ticks(4);
  EXPECT_FALSE(platform()->isTooltipShown());
  ticks(1);  // the 16th quiet tick since the first
  EXPECT_TRUE(platform()->isTooltipShown());
}

// Each event hides a shown hint and restarts the count of quiet ticks.
TEST_F(IdleTick, EventsThatResetTheHint)
{
  struct Case
  {
    const char* name;
    void (*apply)(IdleTick& t);
  };
  const Case cases[] = {
    {"move by more than 1.0", [](IdleTick& t) { t.moveTo(CPoint(52, 90)); }},
    {"wheel turn",
     [](IdleTick& t) { t.frame()->platformOnMouseWheel(CPoint(50, 90), VSTGUI::kMouseWheelAxisY, 1.f, 0); }},
    {"another view", [](IdleTick& t) { t.moveTo(kOverPlain); }},
    {"left button alone",
     [](IdleTick& t) {
       CPoint p(50, 90);
       t.frame()->platformOnMouseDown(p, VSTGUI::kLButton);
     }},
    {"right button alone",
     [](IdleTick& t) {
       CPoint p(50, 90);
       t.frame()->platformOnMouseDown(p, VSTGUI::kRButton);
     }},
    {"hints switched off", [](IdleTick& t) { t.host->setHints(0); }},
    {"leaving the editor",
     [](IdleTick& t) {
       CPoint p(50, 90);
       t.frame()->platformOnMouseExited(p, 0);
     }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    host->setHints(1);
    globalHintsShown = 1;
    CPoint up(50, 90);
    frame()->platformOnMouseUp(up, 0);
    showHint();
    c.apply(*this);
    ticks(1);
    EXPECT_FALSE(platform()->isTooltipShown());
    EXPECT_EQ(host->getTooltipCounter(), 0u);
  }
}

TEST_F(IdleTick, AViewWithoutHintIsNotAskedAgainUntilAReset)
{
  moveTo(kOverPlain);
  ticks(17);
  EXPECT_FALSE(platform()->isTooltipShown());
  EXPECT_TRUE(host->isTooltipShown()) << "marked shown, so the count stops";
  EXPECT_EQ(host->getTooltipCounter(), 16u);
  ticks(40);
  EXPECT_EQ(host->getTooltipCounter(), 16u);
  moveTo(kOverHinted);  // a reset, then a view with a hint
  ticks(17);
  EXPECT_TRUE(platform()->isTooltipShown());
}

// Positions are the frame window's: the zoom is not divided out by the tick.
// A hint would lie over the text being typed: while the edit box's text editor is open (opened by
// a click or by the control itself) no hint shows and a shown one goes; once the editor closes
// the hints come back.
TEST_F(IdleTick, NoHintWhileATextEditorIsOpen)
{
  const CPoint overEditBox(50, 200);
  host->product()->editBox->setTooltipText("Frequency");
  auto* peer = dynamic_cast<ZEMEngineTextEdit*>(host->product()->editBox->getPeer());
  ASSERT_NE(peer, nullptr);
  struct Case
  {
    const char* name;
    void (*open)(IdleTick& t, ZEMEngineTextEdit* peer);
  };
  const Case cases[] = {
    {"a click on the box",
     [](IdleTick& t, ZEMEngineTextEdit*) {
       CPoint p(50, 200);
       t.frame()->platformOnMouseDown(p, VSTGUI::kLButton);
       t.ticks(1);
       t.frame()->platformOnMouseUp(p, 0);
     }},
    {"the control", [](IdleTick&, ZEMEngineTextEdit* peer) { peer->beginEditing(); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    moveTo(overEditBox);
    ticks(17);
    ASSERT_TRUE(platform()->isTooltipShown()) << "the box's hint shows while nobody types";
    c.open(*this, peer);
    ticks(1);
    EXPECT_FALSE(platform()->isTooltipShown()) << "the shown hint stays over the typed text";
    ticks(40);
    EXPECT_FALSE(platform()->isTooltipShown()) << "a hint came up while typing";
    VSTGUI::VstKeyCode enter{};
    enter.virt = VSTGUI::VKEY_RETURN;
    frame()->platformOnKeyDown(enter);
    ticks(17);
    EXPECT_TRUE(platform()->isTooltipShown()) << "hints come back once the editor closes";
  }
}

TEST_F(IdleTick, MousePollAndHintsUseWindowCoordinatesUnderZoom)
{
  EXPECT_EQ(host->getMousePosition(), (ZEMPoint{-1.0, -1.0})) << "before the first tick";
  ASSERT_TRUE(frame()->setZoom(2.0));
  // The hinted button (20, 20, 120, 60) of the main container at (0, 52) lies at window
  // (40, 144, 240, 224) under a zoom of 2.
  moveTo(CPoint(100, 180));
  ticks(17);
  EXPECT_EQ(host->getMousePosition(), (ZEMPoint{100.0, 180.0}));
  ASSERT_TRUE(platform()->isTooltipShown());
  EXPECT_EQ(platform()->getTooltipText(), "Band");
  EXPECT_EQ(platform()->getTooltipRect(), VSTGUI::CRect(100, 180, 125, 195));
}

TEST_F(IdleTick, MouseButtonsCountOnlyInsideTheEditorAndWhenTheFrameSawThem)
{
  CPoint p(300, 400);
  frame()->platformOnMouseDown(p, VSTGUI::kLButton | VSTGUI::kShift);
  ticks(1);
  EXPECT_EQ(host->getMouseButtons(), VSTGUI::kLButton | VSTGUI::kShift);

  frame()->platformOnMouseExited(p, VSTGUI::kLButton);  // the button still held outside
  ticks(1);
  EXPECT_EQ(host->getMouseButtons(), 0);
  EXPECT_FALSE(host->isMouseOverEditor());

  moveTo(p);  // back inside, no button
  ticks(1);
  EXPECT_TRUE(host->isMouseOverEditor());
  EXPECT_EQ(host->getMouseButtons(), 0);

  host->setResizeBatch(true);  // the mouse counts as outside while a batch is open
  frame()->platformOnMouseDown(p, VSTGUI::kLButton);
  ticks(1);
  EXPECT_EQ(host->getMouseButtons(), 0);
  host->setResizeBatch(false);
}

TEST_F(IdleTick, HintsSwitchDifferingFromTheGlobalSettingIsReportedEveryTick)
{
  host->setHints(0);
  ticks(3);
  int reports = 0;
  for (const auto& p : host->product()->parameters)
  {
    if (p.first == 73)
    {
      ++reports;
      EXPECT_EQ(p.second, 1.0);
    }
  }
  EXPECT_EQ(reports, 3);
  host->setHints(1);
  host->product()->parameters.clear();
  ticks(3);
  EXPECT_TRUE(host->product()->parameters.empty());
}

TEST_F(IdleTick, WholeFrameRedrawsOnEveryHundredAndFirstTickAcrossCloseAndOpen)
{
  ticks(100);
  EXPECT_EQ(host->fullRedraws, 0);
  ticks(1);
  EXPECT_EQ(host->fullRedraws, 1);
  ticks(50);
  host->close();
  ticks(200);  // a closed editor does not tick
  ASSERT_TRUE(host->open(nullptr));
  ticks(50);
  EXPECT_EQ(host->fullRedraws, 1);
  ticks(1);
  EXPECT_EQ(host->fullRedraws, 2);
}

TEST_F(IdleTick, ResizeBatchEndsInOneNormalisedSizeOrNone)
{
  host->sizes.clear();
  host->setEditorSize(500, 500);  // outside a batch the base records nothing
  host->setResizeBatch(true);
  host->setEditorSize(-300, -200);
  host->setResizeBatch(false);
  ASSERT_EQ(host->sizes.size(), 3u);
  EXPECT_EQ(host->sizes.back(), std::make_pair(300, 200));

  host->sizes.clear();
  host->setResizeBatch(true);
  host->setEditorSize(0, 200);
  host->setResizeBatch(false);
  EXPECT_EQ(host->sizes.size(), 1u) << "a batch with a zero width ends without a call";

  host->sizes.clear();
  host->setResizeBatch(true);
  host->setResizeBatch(false);
  EXPECT_TRUE(host->sizes.empty());
}

TEST_F(IdleTick, AProductIdleThatClosesTheEditorEndsTheTick)
{
  host->product()->context = host;
  host->product()->onIdle = [](zemtest::FakeProductEditor* editor) {
    static_cast<TestEditorHost*>(editor->context)->close();
  };
  moveTo(kOverHinted);
  ticks(1);
  EXPECT_EQ(host->getZEMFrame(), nullptr);
  ticks(3);
  EXPECT_EQ(host->product()->idles, 1);
}

TEST_F(IdleTick, EachTimerTickAlsoRunsTheFramesIdleAndOtherMessagesAreUnknown)
{
  ASSERT_FALSE(VSTGUI::CView::kDirtyCallAlwaysOnMainThread);
  ticks(1);
  const uint32_t flushes = platform()->getFlushCount();
  host->product()->hinted->invalidate();  // a view marked dirty
  ticks(1);
  EXPECT_EQ(platform()->getFlushCount(), flushes + 1) << "redrawn at the frame's idle of the tick";
  ticks(1);
  EXPECT_EQ(platform()->getFlushCount(), flushes + 1) << "nothing more to draw";
  const int idles = host->product()->idles;
  EXPECT_EQ(host->notify(nullptr, "not the timer"), VSTGUI::kMessageUnknown);
  EXPECT_EQ(host->product()->idles, idles);
}

TEST_F(IdleTick, FrameScreenPositionFollowsMoveFrameTo)
{
  double x = -1, y = -1;
  ASSERT_TRUE(host->getFrameScreenPosition(x, y));
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  ASSERT_TRUE(host->moveFrameTo(12, 34));
  ASSERT_TRUE(host->getFrameScreenPosition(x, y));
  EXPECT_EQ(x, 12.0);
  EXPECT_EQ(y, 34.0);
}
