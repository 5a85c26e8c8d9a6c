// Values pushed to the panel: every id it shows, the ones it ignores, and host values that are
// not finite or not in 0..1.
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "core/ScopeBufferRegistry.h"
#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"
#include "tests/editor/PanelFixture.h"
#include "tests/editor/support/PanelShowsSilence.h"

namespace
{

using zemtest::PanelFixture;

// Formats a value the way the parameter model does, so the expected texts follow the model's
// formatting rather than fixed strings.
std::string display(int id, double value)
{
  char text[kParameterTextSize];
  getParameterDisplay(id, value, text);
  return text;
}

// What the panel shows, to see that a value changed nothing.
struct Shown
{
  // Both knobs and the fader can be dimmed; expanded is the panel's tall layout.
  bool nonlinDimmed, zoomDimmed, faderDimmed, expanded;
  double nonlin, zoom, band, monitor, expand, lower, upper, correlation, balance, displayZoom, displayNonlin;
  double readings[StereoMeter::kReadingCount];
  int slot, displaySlot;
  std::string nonlinText, zoomText, firstText, secondText;
  // How many size requests and host edits the engine has recorded, so a value that resized the
  // editor or sent an edit shows up as a change.
  size_t sizes, edits;

  // Every field is compared, the meter readings one by one, so any visible change or any extra
  // engine call makes two snapshots differ.
  bool operator==(const Shown& o) const
  {
    for (int i = 0; i < StereoMeter::kReadingCount; ++i)
    {
      if (readings[i] != o.readings[i])
        return false;
    }
    return nonlinDimmed == o.nonlinDimmed && zoomDimmed == o.zoomDimmed && faderDimmed == o.faderDimmed &&
           expanded == o.expanded && nonlin == o.nonlin && zoom == o.zoom && band == o.band &&
           monitor == o.monitor && expand == o.expand && lower == o.lower && upper == o.upper &&
           correlation == o.correlation && balance == o.balance && displayZoom == o.displayZoom &&
           displayNonlin == o.displayNonlin && slot == o.slot && displaySlot == o.displaySlot &&
           nonlinText == o.nonlinText && zoomText == o.zoomText && firstText == o.firstText &&
           secondText == o.secondText && sizes == o.sizes && edits == o.edits;
  }
};

struct PanelValues : PanelFixture
{
  Shown shown()
  {
    Shown s;
    s.nonlinDimmed = panel.getNonlinearityKnob()->isDimmed();
    s.zoomDimmed = panel.getZoomKnob()->isDimmed();
    s.faderDimmed = panel.getBandFader()->isDimmed();
    s.expanded = panel.isExpanded();
    s.nonlin = panel.getNonlinearityKnob()->getValue();
    s.zoom = panel.getZoomKnob()->getValue();
    s.band = panel.getBandButton()->getValue();
    s.monitor = panel.getMonitorButton()->getValue();
    s.expand = panel.getExpandButton()->getValue();
    s.lower = panel.getBandFader()->getLowerPosition();
    s.upper = panel.getBandFader()->getUpperPosition();
    s.correlation = panel.getCorrelationMeter()->getValue();
    s.balance = panel.getBalanceMeter()->getValue();
    s.displayZoom = panel.getGoniometer()->getZoom();
    s.displayNonlin = panel.getGoniometer()->getNonlinearity();
    for (int i = 0; i < StereoMeter::kReadingCount; ++i)
      s.readings[i] = panel.getLevelMeter()->getReading(i);
    s.slot = panel.getScopeSlot();
    s.displaySlot = panel.getGoniometer()->getScopeSlot();
    s.nonlinText = panel.getNonlinearityKnob()->getValueText();
    s.zoomText = panel.getZoomKnob()->getValueText();
    s.firstText = panel.getBandFader()->getFirstText();
    s.secondText = panel.getBandFader()->getSecondText();
    s.sizes = engine.sizes.size();
    s.edits = engine.edits.size();
    return s;
  }
};

// Parameter 0 counts as on from 0.5 upwards; below that both knobs are dimmed, as the 0.49 case
// shows.
TEST_F(PanelValues, ParameterZeroDimsBothKnobsWhileOff)
{
  const struct
  {
    double value;
    bool dimmed;
  } cases[] = {{0.0, true}, {0.4, true}, {0.49, true}, {0.5, false}, {1.0, false}};
  for (const auto& c : cases)
  {
    panel.setParameter(0, c.value);
    EXPECT_EQ(panel.getNonlinearityKnob()->isDimmed(), c.dimmed) << c.value;
    EXPECT_EQ(panel.getZoomKnob()->isDimmed(), c.dimmed) << c.value;
  }
}

TEST_F(PanelValues, KnobParametersSetKnobTextAndGoniometer)
{
  const struct
  {
    int id;
    double value;
  } cases[] = {{1, 0.0}, {1, 0.25}, {1, 1.0}, {2, 0.0}, {2, 0.5}, {2, 1.0}};
  for (const auto& c : cases)
  {
    panel.setParameter(c.id, c.value);
    cLCDvectorKnobWithEditBox* knob = c.id == 1 ? panel.getNonlinearityKnob() : panel.getZoomKnob();
    EXPECT_DOUBLE_EQ(knob->getValue(), c.value) << c.id;
    EXPECT_EQ(std::string(knob->getValueText()), display(c.id, c.value)) << c.id;
    const double onDisplay = c.id == 1 ? panel.getGoniometer()->getNonlinearity() : panel.getGoniometer()->getZoom();
    EXPECT_DOUBLE_EQ(onDisplay, c.value) << c.id;
  }
  // A zoom value of 0.5 is shown as a gain of 1.00.
  panel.setParameter(2, 0.5);
  EXPECT_STREQ(panel.getZoomKnob()->getValueText(), "1.00");
}

TEST_F(PanelValues, ButtonsFollowTheirParametersAndBandIndicationUndimsTheFader)
{
  panel.setParameter(3, 1.0);
  EXPECT_EQ(panel.getBandButton()->getValue(), 1.0);
  EXPECT_FALSE(panel.getBandFader()->isDimmed());
  panel.setParameter(3, 0.0);
  EXPECT_EQ(panel.getBandButton()->getValue(), 0.0);
  // Turning band indication off dims the fader but leaves its handles where they were.
  EXPECT_TRUE(panel.getBandFader()->isDimmed()) << "the band shows dimmed while band indication is off";
  panel.setParameter(4, 1.0);
  EXPECT_EQ(panel.getMonitorButton()->getValue(), 1.0);
  panel.setParameter(4, 0.0);
  EXPECT_EQ(panel.getMonitorButton()->getValue(), 0.0);
}

// A band value v puts the lower handle at v * (1 - gap) and the upper one at gap + v * (1 - gap);
// with a gap of 0.1, for example, 0.9 puts the upper handle at 0.91.
TEST_F(PanelValues, BandParametersPlaceTheHandlesAndWriteTheFrequencyTexts)
{
  cLCDvectorFaderDuoWithEditBox* fader = panel.getBandFader();
  const double gap = fader->getGap();
  panel.setParameter(6, 0.9);
  EXPECT_NEAR(fader->getUpperPosition(), gap + 0.9 * (1.0 - gap), 1e-12);
  EXPECT_EQ(std::string(fader->getSecondText()), display(6, 0.9));
  EXPECT_EQ(std::string(fader->getSecondEditBox()->getText()), display(6, 0.9));

  panel.setParameter(5, 0.3);
  EXPECT_NEAR(fader->getLowerPosition(), 0.3 * (1.0 - gap), 1e-12);
  EXPECT_EQ(std::string(fader->getFirstText()), display(5, 0.3));
  EXPECT_EQ(std::string(fader->getFirstEditBox()->getText()), display(5, 0.3));
  // The box's stored text and the text in its native field are both rewritten.
  EXPECT_EQ(peerOf(fader->getFirstEditBox())->text, display(5, 0.3)) << "the field shows it too";

  // The handles keep the gap between them whichever moves.
  panel.setParameter(5, 1.0);
  // The lower handle cannot get closer to the upper one than the gap, whichever value was set
  // last.
  EXPECT_NEAR(fader->getLowerPosition(), fader->getUpperPosition() - gap, 1e-12);
  panel.setParameter(5, 0.0);
  panel.setParameter(6, 0.0);
  // With both values at zero the lower handle sits at 0 and the upper one at the gap.
  EXPECT_NEAR(fader->getUpperPosition(), gap, 1e-12);
}

TEST_F(PanelValues, ExpandViewResizesPanelAboutBoxAndEditor)
{
  const struct
  {
    double value;
    int height;
  } cases[] = {{0.5, 560}, {0.49, 411}, {1.0, 560}, {0.0, 411}};
  for (const auto& c : cases)
  {
    const size_t sizesBefore = engine.sizes.size();
    panel.setParameter(7, c.value);
    const ZEMRect rect{0, 0, 405, double(c.height)};
    EXPECT_EQ(panel.isExpanded(), c.height == 560) << c.value;
    EXPECT_EQ(panel.getExpandButton()->getValue(), c.value);
    EXPECT_EQ(mainContainer()->getViewSize(), rect) << c.value;
    EXPECT_EQ(aboutContainer()->getViewSize(), rect) << c.value;
    EXPECT_EQ(overlay()->getViewSize(), rect) << c.value << ": the About overlay covers the whole view";
    EXPECT_EQ(panel.getViewRect().bottom, double(c.height)) << c.value;
    // Every expand value records exactly one size request with the engine.
    ASSERT_EQ(engine.sizes.size(), sizesBefore + 1) << c.value;
    EXPECT_EQ(engine.sizes.back().width, 405);
    EXPECT_EQ(engine.sizes.back().height, c.height);
  }
}

TEST_F(PanelValues, ExpandViewPutsADetachedPanelBackIntoTheEditor)
{
  const int before = engine.additions;
  panel.setParameter(7, 1.0);
  EXPECT_EQ(engine.additions, before) << "an attached panel is not added again";
  // Clearing the container's attached flag makes it look detached from the editor.
  mainContainer()->attached = false;
  panel.setParameter(7, 0.0);
  EXPECT_EQ(engine.additions, before + 1);
  // A detached main container is added to the frame again when the view is resized.
  EXPECT_EQ(engine.inFrame.back(), mainContainer());
}

TEST_F(PanelValues, LevelOutputsReachTheMeterAsSquareRoots)
{
  // Ids 10 to 17 are level outputs; the meter shows square roots, so 0.25 reads 0.5, 0.04 reads
  // 0.2 and 2.25 reads 1.5, which shows these readings are not held to 1.
  const double values[] = {1.0, 0.25, 0.04, 0.0, 2.25, 0.5, 1.0, 0.0};
  for (int i = 0; i < 8; ++i)
    panel.setParameter(10 + i, values[i]);
  for (int i = 0; i < 8; ++i)
    EXPECT_DOUBLE_EQ(panel.getLevelMeter()->getReading(i), std::sqrt(values[i])) << "id " << 10 + i;
  panel.setParameter(12, -0.5);
  // A negative level has no real square root, so it is shown as 0.
  EXPECT_EQ(panel.getLevelMeter()->getReading(2), 0.0) << "a negative level reads as silence";
}

TEST_F(PanelValues, CorrelationAndBalanceMetersShowTheirOutputs)
{
  panel.setParameter(18, 0.75);
  panel.setParameter(19, 0.25);
  EXPECT_DOUBLE_EQ(panel.getCorrelationMeter()->getValue(), 0.75);
  EXPECT_DOUBLE_EQ(panel.getBalanceMeter()->getValue(), 0.25);
}

// The slot is value * 512 - 2 with the value first held to 0..1: 7/512 gives 5, 0 and -5 give -2,
// and 1, 5 and 1e300 give 510.
TEST_F(PanelValues, ScopeSlotIsDecodedAndOnlySlotsOfTheRegistryReachTheDisplay)
{
  const struct
  {
    double value;
    int slot;
    // The display moves only to slots 0 to 63 in this table; -1, 64, -2 and 510 leave it on the
    // last slot it accepted.
    int displaySlot;  // the display's slot after the value
  } cases[] = {
    {2.0 / 512, 0, 0},     {1.0 / 512, -1, 0},   {65.0 / 512, 63, 63}, {66.0 / 512, 64, 63},
    {7.0 / 512, 5, 5},     {0.0, -2, 5},         {1.0, 510, 5},        {5.0, 510, 5},
    {-5.0, -2, 5},         {1e300, 510, 5},      {-1e300, -2, 5},
  };
  for (const auto& c : cases)
  {
    panel.setParameter(20, c.value);
    EXPECT_EQ(panel.getScopeSlot(), c.slot) << c.value;
    EXPECT_EQ(panel.getGoniometer()->getScopeSlot(), c.displaySlot) << c.value;
  }
}

TEST_F(PanelValues, ReopenedPanelHandsTheDisplayTheLastKnownSlot)
{
  // 9/512 decodes to slot 7, which the goniometer built on reopening must get back.
  panel.setParameter(20, 9.0 / 512);
  panel.close();
  engine.releaseMade();
  panel.open();
  ASSERT_NE(panel.getGoniometer(), nullptr);
  EXPECT_EQ(panel.getGoniometer()->getScopeSlot(), 7);
}

TEST_F(PanelValues, NonFiniteHostValuesChangeNothing)
{
  // Non-default values first, so a value that reset any of them would show.
  panel.setParameter(0, 1.0);
  panel.setParameter(7, 1.0);
  panel.setParameter(20, 4.0 / 512);
  panel.setParameter(10, 0.25);
  const Shown before = shown();
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()};
  for (double value : bad)
  {
    // Each of ids 0 to 20 is tried with each non-finite value, and each must leave every shown
    // field, the size requests and the edits unchanged.
    for (int id = 0; id <= 20; ++id)
    {
      panel.setParameter(id, value);
      EXPECT_TRUE(shown() == before) << "id " << id << " value " << value;
    }
  }
}

TEST_F(PanelValues, OutOfRangeHostValuesAreHeldToTheRange)
{
  const struct
  {
    int id;
    double value;
  } cases[] = {{0, -3.0}, {0, 7.0}, {1, -1e300}, {2, 1e300}, {3, -2.0}, {5, 9.0}, {6, -9.0}, {7, 1e9}, {18, 4.0}};
  for (const auto& c : cases)
    panel.setParameter(c.id, c.value);
  EXPECT_FALSE(panel.getZoomKnob()->isDimmed()) << "7.0 counts as on";
  EXPECT_EQ(panel.getNonlinearityKnob()->getValue(), 0.0);
  EXPECT_EQ(panel.getGoniometer()->getNonlinearity(), 0.0);
  EXPECT_EQ(panel.getZoomKnob()->getValue(), 1.0);
  EXPECT_EQ(panel.getGoniometer()->getZoom(), 1.0);
  EXPECT_EQ(std::string(panel.getZoomKnob()->getValueText()), display(2, 1.0));
  EXPECT_TRUE(panel.getBandFader()->isDimmed()) << "-2 counts as off";
  EXPECT_TRUE(panel.isExpanded());
  EXPECT_EQ(panel.getCorrelationMeter()->getValue(), 1.0);
  const double gap = panel.getBandFader()->getGap();
  EXPECT_GE(panel.getBandFader()->getLowerPosition(), 0.0);
  EXPECT_LE(panel.getBandFader()->getUpperPosition(), 1.0);
  // Band values of 9 and -9 are held too, so both handles stay inside 0..1 and keep exactly the
  // gap between them.
  EXPECT_NEAR(panel.getBandFader()->getUpperPosition() - panel.getBandFader()->getLowerPosition(), gap, 1e-12);
}

TEST_F(PanelValues, IdsThePanelDoesNotShowChangeNothing)
{
  const Shown before = shown();
  const size_t inFrameBefore = engine.inFrame.size();
  // Ids below 0, the gaps between and around the outputs, and ids next to the page and About
  // pseudo ids (105 to 110); none may change the view, add to the frame, block the mouse or stop
  // the goniometer.
  for (int id : {-7, -1, 8, 9, 21, 30, 44, 45, 70, 73, 75, 85, 86, 87, 89, 104, 111, 112, 1000})
  {
    panel.setParameter(id, 1.0);
    EXPECT_TRUE(shown() == before) << id;
    EXPECT_EQ(engine.inFrame.size(), inFrameBefore) << id;
    EXPECT_TRUE(mainContainer()->mouseEnabled) << id;
    EXPECT_TRUE(panel.getGoniometer()->isActive()) << id;
  }
}

// A panel showing a -6 dBFS signal with an over, in phase and leaning right, with the scope's
// points in a slot of the registry.
struct PanelPlaying : PanelValues
{
  // -1 until SetUp acquires a slot from the registry; TearDown gives it back.
  int slot = -1;
  void SetUp() override
  {
    PanelValues::SetUp();
    slot = ScopeBufferRegistry::acquireSlot();
    ASSERT_GE(slot, 0);
    // (slot + 2) / 512 is the encoding the panel decodes back to slot.
    panel.setParameter(kParamScopeSlot, (slot + 2) / 512.0);
    // Six level readings of 0.25, shown as 0.5 on the meter, and two of 1.0.
    const double levels[] = {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 1.0, 1.0};
    for (int i = 0; i < 8; ++i)
      panel.setParameter(kParamLevelL + i, levels[i]);
    panel.setParameter(kParamCorrelation, 1.0);
    panel.setParameter(kParamBalance, 0.75);
    // A slot from the registry gives the goniometer its full count of points.
    ASSERT_EQ(panel.getGoniometer()->getPointCount(), ScopeBufferRegistry::kPointCount);
  }
  void TearDown() override
  {
    ScopeBufferRegistry::releaseSlot(slot);
    PanelValues::TearDown();
  }
};

TEST_F(PanelPlaying, AudioStoppedShowsSilenceUntilAReadingFromABlockArrives)
{
  // Once audio is reported stopped the panel must show silence, whatever it showed before.
  panel.setParameter(kPseudoAudioStopped, 1.0);
  EXPECT_TRUE(panel.isAudioStopped());
  expectPanelShowsSilence(panel, "after audio stopped");

  // Neither the repeated stop nor values that are no readings bring the old picture back.
  for (int id : std::initializer_list<int>{kPseudoAudioStopped, kParamNonlinearity, kParamZoom, kPseudoPresetChanged, 89, kPseudoBrowserClosed})
    panel.setParameter(id, 0.5);
  panel.idle();
  expectPanelShowsSilence(panel, "after other values and an idle");

  // Any level reading ends the stop: 0.25 shows as 0.5 and the goniometer gets its points from the
  // slot again.
  panel.setParameter(kParamLevelL, 0.25);
  EXPECT_FALSE(panel.isAudioStopped());
  EXPECT_DOUBLE_EQ(panel.getLevelMeter()->getReading(StereoMeter::kLevelL), 0.5);
  EXPECT_EQ(panel.getGoniometer()->getPointCount(), ScopeBufferRegistry::kPointCount);
}

TEST_F(PanelPlaying, EveryOutputOfABlockEndsTheStop)
{
  // Each output id in turn, after a fresh stop, must end it on its own.
  for (int id = kParamFirstOutput; id <= kParamLastOutput; ++id)
  {
    panel.setParameter(kPseudoAudioStopped, 1.0);
    // The scope slot id gets the acquired slot's own encoding, so the goniometer stays on a slot
    // with points.
    panel.setParameter(id, id == kParamScopeSlot ? (slot + 2) / 512.0 : 0.5);
    EXPECT_FALSE(panel.isAudioStopped()) << id;
    EXPECT_EQ(panel.getGoniometer()->getPointCount(), ScopeBufferRegistry::kPointCount) << id;
  }
}

TEST_F(PanelPlaying, APanelReopenedWhileAudioIsStoppedShowsSilence)
{
  // The stop must survive closing and reopening the panel, so the new goniometer starts silent.
  panel.setParameter(kPseudoAudioStopped, 1.0);
  panel.close();
  engine.releaseMade();
  panel.open();
  ASSERT_NE(panel.getGoniometer(), nullptr);
  expectPanelShowsSilence(panel, "after reopening");
}

TEST_F(PanelValues, BrowserAndConfigurationPagePauseThePanelUntilTheyClose)
{
  const struct
  {
    int opens, closes;
  } pages[] = {{105, 106}, {107, 108}};
  for (const auto& page : pages)
  {
    panel.setParameter(page.opens, 1.0);
    // While a page is open the main container takes no mouse input and the goniometer is paused.
    EXPECT_FALSE(mainContainer()->mouseEnabled) << page.opens;
    EXPECT_FALSE(panel.getGoniometer()->isActive()) << page.opens;
    // NaN is sent on purpose: a pseudo id acts on its id alone, whereas a NaN for a real parameter
    // changes nothing.
    panel.setParameter(page.closes, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(mainContainer()->mouseEnabled) << page.closes << ": pseudo ids read no value";
    EXPECT_TRUE(panel.getGoniometer()->isActive()) << page.closes;
  }
}

}  // namespace
