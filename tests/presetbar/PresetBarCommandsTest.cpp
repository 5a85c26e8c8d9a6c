// The preset bar's commands and displays: stepping presets, undo and redo, the A/B switch and
// copy, the entry label and modified mark, the two pages, the zoom and the resize corner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/PresetLibraryData.h"
#include "core/PresetSelection.h"
#include "core/PresetState.h"
#include "core/GlobalSettings.h"
#include "core/SettingsStore.h"
#include "presetbar/controls/ABCompPresetBarControl.h"
#include "presetbar/controls/ABCopyPresetBarControl.h"
#include "presetbar/PresetBarConfigMenu.h"
#include "presetbar/controls/PresetBarConfigMenuButton.h"
#include "presetbar/controls/PresetBarLabelButton.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/PresetBarScaleCornerControl.h"
#include "presetbar/controls/PresetBarScaleMenuButton.h"
#include "presetbar/PresetNameDisplayText.h"
#include "tests/presetbar/PresetBarFixture.h"

namespace {

using zemtest::PresetBarFixture;

class PresetBarCommandsTest : public PresetBarFixture
{
protected:
  bool inFrame(ZEMViewContainer* container) const
  {
    for (ZEMViewContainer* c : engine.inFrame)
      if (c == container)
        return true;
    return false;
  }
};

TEST(PresetEntryLabel, FormatsTheEntryBoundedToItsBuffer)
{
  const struct
  {
    int entry;
    const char* label;
  } cases[] = {{-1, "CP:"}, {0, "00: "}, {7, "07: "}, {12, "12: "}, {511, "511: "}, {123456, "123456:"}};
  for (const auto& c : cases) {
    char label[8];
    std::memset(label, 'x', sizeof label);
    formatPresetEntryLabel(c.entry, label, sizeof label);
    EXPECT_STREQ(label, c.label) << c.entry;
  }
}

TEST(PresetDisplayName, MarksAModifiedSetupAndStaysInsideItsBuffer)
{
  PresetRecord record{};
  setPresetName(&record, "Mids");
  char shown[32];
  formatPresetDisplayName(&record, true, shown, sizeof shown);
  EXPECT_STREQ(shown, "Mids *");
  formatPresetDisplayName(&record, false, shown, sizeof shown);
  EXPECT_STREQ(shown, "Mids");
  formatPresetDisplayName(nullptr, false, shown, sizeof shown);
  EXPECT_STREQ(shown, "current");
  // A full 23-character name without a terminator in the record, into a small buffer.
  std::memset(record.name, 'N', sizeof record.name);
  char small[10];
  formatPresetDisplayName(&record, true, small, sizeof small);
  EXPECT_STREQ(small, "NNNNNNNNN");
  formatPresetDisplayName(&record, true, shown, sizeof shown);
  EXPECT_EQ(std::string(shown), std::string(23, 'N') + " *");
}

TEST_F(PresetBarCommandsTest, TheNameFieldShowsEntryLabelNameAndModifiedMark)
{
  bar->openRouted();
  selectPresetEntry(state, 7);
  bar->setParameter(85, 1.0);
  EXPECT_STREQ(nameLabel(), "07: ");
  EXPECT_STREQ(nameShown(), state->activeCurrent->name);

  setPresetName(state->activeCurrent, "Mids");
  master.setParameter(0, 0.123);
  bar->setParameter(0, 0.123);
  EXPECT_STREQ(nameShown(), "Mids *");
  EXPECT_TRUE(bar->nameControl->isModified());

  bar->setParameter(70, 1.0);  // the current record becomes the reference
  EXPECT_STREQ(nameShown(), "Mids");
  EXPECT_EQ(*state->activeModified, 0);
}

TEST_F(PresetBarCommandsTest, PreviousAndNextStepThroughTheCategoryAndUndoRedoTakesThemBack)
{
  bar->openRouted();
  selectPresetEntry(state, 0);
  const int base = undoableSteps();
  bar->controlValueChanged(48, 0.0);  // previous on entry 0 reloads entry 0
  EXPECT_EQ(state->entry, 0);
  EXPECT_EQ(undoableSteps(), base);

  bar->controlValueChanged(48, 1.0);
  bar->controlValueChanged(48, 1.0);
  EXPECT_EQ(state->entry, 2);
  EXPECT_STREQ(nameLabel(), "02: ");
  bar->controlValueChanged(48, 0.5);  // exactly 0.5 goes back
  EXPECT_EQ(state->entry, 1);

  bar->controlValueChanged(97, 0.5);  // exactly 0.5 undoes
  EXPECT_EQ(state->entry, 2);
  bar->controlValueChanged(97, 1.0);
  EXPECT_EQ(state->entry, 1);
}

TEST_F(PresetBarCommandsTest, PreviousAfterAPasteSelectsTheFirstEntry)
{
  bar->openRouted();
  state->entry = -1;
  bar->controlValueChanged(48, 0.0);
  EXPECT_EQ(state->entry, 0);
}

TEST_F(PresetBarCommandsTest, TheABSwitchSelectsASetupWithoutAnUndoStepAndCopyCopiesIt)
{
  bar->openRouted();
  master.setParameter(5, 0.8);
  const float inA = state->setupA.current.values[5];
  const int steps = undoableSteps();

  bar->controlValueChanged(98, 0.5);  // exactly 0.5 selects B
  EXPECT_FALSE(isSetupAActive(state));
  EXPECT_EQ(undoableSteps(), steps);
  EXPECT_FLOAT_EQ(bar->abSwitch->getValue(), 1.0);
  EXPECT_FALSE(bar->abCopyControl->isAActive());
  EXPECT_NE(state->activeCurrent->values[5], inA);

  bar->controlValueChanged(98, 0.0);
  EXPECT_TRUE(isSetupAActive(state));
  EXPECT_TRUE(bar->abCopyControl->isAActive());
  bar->controlValueChanged(99, 1.0);  // A to B
  EXPECT_EQ(state->setupB.current.values[5], inA);
}

TEST_F(PresetBarCommandsTest, ThePagesAreExclusiveAndTellTheHost)
{
  bar->openRouted();
  bar->controlValueChanged(79, 1.0);
  EXPECT_TRUE(bar->configPageShown);
  EXPECT_TRUE(inFrame(bar->configPageContainer));
  EXPECT_FLOAT_EQ(bar->configButton->getValue(), 1.0);

  bar->controlValueChanged(46, 1.0);  // the browser closes the configuration page first
  EXPECT_FALSE(bar->configPageShown);
  EXPECT_FALSE(inFrame(bar->configPageContainer));
  EXPECT_TRUE(bar->browserPageShown);
  EXPECT_FLOAT_EQ(bar->nameControl->getValue(), 1.0);

  bar->controlValueChanged(79, 1.0);  // and the reverse
  EXPECT_FALSE(bar->browserPageShown);
  EXPECT_TRUE(bar->configPageShown);
  EXPECT_FLOAT_EQ(bar->nameControl->getValue(), 0.0);
}

TEST_F(PresetBarCommandsTest, PageSwitchPseudoParametersFromThePageAndFromOutside)
{
  bar->openRouted();
  bar->setParameter(109, 1.0);  // shows the page in its strip size
  EXPECT_TRUE(bar->configPageShown);
  EXPECT_EQ(bar->configPage->tab, 1);
  EXPECT_DOUBLE_EQ(bar->configPageContainer->getViewSize().getHeight(), 29.0);

  bar->configPage->tabClicked = true;  // the page's own tab sends 110: it stays open
  bar->setParameter(110, 1.0);
  EXPECT_TRUE(bar->configPageShown);
  EXPECT_EQ(bar->configPage->tab, 0);
  EXPECT_DOUBLE_EQ(bar->configPageContainer->getViewSize().getHeight(), 560.0);

  bar->setParameter(110, 1.0);  // from elsewhere: closes it
  EXPECT_FALSE(bar->configPageShown);
}

TEST_F(PresetBarCommandsTest, TheStoredZoomIsAppliedAndAZeroPercentCountsAsOneHundred)
{
  const struct
  {
    int percent;
    double zoom;
  } cases[] = {{0, 1.0}, {50, 0.7}, {125, 1.25}, {400, 4.0}, {900, 4.0}};
  bar->openRouted();
  for (const auto& c : cases) {
    state->zoomPercent = c.percent;
    bar->idle();
    EXPECT_DOUBLE_EQ(bar->requestedZoom, c.zoom) << c.percent;
    ASSERT_FALSE(bar->zoomRequests.empty());
    EXPECT_DOUBLE_EQ(bar->zoomRequests.back(), c.zoom) << c.percent;
  }
}

TEST_F(PresetBarCommandsTest, AZoomChosenOnTheButtonIsAppliedStoredAndShown)
{
  bar->openRouted();
  bar->idle();
  // A wheel step of 0 marks a user change and reports the button's zoom as it stands.
  bar->zoomButton->setZoom(1.33);
  ZEMPoint where{10.0, 10.0};
  const float noDistance = 0.0f;
  int noButtons = 0;
  bar->zoomButton->onWheel(where, noDistance, noButtons);
  EXPECT_DOUBLE_EQ(bar->requestedZoom, 1.33);
  EXPECT_DOUBLE_EQ(bar->currentZoom, 813.0 / 612.0);
  EXPECT_EQ(state->zoomPercent, 133);
  EXPECT_STREQ(bar->zoomButton->getLabel(), "133%");
  EXPECT_FALSE(bar->zoomButton->isUserChange());

  // A report without a user change (a plain press) applies nothing.
  const size_t requests = bar->zoomRequests.size();
  bar->controlValueChanged(76, 1.0);
  EXPECT_EQ(bar->zoomRequests.size(), requests);
}

// The resize corner at zooms that are whole percents but not whole pixels: the pointer is a
// window pixel, which the engine reports in panel points through the zoom in force, as the
// editor host does.
class CornerDragTest : public PresetBarCommandsTest
{
protected:
  // The zoom these tests store is the process's too: the tests after them start at 100 %.
  ~CornerDragTest() override { globalZoomPercent = zoomBefore; }
  const int32_t zoomBefore = globalZoomPercent;
  // Opens the bar at a stored zoom; the first tick applies it.
  void openAt(int percent)
  {
    bar.reset();
    bar = std::make_unique<zemtest::TestPresetBar>(&engine);
    bar->presetState = state;
    state->zoomPercent = percent;
    bar->openRouted();
    bar->idle();
  }
  // The pointer at window pixel (x, y), then one tick.
  void tickWithPointerAt(double x, double y)
  {
    engine.mouse = ZEMPoint{x / bar->currentZoom, y / bar->currentZoom - 52.0};
    bar->idle();
  }
  // The press on the corner, 10 points in from the panel's bottom-right corner, with a tick
  // before and after it: the window pixel pressed.
  ZEMPoint pressCorner()
  {
    const ZEMPoint pixel{395.0 * bar->currentZoom, 602.0 * bar->currentZoom};
    tickWithPointerAt(pixel.x, pixel.y);
    engine.buttons = 2;
    tickWithPointerAt(pixel.x, pixel.y);
    return pixel;
  }
  // What the settings store holds as the GUI zoom; a marker written before a gesture shows
  // whether the gesture wrote it.
  static double storedSetting()
  {
    double value = -1.0;
    readGlobalSetting(kGlobalSettingZoom, &value);
    return value;
  }
  static constexpr double kMarker = 0.05;
};

TEST_F(CornerDragTest, DraggingScalesTheChosenZoomByThePointersTravelAndStoresItOnceAtTheEnd)
{
  const struct
  {
    int percent;
    double travel;
    double zoom;     // while dragging
    int stored;      // percent stored at the release, and applied
  } cases[] = {
      {100, 1.1, 1.102, 110}, {100, 0.9, 0.91, 91},        {85, 1.1, 0.85 * 1.102, 94},
      {85, 0.9, 0.85 * 0.91, 77}, {133, 1.1, 1.33 * 1.102, 147}, {133, 0.9, 1.33 * 0.91, 121},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.percent << " % x " << c.travel);
    openAt(c.percent);
    const double chosen = bar->requestedZoom;
    // The pointer travels sideways only from the corner.
    const auto [x, y] = pressCorner();
    ASSERT_TRUE(bar->cornerContainerShown);
    ASSERT_TRUE(bar->dragging);
    writeGlobalSetting(kGlobalSettingZoom, kMarker);
    for (int tick = 0; tick < 5; ++tick) {
      tickWithPointerAt(x * c.travel, y);
      EXPECT_NEAR(bar->requestedZoom, c.zoom, 1e-9) << tick;
      EXPECT_EQ(state->zoomPercent, c.percent) << "stored while dragging, tick " << tick;
      EXPECT_FLOAT_EQ(storedSetting(), kMarker) << "written while dragging, tick " << tick;
    }
    EXPECT_DOUBLE_EQ(chosen, c.percent * 0.01);
    engine.buttons = 0;
    tickWithPointerAt(x * c.travel, y);
    EXPECT_FALSE(bar->dragging);
    EXPECT_EQ(state->zoomPercent, c.stored);
    EXPECT_FLOAT_EQ(storedSetting(), static_cast<float>(c.stored * 0.01 * 0.1));
    EXPECT_DOUBLE_EQ(bar->requestedZoom, c.stored * 0.01) << "the stored zoom is the one shown";
    EXPECT_STREQ(bar->zoomButton->getLabel(), (std::to_string(c.stored) + "%").c_str());
  }
  tickWithPointerAt(10.0, 10.0);
  EXPECT_FALSE(bar->cornerContainerShown);
}

TEST_F(CornerDragTest, HoldingTheCornerStillKeepsTheZoomAndWritesNothing)
{
  for (int percent : {85, 100, 133, 71}) {
    SCOPED_TRACE(percent);
    openAt(percent);
    const double chosen = bar->requestedZoom;
    const auto [x, y] = pressCorner();
    ASSERT_TRUE(bar->dragging);
    writeGlobalSetting(kGlobalSettingZoom, kMarker);
    // Three seconds of ticks with the pointer still.
    for (int tick = 0; tick < 100; ++tick) {
      tickWithPointerAt(x, y);
      ASSERT_NEAR(bar->requestedZoom, chosen, 1e-12) << tick;
    }
    EXPECT_FLOAT_EQ(storedSetting(), kMarker);
    engine.buttons = 0;
    tickWithPointerAt(x, y);
    EXPECT_FALSE(bar->dragging);
    EXPECT_NEAR(bar->requestedZoom, chosen, 1e-12);
    EXPECT_EQ(state->zoomPercent, percent);
    EXPECT_FLOAT_EQ(storedSetting(), kMarker) << "an unchanged zoom is not written again";
  }
}

TEST_F(CornerDragTest, AStoredZoomArrivingDuringADragWaitsForItsEnd)
{
  openAt(100);
  const auto [x, y] = pressCorner();
  tickWithPointerAt(x * 1.1, y * 1.1);
  ASSERT_NEAR(bar->requestedZoom, 1.102, 1e-9);
  // Another editor of the instance stores 150 % meanwhile.
  state->zoomPercent = 150;
  const size_t requests = bar->zoomRequests.size();
  bar->setParameter(75, 1.0);
  EXPECT_EQ(bar->zoomRequests.size(), requests) << "applied in the middle of the drag";
  tickWithPointerAt(x * 1.1, y * 1.1);
  EXPECT_NEAR(bar->requestedZoom, 1.102, 1e-9);
  engine.buttons = 0;
  tickWithPointerAt(x * 1.1, y * 1.1);
  EXPECT_EQ(state->zoomPercent, 110) << "the drag's end is the latest choice";
  EXPECT_DOUBLE_EQ(bar->requestedZoom, 1.1);
}

// A window manager keeps a window that grows at the screen's right edge on the screen by moving
// it left (and a host may keep its right edge where it was when it shrinks): the editor moves
// under a pointer that rests. The zoom follows the pointer's travel on the screen only.
TEST_F(CornerDragTest, TheWindowMovingUnderAStillPointerLeavesTheDraggedZoomAsItIs)
{
  constexpr double kScreenRight = 1920.0;
  constexpr double kWindowTop = 100.0;
  const struct
  {
    int percent;
    double travel;  // screen pixels, sideways
    double zoom;    // the pointer's travel alone gives
  } cases[] = {
      {100, 39.5, 1.0 + 0.1 * 1.02},  // 395 pixels from the window's left: a tenth further
      {100, 100.0, 1.0 + 100.0 / 395.0 * 1.02},
      {166, -100.0, 1.66 * (1.0 - 100.0 / (395.0 * 1.66) * 0.9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.percent << " % by " << c.travel << " pixels");
    openAt(c.percent);
    engine.frameOnScreen = true;
    // The window's right edge stays at the screen's, whatever its width.
    auto placeWindow = [&] { engine.frameScreenPosition = ZEMPoint{kScreenRight - 405.0 * bar->currentZoom, kWindowTop}; };
    placeWindow();
    const auto [x, y] = pressCorner();
    ASSERT_TRUE(bar->dragging);
    const ZEMPoint pointer{engine.frameScreenPosition.x + x + c.travel, kWindowTop + y};
    for (int tick = 0; tick < 40; ++tick) {
      tickWithPointerAt(pointer.x - engine.frameScreenPosition.x, pointer.y - engine.frameScreenPosition.y);
      placeWindow();
    }
    EXPECT_NEAR(bar->requestedZoom, c.zoom, 0.005) << "the pointer rested";
    engine.buttons = 0;
    tickWithPointerAt(pointer.x - engine.frameScreenPosition.x, pointer.y - engine.frameScreenPosition.y);
    EXPECT_EQ(state->zoomPercent, static_cast<int>(std::lround(c.zoom * 100.0)));
    engine.frameOnScreen = false;
  }
}

TEST_F(PresetBarCommandsTest, APressHighlightLastsThirtyIdleTicks)
{
  bar->openRouted();
  ZEMPoint where{90.0, 39.0};
  int left = 2;
  bar->copyButton->onMouseDown(where, left);
  ASSERT_TRUE(bar->copyButton->isPressed());
  for (int tick = 1; tick < 30; ++tick)
    bar->idle();
  EXPECT_TRUE(bar->copyButton->isPressed());
  bar->idle();
  EXPECT_FALSE(bar->copyButton->isPressed());
  EXPECT_EQ(bar->copyButton->getHighlightCountdown(), 0);
}

TEST_F(PresetBarCommandsTest, TheCornerCatchesTheMouseOnlyWhileNoPageIsShown)
{
  bar->openRouted();
  engine.mouse = ZEMPoint{395.0, 550.0};
  bar->idle();
  EXPECT_TRUE(bar->cornerContainerShown);
  EXPECT_TRUE(inFrame(bar->cornerContainer));

  bar->controlValueChanged(79, 1.0);  // a page over the panel
  bar->idle();
  EXPECT_FALSE(bar->cornerContainerShown);
  EXPECT_FALSE(inFrame(bar->cornerContainer));
  engine.buttons = 2;
  bar->idle();
  EXPECT_FALSE(bar->dragging);
}

TEST_F(PresetBarCommandsTest, CommandOneHundredThreeClosesWhicheverPageIsShown)
{
  bar->openRouted();
  bar->controlValueChanged(46, 1.0);
  ASSERT_TRUE(bar->browserPageShown);
  bar->controlValueChanged(103, 1.0);
  EXPECT_FALSE(bar->browserPageShown);
  bar->controlValueChanged(79, 1.0);
  ASSERT_TRUE(bar->configPageShown);
  bar->controlValueChanged(103, 1.0);
  EXPECT_FALSE(bar->configPageShown);
  EXPECT_FALSE(bar->browserPageShown);
}

}  // namespace
