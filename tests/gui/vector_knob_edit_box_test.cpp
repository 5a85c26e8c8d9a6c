// The knob with an edit box: the box made with the caption over the value text, opened by a
// click on the caption, hiding the value text while the user types, closed by a value pushed
// from outside, and carrying the knob's text settings; without a container nothing breaks.
#include <gtest/gtest.h>

#include "gui/controls/ZEMTextEdit.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "tests/gui/support/FakeResources.h"
#include "tests/gui/support/MouseDriver.h"
#include "tests/gui/support/PeeringContainer.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::FakeFont;
using zemtest::MouseDriver;
using zemtest::PeeringContainer;
using zemtest::RecordingDrawContext;

namespace
{
const ColourRecord kCaptionColour = ColourRecord::make(206, 152, 15);

struct KnobWithEditBoxFixture : ::testing::Test
{
  FakeFont font{"Arial", 10.0};  // both outlive the controls that hold them
  FakeFont bigger{"Arial", 14.0};
  PeeringContainer container;
  cLCDvectorKnobWithEditBox* knob = nullptr;

  void SetUp() override
  {
    // The zoom knob: body (100, 100, 150, 150) below a 10-point caption with gap 2.
    knob = new cLCDvectorKnobWithEditBox(&container, {100, 88, 150, 138}, 2, 41);
    container.addControl(knob);
    knob->setCaption("Zoom", &font, kCaptionColour, 2);
  }
  ZEMTextEdit* box() const { return knob->getEditBox(); }
  zemtest::EditingPeer* boxPeer() const { return container.peerOf(box()); }
};
}  // namespace

TEST_F(KnobWithEditBoxFixture, CaptionMakesTheEditBoxOverTheValueTextButDoesNotShowIt)
{
  ASSERT_NE(box(), nullptr);
  const ZEMRect& r = box()->getViewSize();
  EXPECT_DOUBLE_EQ(r.left, 101);
  EXPECT_DOUBLE_EQ(r.top, 119);
  EXPECT_DOUBLE_EQ(r.right, 149);
  EXPECT_DOUBLE_EQ(r.bottom, 131);
  EXPECT_EQ(box()->getTag(), 41);
  EXPECT_EQ(box()->getAlignment(), 1);
  EXPECT_EQ(box()->getFont(), &font);
  EXPECT_TRUE(box()->getFontColour().sameRGBA(kCaptionColour));
  EXPECT_EQ(box()->getPeer(), nullptr);
  EXPECT_FALSE(container.containsControl(box(), false));
}

TEST_F(KnobWithEditBoxFixture, ClickOnTheCaptionOpensTheBoxAndHidesTheValueText)
{
  knob->setValueText("125 %");
  MouseDriver mouse(knob);
  EXPECT_EQ(mouse.press(125, 93), kMouseHandledNoTracking);
  ASSERT_NE(boxPeer(), nullptr);
  EXPECT_TRUE(boxPeer()->attached);
  EXPECT_EQ(boxPeer()->beginEditingCalls, 1);
  EXPECT_TRUE(knob->isEditBoxEditing());
  EXPECT_TRUE(mouse.reports.empty());
  EXPECT_DOUBLE_EQ(knob->getValue(), 0.5);

  RecordingDrawContext ctx;
  knob->draw(&ctx);
  ASSERT_EQ(ctx.strings().size(), 1u);
  EXPECT_EQ(ctx.strings()[0].text, "Zoom");

  // The caption's edges count as the caption.
  boxPeer()->editing = false;
  EXPECT_EQ(mouse.press(100, 98), kMouseHandledNoTracking);
  EXPECT_EQ(boxPeer()->beginEditingCalls, 2);
}

TEST_F(KnobWithEditBoxFixture, ValuePushedFromOutsideClosesTheBoxAndTheNextOpeningReusesItsPeer)
{
  MouseDriver mouse(knob);
  mouse.press(125, 93);
  zemtest::EditingPeer* firstPeer = boxPeer();
  ASSERT_NE(firstPeer, nullptr);
  knob->setValue(0.25);
  EXPECT_FALSE(firstPeer->attached);
  EXPECT_FALSE(container.containsControl(box(), false));
  EXPECT_DOUBLE_EQ(knob->getValue(), 0.25);
  RecordingDrawContext ctx;
  knob->draw(&ctx);
  EXPECT_EQ(ctx.strings().size(), 2u);

  mouse.press(125, 93);
  EXPECT_EQ(box()->getPeer(), firstPeer);
  EXPECT_TRUE(firstPeer->attached);
}

TEST_F(KnobWithEditBoxFixture, DragDoesNothingWhileTheUserTypes)
{
  MouseDriver mouse(knob);
  mouse.press(125, 93);
  ASSERT_TRUE(knob->isEditBoxEditing());
  // The press and its moves are taken (handled) and change nothing.
  EXPECT_EQ(mouse.press(125, 125), kMouseHandled);
  EXPECT_EQ(mouse.move(125, 25), kMouseHandled);
  mouse.release(125, 25);
  EXPECT_DOUBLE_EQ(knob->getValue(), 0.5);
  EXPECT_TRUE(mouse.reports.empty());
  boxPeer()->editing = false;
  mouse.drag(125, 125, 0, -30);
  EXPECT_NEAR(knob->getValue(), 0.6, 1e-6);
}

TEST_F(KnobWithEditBoxFixture, TypedTextIsReadBackThroughTheValueText)
{
  knob->setValueText("100 %");
  EXPECT_STREQ(box()->getText(), "100 %");
  MouseDriver mouse(knob);
  mouse.press(125, 93);
  boxPeer()->text = "250";
  EXPECT_STREQ(knob->getValueText(), "250");
}

TEST_F(KnobWithEditBoxFixture, ANewTextColourRedrawsTheKnobAndItsOpenBox)
{
  MouseDriver mouse(knob);
  mouse.press(125, 93);
  ASSERT_NE(boxPeer(), nullptr);
  const int knobBefore = container.peerOf(knob)->invalidations;
  const int boxBefore = boxPeer()->invalidations;
  knob->setTextColour(ColourRecord::make(10, 200, 30));
  EXPECT_GT(container.peerOf(knob)->invalidations, knobBefore);
  EXPECT_GT(boxPeer()->invalidations, boxBefore);
  EXPECT_TRUE(boxPeer()->fontColours.back().sameRGBA(ColourRecord::make(10, 200, 30)));
}

TEST_F(KnobWithEditBoxFixture, TextSettingsReachTheBoxAndScalingOnlyTheBox)
{
  knob->setTextColour(ColourRecord::make(10, 200, 30));
  EXPECT_TRUE(box()->getFontColour().sameRGBA(ColourRecord::make(10, 200, 30)));
  knob->setTextFont(&bigger);
  EXPECT_EQ(box()->getFont(), &bigger);
  knob->setTextFont(nullptr);
  EXPECT_EQ(box()->getFont(), &bigger);

  const ZEMRect knobBefore = knob->getViewSize();
  knob->setScale(2.0);
  EXPECT_EQ(knob->getViewSize(), knobBefore);
  EXPECT_DOUBLE_EQ(box()->getViewSize().getWidth(), 96.0);
}

TEST(VectorKnobWithEditBox, WithoutContainerOrCaptionTheEditBoxStepsAreSkipped)
{
  FakeFont font("Arial", 10.0);
  cLCDvectorKnobWithEditBox* knob = new cLCDvectorKnobWithEditBox(nullptr, {0, 0, 40, 40}, 6, 44);
  MouseDriver mouse(knob);
  // Before the caption: no box; every operation that would reach it goes on without it.
  knob->setValueText("a");
  knob->setTextColour(ColourRecord::make(1, 2, 3));
  knob->setTextFont(&font);
  knob->setScale(2.0);
  knob->setValue(0.4);
  EXPECT_STREQ(knob->getValueText(), "a");
  RecordingDrawContext ctx;
  knob->draw(&ctx);

  knob->setCaption("Gain", &font, ColourRecord::make(1, 2, 3), 0);
  ASSERT_NE(knob->getEditBox(), nullptr);
  EXPECT_EQ(mouse.press(20, 2), kMouseHandledNoTracking);
  EXPECT_EQ(knob->getEditBox()->getPeer(), nullptr);
  EXPECT_FALSE(knob->isEditBoxEditing());
  knob->setValue(0.7);
  EXPECT_DOUBLE_EQ(knob->getValue(), 0.7);
  // The box never reached a container: the knob frees it (the leak checker watches).
}
