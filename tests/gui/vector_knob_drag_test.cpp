// Knob mouse and wheel behaviour, driven like the kit peer drives it: linear drags with and
// without Shift, Shift pressed in mid-drag without a jump, resets, wheel steps, the angle
// mapping and the angular drag that clamps through the gap at the bottom.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/controls/cLCDvectorKnob.h"
#include "tests/gui/support/MouseDriver.h"

using zemtest::MouseDriver;

namespace
{
// A knob of 64 x 64 points at (100, 100), its centre at (132, 132).
cLCDvectorKnob* newKnob(int tag = 1) { return new cLCDvectorKnob({100, 100, 164, 164}, tag); }

// The angular knob mode for one test.
struct AngularMode
{
  AngularMode() { globalKnobMode = 1; }
  ~AngularMode() { globalKnobMode = 0; }
};

// Exposes the angle rule of the knob for probing.
struct AngleProbe : cLCDvectorKnob
{
  AngleProbe() : cLCDvectorKnob({0, 0, 106, 106}, 1) {}
  double at(double x, double y) const { return angleValue(ZEMPoint{x, y}); }
};
}  // namespace

TEST(VectorKnobDrag, LinearDragStraightUpCoversTheRangeIn300Points)
{
  const struct { double up; int buttons; double value; } cases[] = {
    {150.0, kButtonLeft, 0.5},
    {300.0, kButtonLeft, 1.0},
    {450.0, kButtonLeft, 1.0},
    {300.0, kButtonLeft | kButtonShift, 0.2},
    {-50.0, kButtonLeft, 0.0},
  };
  for (const auto& c : cases)
  {
    MouseDriver mouse(newKnob());
    mouse.drag(132, 132, 0, -c.up, c.buttons);
    EXPECT_NEAR(mouse.control()->getValue(), c.value, 1e-6) << c.up << " points, buttons " << c.buttons;
    ASSERT_FALSE(mouse.reports.empty());
    EXPECT_EQ(mouse.reports.back().tag, 1);
    EXPECT_NEAR(mouse.reports.back().value, c.value, 1e-6);
  }
}

TEST(VectorKnobDrag, HorizontalPointsCountHalf)
{
  MouseDriver mouse(newKnob());
  mouse.drag(132, 132, 150, 0);
  EXPECT_NEAR(mouse.control()->getValue(), 0.25, 1e-6);
}

TEST(VectorKnobDrag, ShiftPressedInMidDragKeepsTheValueAndThenMovesFinely)
{
  MouseDriver mouse(newKnob());
  ASSERT_EQ(mouse.press(132, 400), kMouseHandled);
  mouse.move(132, 250);
  EXPECT_NEAR(mouse.control()->getValue(), 0.5, 1e-6);
  mouse.move(132, 250, kButtonLeft | kButtonShift);
  EXPECT_NEAR(mouse.control()->getValue(), 0.5, 1e-6);
  mouse.move(132, 175, kButtonLeft | kButtonShift);
  EXPECT_NEAR(mouse.control()->getValue(), 0.55, 1e-6);
  // Letting Shift go does not jump either.
  mouse.move(132, 175);
  EXPECT_NEAR(mouse.control()->getValue(), 0.55, 1e-6);
  mouse.move(132, 145);
  EXPECT_NEAR(mouse.control()->getValue(), 0.65, 1e-6);
  mouse.release(132, 145);
  EXPECT_NEAR(mouse.reports.back().value, 0.65f, 1e-6);
}

TEST(VectorKnobDrag, CtrlAltOrDoubleClickResetsToTheDefaultAndReportsIt)
{
  for (int modifier : {kButtonCtrl, kButtonAlt, kButtonDoubleClick})
  {
    cLCDvectorKnob* knob = newKnob(2);  // the zoom knob: default 0.5
    MouseDriver mouse(knob);
    knob->setValue(0.9);
    EXPECT_EQ(mouse.press(132, 132, kButtonLeft | modifier), kMouseHandledNoTracking) << modifier;
    EXPECT_DOUBLE_EQ(knob->getValue(), 0.5);
    ASSERT_EQ(mouse.reports.size(), 1u);
    EXPECT_EQ(mouse.reports[0].tag, 2);
    EXPECT_FLOAT_EQ(mouse.reports[0].value, 0.5f);
    // No moves reach it after a reset.
    EXPECT_EQ(mouse.move(132, 50), 0);
  }
}

TEST(VectorKnobDrag, PressWithoutTheLeftButtonIsNotHandled)
{
  MouseDriver mouse(newKnob());
  EXPECT_EQ(mouse.press(132, 132, kButtonRight), kMouseNotHandled);
  EXPECT_TRUE(mouse.reports.empty());
  // Button bits above the mask never reach the control: 0x801 is no left click.
  EXPECT_EQ(mouse.press(132, 132, 0x801), kMouseNotHandled);
}

TEST(VectorKnobDrag, WheelStepsByTheWheelStepAndSmallDistancesProportionally)
{
  const struct { float distance; int buttons; double moved; } cases[] = {
    {3.0f, 0, 0.05}, {0.05f, 0, 0.0025}, {-3.0f, 0, -0.05}, {3.0f, kButtonShift, 0.05}, {0.09f, 0, 0.0045},
    // A tenth of a notch is still used as it is, at both signs.
    {0.1f, 0, 0.005}, {-0.1f, 0, -0.005}, {0.11f, 0, 0.05},
  };
  for (const auto& c : cases)
  {
    cLCDvectorKnob* knob = newKnob(2);
    knob->dragRange().wheelStep = 0.05;
    MouseDriver mouse(knob);
    EXPECT_TRUE(mouse.wheel(132, 132, c.distance, c.buttons));
    EXPECT_NEAR(knob->getValue(), 0.5 + c.moved, 1e-6) << c.distance;
    ASSERT_EQ(mouse.reports.size(), 1u);
  }
}

TEST(VectorKnobDrag, SwitchKnobGoesFromOffToOnWithOneNotch)
{
  cLCDvectorKnob* knob = newKnob(3);
  MouseDriver mouse(knob);
  mouse.wheel(132, 132, 1.0f);
  EXPECT_DOUBLE_EQ(knob->getValue(), 1.0);
  mouse.wheel(132, 132, 1.0f);
  EXPECT_DOUBLE_EQ(knob->getValue(), 1.0);
  mouse.wheel(132, 132, -1.0f);
  EXPECT_DOUBLE_EQ(knob->getValue(), 0.0);
}

TEST(VectorKnobDrag, NonFiniteWheelDistancesAreIgnored)
{
  cLCDvectorKnob* knob = newKnob(2);
  MouseDriver mouse(knob);
  for (float d : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
  {
    EXPECT_TRUE(mouse.wheel(132, 132, d));
    EXPECT_DOUBLE_EQ(knob->getValue(), 0.5);
  }
  EXPECT_TRUE(mouse.reports.empty());
}

TEST(VectorKnobDrag, AngleValuesRunFromLowerLeftOverTheTopToLowerRight)
{
  AngleProbe probe;  // centre (53, 53), ring radius 50
  const struct { double x, y, value; const char* where; } cases[] = {
    {53, 3, 0.5, "straight up"},
    {103, 53, 0.8333333, "straight right"},
    {3, 53, 0.1666667, "straight left"},
    {103, 103, 1.0, "lower right diagonal"},
    {3, 103, 0.0, "lower left diagonal"},
    {52, 100, 0.0, "bottom sector, left of the vertical"},
    {53, 100, 1.0, "bottom sector, on the vertical"},
    {54, 100, 1.0, "bottom sector, right of the vertical"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(probe.at(c.x, c.y), c.value, 1e-6) << c.where;
}

TEST(VectorKnobDrag, ATinyViewKeepsTheAngleDirectionAndReportsFiniteValues)
{
  // Views of 6 points or less leave no ring to scale to; the direction still decides.
  AngularMode angular;
  for (double size : {6.0, 4.0})
  {
    const double c = size * 0.5;
    MouseDriver mouse(new cLCDvectorKnob({0, 0, size, size}, 1));
    ASSERT_EQ(mouse.press(c, 0), kMouseHandled) << size;
    EXPECT_NEAR(mouse.control()->getValue(), 0.5, 1e-6) << size << ": straight up";
    mouse.move(size, c);
    EXPECT_NEAR(mouse.control()->getValue(), 0.8333333, 1e-6) << size << ": straight right";
    mouse.release(size, c);
    ASSERT_EQ(mouse.reports.size(), 2u) << size;
    for (const auto& report : mouse.reports)
      EXPECT_TRUE(std::isfinite(report.value)) << size;
  }
}

TEST(VectorKnobDrag, AngularDragFollowsThePointerAndClampsThroughTheGap)
{
  AngularMode angular;
  cLCDvectorKnob* knob = newKnob();
  MouseDriver mouse(knob);
  // The view is 64 points: centre (32, 32) relative, ring radius 29.
  ASSERT_EQ(mouse.press(100 + 32, 100 + 3), kMouseHandled);
  EXPECT_NEAR(knob->getValue(), 0.5, 1e-6);
  mouse.move(100 + 61, 100 + 32);  // straight right
  EXPECT_NEAR(knob->getValue(), 0.8333333, 1e-6);
  mouse.move(100 + 50, 100 + 50);  // lower right diagonal
  EXPECT_DOUBLE_EQ(knob->getValue(), 1.0);
  // Across the gap to the lower left: the value stays at the end it came from.
  mouse.move(100 + 14, 100 + 50);
  EXPECT_DOUBLE_EQ(knob->getValue(), 1.0);
  // Back on the right side it follows again.
  mouse.move(100 + 61, 100 + 32);
  EXPECT_NEAR(knob->getValue(), 0.8333333, 1e-6);
  mouse.release(100 + 61, 100 + 32);

  // From the low end across the gap to the lower right: the value stays at 0.
  ASSERT_EQ(mouse.press(100 + 14, 100 + 50), kMouseHandled);
  EXPECT_DOUBLE_EQ(knob->getValue(), 0.0);
  mouse.move(100 + 50, 100 + 50);
  EXPECT_DOUBLE_EQ(knob->getValue(), 0.0);
  mouse.release(100 + 50, 100 + 50);
}
