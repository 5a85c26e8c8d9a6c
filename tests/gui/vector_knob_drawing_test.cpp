// What the knob draws: the track and value arcs per draw style, the pointer line and the value
// text in the middle, in the frame and accent colours (or their twins when dimmed).
#include <gtest/gtest.h>

#include "gui/controls/cLCDvectorKnob.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::RecordingDrawContext;

namespace
{
// One expected drawArc call: its bounding rect, start and end angle in degrees, and line width.
struct Arc
{
  double left, top, right, bottom, from, to, width;
};

void expectArcs(const RecordingDrawContext& ctx, const std::vector<Arc>& expected)
{
  // Only drawArc calls are compared, and each must carry style 0.
  const auto arcs = ctx.calls("drawArc");
  ASSERT_EQ(arcs.size(), expected.size());
  for (size_t i = 0; i < arcs.size(); ++i)
  {
    EXPECT_DOUBLE_EQ(arcs[i].rect.left, expected[i].left) << i;
    EXPECT_DOUBLE_EQ(arcs[i].rect.top, expected[i].top) << i;
    EXPECT_DOUBLE_EQ(arcs[i].rect.right, expected[i].right) << i;
    EXPECT_DOUBLE_EQ(arcs[i].rect.bottom, expected[i].bottom) << i;
    EXPECT_NEAR(arcs[i].number, expected[i].from, 1e-4) << i;
    EXPECT_NEAR(arcs[i].number2, expected[i].to, 1e-4) << i;
    EXPECT_DOUBLE_EQ(arcs[i].lineWidth, expected[i].width) << i;
    EXPECT_EQ(arcs[i].style, 0) << i;
  }
}

}  // namespace

TEST(VectorKnobDrawing, CentreBasedStyleDrawsFromTheTopToTheValue)
{
  {
    cLCDvectorKnob knob({0, 0, 40, 40}, 1);
    knob.setDrawStyle(2);
    knob.setValue(0.5);
    RecordingDrawContext ctx;
    knob.draw(&ctx);
    // Style 2 draws the fixed track from -240 to 60 degrees on the outer ring (inset 1). The value
    // arc sits on the inner ring (inset 4) and starts near the top at -90. At 0.5 it is only 1.5
    // degrees long.
    expectArcs(ctx, {{1, 1, 39, 39, -240, 60, 2}, {4, 4, 36, 36, -90, -88.5, 1.5}});
  }
  {
    cLCDvectorKnob knob({0, 0, 40, 40}, 1);
    knob.setDrawStyle(2);
    knob.setValue(0.75);
    RecordingDrawContext ctx;
    knob.draw(&ctx);
    // At 0.75 the value angle is -240 + 0.75 x 300 = -15, so the inner arc runs from about the top
    // to there.
    expectArcs(ctx, {{1, 1, 39, 39, -240, 60, 2}, {4, 4, 36, 36, -91, -14, 1.5}});
  }
}

TEST(VectorKnobDrawing, OtherStylesDrawTheirArcs)
{
  // Styles 0 and 7 draw the same pair of arcs. Style 1 draws the inner arc first and the track at
  // 1.5. Style 3 draws only the track, at width 1.
  const struct { int style; std::vector<Arc> arcs; } cases[] = {
    {0, {{1, 1, 39, 39, -240, 60, 2}, {4, 4, 36, 36, -241, -89, 1.5}}},
    {7, {{1, 1, 39, 39, -240, 60, 2}, {4, 4, 36, 36, -241, -89, 1.5}}},
    {1, {{4, 4, 36, 36, -91, 61, 1.5}, {1, 1, 39, 39, -240, 60, 1.5}}},
    {3, {{1, 1, 39, 39, -240, 60, 1.0}}},
  };
  for (const auto& c : cases)
  {
    cLCDvectorKnob knob({0, 0, 40, 40}, 1);
    knob.setDrawStyle(c.style);
    knob.setValue(0.5);
    RecordingDrawContext ctx;
    knob.draw(&ctx);
    SCOPED_TRACE(c.style);
    expectArcs(ctx, c.arcs);
  }
}

TEST(VectorKnobDrawing, PointerRunsFromTheRingInwardsAtTheValueAngle)
{
  // At 0.5 the pointer is vertical at x 19.5, running from just above the view (y -0.5) down to y
  // 4.
  const struct { double value; double outerX, outerY, innerX, innerY; } cases[] = {
    {0.5, 19.5, -0.5, 19.5, 4.0},      // straight up
    {1.0, 29.5, 36.8205, 27.25, 32.9234},  // lower right, 60 degrees below three o'clock
  };
  for (const auto& c : cases)
  {
    cLCDvectorKnob knob({0, 0, 40, 40}, 1);
    knob.setValue(c.value);
    RecordingDrawContext ctx;
    knob.draw(&ctx);
    const auto lines = ctx.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].from.x, c.outerX, 1e-3) << c.value;
    EXPECT_NEAR(lines[0].from.y, c.outerY, 1e-3) << c.value;
    EXPECT_NEAR(lines[0].to.x, c.innerX, 1e-3) << c.value;
    EXPECT_NEAR(lines[0].to.y, c.innerY, 1e-3) << c.value;
    EXPECT_DOUBLE_EQ(lines[0].lineWidth, 3.0);
    // The pointer is always 3 wide and drawn in the accent colour, whatever the value.
    EXPECT_TRUE(lines[0].frameColour.sameRGBA(knob.getAccentColour()));
  }
}

TEST(VectorKnobDrawing, StyleThreeDrawsThePointerTwiceThinOverThick)
{
  cLCDvectorKnob knob({0, 0, 40, 40}, 1);
  knob.setDrawStyle(3);
  RecordingDrawContext ctx;
  knob.draw(&ctx);
  const auto lines = ctx.lines();
  ASSERT_EQ(lines.size(), 2u);
  // Style 3 draws the same pointer twice, the 3-wide line first and a 1-wide line over it.
  EXPECT_DOUBLE_EQ(lines[0].lineWidth, 3.0);
  EXPECT_DOUBLE_EQ(lines[1].lineWidth, 1.0);
}

TEST(VectorKnobDrawing, ValueTextSitsInAStripAcrossTheMiddle)
{
  cLCDvectorKnob knob({10, 20, 50, 60}, 1);
  knob.setValueText("3.0");
  RecordingDrawContext ctx;
  knob.draw(&ctx);
  const auto texts = ctx.strings();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "3.0");
  // For a 40 x 40 view at (10, 20), the strip is inset 1 point horizontally (11 to 49). It is 12
  // high, centred on y 40 (34 to 46).
  EXPECT_DOUBLE_EQ(texts[0].rect.left, 11);
  EXPECT_DOUBLE_EQ(texts[0].rect.top, 34);
  EXPECT_DOUBLE_EQ(texts[0].rect.right, 49);
  EXPECT_DOUBLE_EQ(texts[0].rect.bottom, 46);
  EXPECT_EQ(texts[0].style, 1);
  EXPECT_TRUE(texts[0].fontColour.sameRGBA(knob.getTextColour()));

  knob.setValueTextVisible(false);
  ctx.clear();
  knob.draw(&ctx);
  EXPECT_TRUE(ctx.strings().empty());
  // Hiding the value text leaves both arcs drawn.
  EXPECT_EQ(ctx.calls("drawArc").size(), 2u);
}

TEST(VectorKnobDrawing, DimmedKnobUsesTheTwins)
{
  cLCDvectorKnob knob({0, 0, 40, 40}, 1);
  knob.setDimmed(true);
  RecordingDrawContext ctx;
  knob.draw(&ctx);
  const auto arcs = ctx.calls("drawArc");
  ASSERT_EQ(arcs.size(), 2u);
  // When dimmed, the track arc, the value arc and the text switch to the twins of the frame,
  // accent and text colours.
  EXPECT_TRUE(arcs[0].frameColour.sameRGBA(knob.getFrameTwin()));
  EXPECT_TRUE(arcs[1].frameColour.sameRGBA(knob.getAccentTwin()));
  EXPECT_TRUE(ctx.strings()[0].fontColour.sameRGBA(knob.getTextTwin()));
}
