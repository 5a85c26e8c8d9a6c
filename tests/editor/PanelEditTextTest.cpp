// Numbers typed into the panel's edit boxes: the knobs' percent and zoom gain, the band's
// high-pass and low-pass frequencies; refused text puts the previous value and its text back.
#include <cmath>
#include <string>

#include "core/ParameterModel.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "tests/editor/PanelFixture.h"

namespace
{

using zemtest::PanelFixture;

constexpr double kKeep = -1.0;  // the knob or band keeps its previous value

std::string display(int id, double value)
{
  char text[kParameterTextSize];
  getParameterDisplay(id, value, text);
  return text;
}

double highPassValue(double hz) { return std::log10(hz / 10.0) / std::log10(2000.0); }
double lowPassValue(double hz) { return std::log10(hz / 20.0) / std::log10(2000.0); }

TEST_F(PanelFixture, KnobBoxesReadPercentAndZoomGain)
{
  const struct
  {
    int editTag;  // 24 nonlinearity, 25 zoom
    const char* typed;
    double expected;
  } cases[] = {
    {25, "4", 1.0},         {25, "0.25", 0.0},     {25, "1", 0.5},        {25, "2", 0.75},
    {25, "5", kKeep},       {25, "0.2", kKeep},    {25, "-1", kKeep},     {25, "1.", kKeep},
    {24, "50", 0.5},        {24, " 1.5", 0.015},   {24, "100", 1.0},      {24, "-0.", 0.0},
    {24, "101", kKeep},     {24, "abc", kKeep},    {24, "x25", 0.25},     {24, "0,5", kKeep},
    {24, "-  7", 0.07},     {24, "1e2", kKeep},
  };
  for (const auto& c : cases)
  {
    const int id = c.editTag == 24 ? 1 : 2;
    cLCDvectorKnobWithEditBox* knob = c.editTag == 24 ? panel.getNonlinearityKnob() : panel.getZoomKnob();
    panel.setParameter(id, 0.3);
    knob->setValueText(c.typed);
    engine.edits.clear();
    panel.controlValueChanged(c.editTag, 0.0);
    const double expected = c.expected == kKeep ? 0.3 : c.expected;
    ASSERT_EQ(engine.edits.size(), 1u) << c.typed;
    EXPECT_EQ(engine.edits[0].id, id) << c.typed;
    EXPECT_NEAR(engine.edits[0].value, expected, 1e-12) << c.typed;
    EXPECT_NEAR(knob->getValue(), expected, 1e-12) << c.typed;
    EXPECT_EQ(std::string(knob->getValueText()), display(id, expected)) << c.typed << ": the canonical text";
  }
}

TEST_F(PanelFixture, KnobEditWithoutKnobIsNotANumber)
{
  EXPECT_TRUE(std::isnan(panel.applyKnobEditText(nullptr)));
  EXPECT_TRUE(std::isnan(panel.applyBandEditText(nullptr)));
  EXPECT_TRUE(engine.edits.empty());
}

struct BandCase
{
  int editTag;  // 31 high-pass, 34 low-pass
  const char* typed;
  double expected;  // parameter value, or kKeep
};

struct BandBoxes : PanelFixture
{
  // Sets the band from its parameters, types into a box, and applies it as the box's commit does.
  void run(const BandCase& c, double low, double high)
  {
    panel.setParameter(6, high);
    panel.setParameter(5, low);
    cLCDvectorFaderDuoWithEditBox* fader = panel.getBandFader();
    ZEMTextEdit* box = c.editTag == 31 ? fader->getFirstEditBox() : fader->getSecondEditBox();
    type(box, c.typed);
    engine.edits.clear();
    panel.controlValueChanged(c.editTag, 0.0);

    const int id = c.editTag == 31 ? 5 : 6;
    const double expected = c.expected == kKeep ? (id == 5 ? low : high) : c.expected;
    ASSERT_EQ(engine.edits.size(), 1u) << c.typed;
    EXPECT_EQ(engine.edits[0].id, id) << c.typed;
    EXPECT_NEAR(engine.edits[0].value, expected, 1e-9) << c.typed;
    EXPECT_EQ(std::string(box->getText()), display(id, expected)) << c.typed << ": the canonical text";
    EXPECT_EQ(peerOf(box)->text, display(id, expected)) << c.typed;
  }
};

TEST_F(BandBoxes, HighPassBoxReadsHertzOrKilohertzWithinItsRange)
{
  const BandCase cases[] = {
    {31, "2.5", highPassValue(2500)},  {31, "100", highPassValue(100)},   {31, "10", 0.0},
    {31, "10000", 1.0 * highPassValue(10000)},                            {31, "x12", highPassValue(12)},
    {31, "0,5", kKeep},                {31, "1.", kKeep},                 {31, "-0.", kKeep},
    {31, "10001", kKeep},              {31, "abc", kKeep},                {31, "-3", kKeep},
  };
  for (const BandCase& c : cases)
    run(c, 0.2, 1.0);
}

TEST_F(BandBoxes, LowPassBoxReadsHertzOrKilohertzWithinItsRange)
{
  const BandCase cases[] = {
    {34, "3", lowPassValue(3000)},  {34, "40000", 1.0}, {34, "20", 0.0}, {34, "19", lowPassValue(19000)},
    {34, "15.5", lowPassValue(15500)}, {34, "50000", kKeep}, {34, "", kKeep}, {34, "19.x", kKeep},
  };
  for (const BandCase& c : cases)
    run(c, 0.0, 0.6);
}

TEST_F(BandBoxes, TheBandKeepsAnOctaveBetweenItsFrequencies)
{
  // Low-pass at 20 * 2000^0.5 (894 Hz): a high-pass typed above its half goes down to the half.
  run({31, "600", highPassValue(10.0 * std::pow(2000.0, 0.5))}, 0.1, 0.5);
  // High-pass at 10 * 2000^0.5 (447 Hz): a low-pass typed below its double goes up to the double.
  run({34, "500", lowPassValue(20.0 * std::pow(2000.0, 0.5))}, 0.5, 0.9);
}

TEST_F(BandBoxes, OutOfRangeTextShowsTheCurrentFrequencyAgain)
{
  panel.setParameter(5, 0.2);
  ZEMTextEdit* box = panel.getBandFader()->getFirstEditBox();
  type(box, "99999");
  const double applied = panel.applyBandEditText(box);
  EXPECT_NEAR(applied, 0.2, 1e-9);
  EXPECT_EQ(std::string(box->getText()), display(5, 0.2));
}

}  // namespace
