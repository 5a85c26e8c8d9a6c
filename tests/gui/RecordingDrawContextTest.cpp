// The recording draw context keeps the pen like the real contexts and snapshots the state in
// force with every call, so geometry tests can rely on it.
#include <gtest/gtest.h>

#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::RecordingDrawContext;

TEST(RecordingDrawContext, PenFollowsOnlyThePenOperations)
{
  RecordingDrawContext ctx;
  ctx.moveTo({1, 1});
  ctx.drawLineXY(5, 5, 6, 6);
  ctx.lineTo({2, 2});
  ctx.drawLinePoints({7, 7}, {8, 8});
  ctx.lineTo({9, 9});
  const auto lines = ctx.lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].from, (ZEMPoint{1, 1}));
  EXPECT_EQ(lines[1].to, (ZEMPoint{2, 2}));
  EXPECT_EQ(lines[3].from, (ZEMPoint{8, 8}));
  EXPECT_EQ(lines[3].to, (ZEMPoint{9, 9}));
}

TEST(RecordingDrawContext, EveryCallCarriesTheStateInForce)
{
  RecordingDrawContext ctx;
  ctx.setFillColor(ColourRecord::make(1, 2, 3));
  ctx.setLineWidth(2.5);
  ctx.drawRect({0, 0, 4, 4}, kZEMDrawFilled);
  ctx.setClipRect({10, 10, 0, 0});
  ZEMRect clip;
  EXPECT_EQ(ctx.getClipRect(clip), (ZEMRect{0, 0, 10, 10}));
  ctx.drawDot({10, 10}, 4);
  const auto rect = ctx.calls("drawRect");
  ASSERT_EQ(rect.size(), 1u);
  EXPECT_TRUE(rect[0].fillColour.sameRGBA(ColourRecord::make(1, 2, 3)));
  EXPECT_DOUBLE_EQ(rect[0].lineWidth, 2.5);
  EXPECT_EQ(ctx.calls("drawDot")[0].rect, (ZEMRect{9, 9, 11, 11}));
  EXPECT_DOUBLE_EQ(ctx.getStringWidth("abc"), 18.0);
}
