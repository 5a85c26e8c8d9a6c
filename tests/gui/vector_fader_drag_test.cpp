// The vertical fader: twice the knob's drag speed, Shift re-based without a jump, the drawn
// track, handle and indicator, and the value text strip under the body.
#include <gtest/gtest.h>

#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/controls/cLCDvectorFader.h"
#include "tests/gui/support/FakeResources.h"
#include "tests/gui/support/MouseDriver.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::MouseDriver;
using zemtest::RecordingDrawContext;

TEST(VectorFaderDrag, SeventyFivePointsUpFromZeroReachHalf)
{
  // A full range takes 150 points of vertical travel. Pressing at y 150 and moving 75 points up
  // therefore gives 0.5, reported under tag 9.
  cLCDvectorFader* fader = new cLCDvectorFader({10, 10, 40, 210});
  MouseDriver mouse(fader);
  mouse.drag(25, 150, 0, -75);
  EXPECT_NEAR(fader->getValue(), 0.5, 1e-6);
  ASSERT_FALSE(mouse.reports.empty());
  EXPECT_EQ(mouse.reports.back().tag, 9);
  EXPECT_FLOAT_EQ(mouse.reports.back().value, 0.5f);
}

TEST(VectorFaderDrag, ShiftInMidDragDoesNotJump)
{
  cLCDvectorFader* fader = new cLCDvectorFader({10, 10, 40, 210});
  MouseDriver mouse(fader);
  // Pressing at y 200 and moving to 125 is 75 points up, giving 0.5. The Shift move that follows
  // stays at 125 and must not change the value.
  mouse.press(25, 200);
  mouse.move(25, 125);
  EXPECT_NEAR(fader->getValue(), 0.5, 1e-6);
  mouse.move(25, 125, kButtonLeft | kButtonShift);
  EXPECT_NEAR(fader->getValue(), 0.5, 1e-6);
  mouse.move(25, 50, kButtonLeft | kButtonShift);  // 75 fine points: 2 x 75 / 1500
  EXPECT_NEAR(fader->getValue(), 0.6, 1e-6);
}

TEST(VectorFaderDrag, AngularKnobModeFollowsThePointersAngleLikeAKnob)
{
  globalKnobMode = 1;
  cLCDvectorFader* fader = new cLCDvectorFader({10, 10, 70, 70});  // centre (40, 40), ring 27
  MouseDriver mouse(fader);
  // In angular mode the value follows the pointer's angle around the centre. The ring top gives
  // 0.5 and straight right gives 0.8333333.
  mouse.press(40, 13);
  EXPECT_NEAR(fader->getValue(), 0.5, 1e-6);
  mouse.move(67, 40);
  EXPECT_NEAR(fader->getValue(), 0.8333333, 1e-6);
  mouse.release(67, 40);
  globalKnobMode = 0;
  // The press, move and release produce exactly two reports. The second carries the value the move
  // reached.
  ASSERT_EQ(mouse.reports.size(), 2u);
  EXPECT_NEAR(mouse.reports[1].value, 0.8333333, 1e-6);
}

TEST(VectorFaderDrag, DoubleClickResetsToZero)
{
  cLCDvectorFader* fader = new cLCDvectorFader({10, 10, 40, 210});
  MouseDriver mouse(fader);
  fader->setValue(0.7);
  // A double click sets the value to 0 at once, with one report and no tracking.
  EXPECT_EQ(mouse.press(25, 100, kButtonLeft | kButtonDoubleClick), kMouseHandledNoTracking);
  EXPECT_DOUBLE_EQ(fader->getValue(), 0.0);
  ASSERT_EQ(mouse.reports.size(), 1u);
}

TEST(VectorFaderDrawing, TrackHandleAndIndicatorFollowTheValue)
{
  cLCDvectorFader fader({10, 10, 40, 146});  // body 136 high: travel 100
  fader.setValue(0.25);
  RecordingDrawContext ctx;
  fader.drawFader(&ctx);
  const auto lines = ctx.lines();
  ASSERT_EQ(lines.size(), 7u);
  // pos = 100 x 0.75 + 0.5 truncated = 75.
  struct L { double x1, y1, x2, y2, width; } expected[] = {
    {25, 11, 25, 86, 2},     // upper track
    {25, 108, 25, 133, 2},   // lower track
    {16, 88, 34, 88, 2},     // handle outline
    {34, 88, 34, 106, 2},
    {34, 106, 16, 106, 2},
    {16, 106, 16, 88, 2},
    {19, 97, 31, 97, 3},     // indicator
  };
  for (size_t i = 0; i < lines.size(); ++i)
  {
    EXPECT_DOUBLE_EQ(lines[i].from.x, expected[i].x1) << i;
    EXPECT_DOUBLE_EQ(lines[i].from.y, expected[i].y1) << i;
    EXPECT_DOUBLE_EQ(lines[i].to.x, expected[i].x2) << i;
    EXPECT_DOUBLE_EQ(lines[i].to.y, expected[i].y2) << i;
    EXPECT_DOUBLE_EQ(lines[i].lineWidth, expected[i].width) << i;
  }
  // The tracks are drawn in the frame colour and the indicator in the accent colour.
  EXPECT_TRUE(lines[0].frameColour.sameRGBA(fader.getFrameColour()));
  EXPECT_TRUE(lines[6].frameColour.sameRGBA(fader.getAccentColour()));
}

TEST(VectorFaderDrawing, ABodyOf37PointsOrLessDrawsNoTrack)
{
  // A body 37 points high or less draws no lines at all; at 38 points drawing starts.
  for (double height : {37.0, 20.0, 0.0})
  {
    cLCDvectorFader fader({0, 0, 30, height});
    RecordingDrawContext ctx;
    fader.drawFader(&ctx);
    EXPECT_TRUE(ctx.lines().empty()) << height;
  }
  cLCDvectorFader tallEnough({0, 0, 30, 38});
  RecordingDrawContext ctx;
  tallEnough.drawFader(&ctx);
  EXPECT_FALSE(ctx.lines().empty());
}

TEST(VectorFaderDrawing, CaptionPutsTheValueTextStripAtTheFootOfTheBody)
{
  zemtest::FakeFont font("Arial", 10.0);
  cLCDvectorFader fader({10, 10, 40, 210});
  fader.setCaption("Gain", &font, ColourRecord::make(1, 2, 3), 2);
  const ZEMRect& strip = fader.getValueTextRect();
  // The strip spans the body width inset 1 point on each side (11 to 39). It runs 12 points down
  // from the view's bottom edge at 210 to 222.
  EXPECT_DOUBLE_EQ(strip.left, 11);
  EXPECT_DOUBLE_EQ(strip.top, 210);
  EXPECT_DOUBLE_EQ(strip.right, 39);
  EXPECT_DOUBLE_EQ(strip.bottom, 222);
  fader.setValueText("-3 dB");
  RecordingDrawContext ctx;
  fader.draw(&ctx);
  const auto texts = ctx.strings();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Gain");
  EXPECT_EQ(texts[1].text, "-3 dB");
  EXPECT_EQ(texts[1].style, 1);
  // With the value text hidden, only the caption is drawn.
  fader.setValueTextVisible(false);
  ctx.clear();
  fader.draw(&ctx);
  EXPECT_EQ(ctx.strings().size(), 1u);
}
