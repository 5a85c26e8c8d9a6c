// The bar meter's five styles and end texts, and the rounded button's toggle, double-click-only
// and wheel behaviour, corner radius and drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"
#include "tests/gui/support/FakeResources.h"
#include "tests/gui/support/MouseDriver.h"
#include "tests/gui/support/ShapeRecordingContext.h"

using zemtest::MouseDriver;
using zemtest::RecordingDrawContext;
using zemtest::ShapeRecordingContext;

namespace
{
struct Bar
{
  ZEMRect rest;
  // The part drawn for the value on top of the rest.
  ZEMRect value;
};

// Draws the meter into a recording context and expects exactly two drawRect calls: first the rest
// in the frame colour with style 1, then the value part in the accent colour.
Bar drawnBar(cLCDvectorMeter& meter)
{
  RecordingDrawContext ctx;
  meter.draw(&ctx);
  const auto rects = ctx.calls("drawRect");
  EXPECT_EQ(rects.size(), 2u);
  // The meter's whole bar as drawn, which the tests call the rest.
  if (rects.size() != 2)
    return Bar{};
  EXPECT_EQ(rects[0].style, 1);
  EXPECT_TRUE(rects[0].fillColour.sameRGBA(meter.getFrameColour()));
  EXPECT_TRUE(rects[1].fillColour.sameRGBA(meter.getAccentColour()));
  return Bar{rects[0].rect, rects[1].rect};
}

// A toggle button that can also be made momentary, as no creator of this system does.
struct MomentaryButton : cLCDvectorRoundedButton
{
  // The test sets the momentary field itself; the constructor's second argument is the tag.
  MomentaryButton() : cLCDvectorRoundedButton({0, 0, 60, 20}, 40) { momentary = true; }
};

// A button with texts of its own for the two states, which no creator of this system sets.
struct TwoTextButton : cLCDvectorRoundedButton
{
  TwoTextButton() : cLCDvectorRoundedButton({0, 0, 60, 20}, 41)
  {
    // Both state texts come from copied(), so each is a buffer of kShortTextSize characters.
    onText = copied("On");
    offText = copied("Off");
  }
  // Allocates a kShortTextSize buffer and copies text into it with snprintf, which cuts a longer
  // text to fit and always ends it with a terminator.
  static char* copied(const char* text)
  {
    char* buffer = new char[kShortTextSize];
    std::snprintf(buffer, kShortTextSize, "%s", text);
    return buffer;
  }
};
}  // namespace

TEST(VectorMeter, CentreStyleDrawsFromTheCentreToTheValue)
{
  // 277 points wide from x = 10: centre at 148.
  const struct { double value; double left, right; } cases[] = {
    {0.5, 147, 148}, {0.0, 9, 149}, {1.0, 147, 286}, {0.25, 78, 149},
  };
  for (const auto& c : cases)
  {
    cLCDvectorMeter meter({10, 20, 287, 30}, 11);
    // Style 4 is the centre style.
    meter.setMeterStyle(4);
    meter.setValue(c.value);
    const Bar bar = drawnBar(meter);
    EXPECT_DOUBLE_EQ(bar.value.left, c.left) << c.value;
    EXPECT_DOUBLE_EQ(bar.value.right, c.right) << c.value;
    // The rest is the body grown by one point to the left, right and bottom: {10, 20, 287, 30}
    // becomes {9, 20, 288, 31}, whatever the value.
    EXPECT_EQ(bar.rest, (ZEMRect{9, 20, 288, 31})) << c.value;
  }
}

// Styles 2 and 3 fill across from the left and right, styles 0 and 1 fill up from the bottom and
// down from the top; the rest keeps only what the part leaves.
TEST(VectorMeter, EdgeStylesFillFromTheirEnd)
{
  const struct { int style; double value; ZEMRect rest, part; } cases[] = {
    {2, 0.0, {10, 20, 111, 41}, {9, 20, 9, 41}},        // from the left, empty
    {2, 0.5, {60, 20, 111, 41}, {9, 20, 59, 41}},
    {3, 0.25, {9, 20, 85, 41}, {86, 20, 111, 41}},      // from the right, a quarter
    {0, 0.25, {9, 20, 111, 35}, {9, 34, 111, 41}},      // from the bottom
    {1, 0.5, {9, 33, 111, 39}, {9, 22, 111, 32}},       // from the top
  };
  for (const auto& c : cases)
  {
    // The body is 100 wide from x 10. For style 2 at 0.5 the part ends at 9 + 0.5 * 100 = 59 and
    // the rest starts one point later at 60; at 0 the part has no width.
    cLCDvectorMeter meter({10, 20, 110, 40}, 11);
    meter.setMeterStyle(c.style);
    meter.setValue(c.value);
    const Bar bar = drawnBar(meter);
    EXPECT_EQ(bar.rest, c.rest) << "style " << c.style << " value " << c.value;
    EXPECT_EQ(bar.value, c.part) << "style " << c.style << " value " << c.value;
  }
}

// Setting style 3 first shows that the 0 read back comes from the fallback and is not left over
// from the default.
TEST(VectorMeter, StylesOutsideTheRangeSelectTheBottomUpStyle)
{
  cLCDvectorMeter meter({0, 0, 10, 100}, 11);
  for (int style : {7, -1})
  {
    meter.setMeterStyle(3);
    meter.setMeterStyle(style);
    EXPECT_EQ(meter.getMeterStyle(), 0) << style;
  }
}

// The caption strip is the top 10 points (484..494). Each end text takes 0.33 of the 330-point
// width at its own end, drawn in the caption font.
TEST(VectorMeter, EndTextsSitAtTheEndsOfTheCaptionStrip)
{
  zemtest::FakeFont font("Arial", 10.0);
  cLCDvectorMeter meter({38, 484, 368, 532}, 12);
  meter.setCaption("Balance", &font, ColourRecord::make(206, 152, 15), 1);
  meter.setLeftEndLabel("L");
  meter.setRightEndLabel(std::string(300, 'R').c_str());
  // A 300-character label is cut to 127 characters.
  EXPECT_EQ(std::string(meter.getRightEndLabel()).size(), 127u);
  meter.setRightEndLabel("R");
  RecordingDrawContext ctx;
  meter.draw(&ctx);
  const auto texts = ctx.strings();
  ASSERT_EQ(texts.size(), 3u);
  // texts[0] is the caption; the left text is drawn with style 0 and the right text with style 2.
  EXPECT_EQ(texts[1].text, "L");
  EXPECT_EQ(texts[1].style, 0);
  EXPECT_EQ(texts[1].font, &font);
  EXPECT_EQ(texts[2].font, &font);
  EXPECT_EQ(texts[1].rect, (ZEMRect{38, 484, 38 + 0.33 * 330, 494}));
  EXPECT_EQ(texts[2].text, "R");
  EXPECT_EQ(texts[2].style, 2);
  EXPECT_EQ(texts[2].rect, (ZEMRect{368 - 0.33 * 330, 484, 368, 494}));
  // A null label clears the stored label rather than keeping the old one.
  meter.setLeftEndLabel(nullptr);
  EXPECT_EQ(meter.getLeftEndLabel(), nullptr);
}

TEST(VectorMeter, TakesNoMouseInput)
{
  cLCDvectorMeter* meter = new cLCDvectorMeter({0, 0, 100, 10}, 11);
  MouseDriver mouse(meter);
  meter->setValue(0.3);
  // Neither the drag nor the wheel changes the value, and the meter reports nothing.
  mouse.drag(50, 5, 40, -40);
  mouse.wheel(50, 5, 1.0f);
  EXPECT_DOUBLE_EQ(meter->getValue(), 0.3);
  EXPECT_TRUE(mouse.reports.empty());
}

TEST(VectorRoundedButton, ToggleClickedTwiceReturnsAndReportsEachChange)
{
  cLCDvectorRoundedButton* button = new cLCDvectorRoundedButton({0, 0, 60, 20}, 3);
  MouseDriver mouse(button);
  button->setValue(0.0);
  // A left press is handled with tracking; each click flips the value and reports it under the
  // button's tag.
  EXPECT_EQ(mouse.press(30, 10), kMouseHandled);
  mouse.release(30, 10);
  EXPECT_DOUBLE_EQ(button->getValue(), 1.0);
  mouse.press(30, 10);
  mouse.release(30, 10);
  EXPECT_DOUBLE_EQ(button->getValue(), 0.0);
  ASSERT_EQ(mouse.reports.size(), 2u);
  EXPECT_EQ(mouse.reports[0].tag, 3);
  EXPECT_FLOAT_EQ(mouse.reports[0].value, 1.0f);
  EXPECT_FLOAT_EQ(mouse.reports[1].value, 0.0f);
  // A right press is not handled at all.
  EXPECT_EQ(mouse.press(30, 10, kButtonRight), kMouseNotHandled);
}

TEST(VectorRoundedButton, DoubleClickOnlyToggleIgnoresSingleClicks)
{
  cLCDvectorRoundedButton* button = new cLCDvectorRoundedButton({0, 0, 60, 20}, 7);
  button->setDoubleClickOnly(true);
  MouseDriver mouse(button);
  button->setValue(0.0);
  // A double click arrives as a single click followed by a press with the double-click bit.
  EXPECT_EQ(mouse.press(30, 10), kMouseHandledNoTracking);
  EXPECT_EQ(mouse.press(30, 10, kButtonLeft | kButtonDoubleClick), kMouseHandled);
  mouse.release(30, 10);
  EXPECT_DOUBLE_EQ(button->getValue(), 1.0);
  ASSERT_EQ(mouse.reports.size(), 1u);
}

TEST(VectorRoundedButton, MomentaryButtonIsOnWhilePressed)
{
  MomentaryButton* button = new MomentaryButton;
  MouseDriver mouse(button);
  // The value is 1 while the button is held and 0 after release, with a report for each change.
  mouse.press(30, 10);
  EXPECT_DOUBLE_EQ(button->getValue(), 1.0);
  mouse.release(30, 10);
  EXPECT_DOUBLE_EQ(button->getValue(), 0.0);
  ASSERT_EQ(mouse.reports.size(), 2u);
  // The wheel leaves a momentary button unchanged; a toggle that is off would have turned on.
  mouse.wheel(30, 10, -1.0f);
  EXPECT_DOUBLE_EQ(button->getValue(), 0.0);
}

TEST(VectorRoundedButton, MomentaryDoubleClickOnlyButtonIsHalfOnWithCtrl)
{
  MomentaryButton* button = new MomentaryButton;
  button->setDoubleClickOnly(true);
  MouseDriver mouse(button);
  // Ctrl with the double click holds the button at 0.5 instead of 1; each release sets it back to
  // 0.
  const struct { int buttons; double value; } cases[] = {
    {kButtonLeft | kButtonDoubleClick | kButtonCtrl, 0.5},
    {kButtonLeft | kButtonDoubleClick, 1.0},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(mouse.press(30, 10, c.buttons), kMouseHandled);
    EXPECT_DOUBLE_EQ(button->getValue(), c.value) << c.buttons;
    mouse.release(30, 10);
    EXPECT_DOUBLE_EQ(button->getValue(), 0.0);
  }
}

TEST(VectorRoundedButton, OwnStateTextsReplaceTheLabel)
{
  TwoTextButton button;
  button.setLabel("Label");
  const struct { double value; const char* text; } cases[] = {{0.0, "Off"}, {1.0, "On"}};
  for (const auto& c : cases)
  {
    // At 0 the off text is drawn and at 1 the on text, each in place of the label and as the only
    // string.
    button.setValue(c.value);
    RecordingDrawContext ctx;
    button.draw(&ctx);
    ASSERT_EQ(ctx.strings().size(), 1u);
    EXPECT_EQ(ctx.strings()[0].text, c.text);
  }
}

TEST(VectorRoundedButton, WheelTurnsAnOnButtonOffAndAnOffButtonOn)
{
  cLCDvectorRoundedButton* button = new cLCDvectorRoundedButton({0, 0, 60, 20}, 3);
  MouseDriver mouse(button);
  button->setValue(1.0);
  // A negative distance turns an off button on and a positive one turns an on button off. A
  // distance pushing towards the state the button already has changes nothing, yet all four turns
  // are reported.
  mouse.wheel(30, 10, -1.0f);
  EXPECT_DOUBLE_EQ(button->getValue(), 1.0);
  mouse.wheel(30, 10, 1.0f);
  EXPECT_DOUBLE_EQ(button->getValue(), 0.0);
  mouse.wheel(30, 10, 1.0f);
  EXPECT_DOUBLE_EQ(button->getValue(), 0.0);
  mouse.wheel(30, 10, -1.0f);
  EXPECT_DOUBLE_EQ(button->getValue(), 1.0);
  EXPECT_EQ(mouse.reports.size(), 4u);

  // Any distance beyond a tenth of a notch counts; smaller ones change nothing but report.
  const struct { double from; float distance; double to; } cases[] = {
    {1.0, 0.5f, 0.0}, {0.0, -0.5f, 1.0}, {1.0, 0.05f, 1.0}, {0.0, -0.05f, 0.0}, {0.0, 0.5f, 0.0},
  };
  for (const auto& c : cases)
  {
    button->setValue(c.from);
    mouse.reports.clear();
    // Each turn returns true and reports once, whether or not the value changed.
    EXPECT_TRUE(mouse.wheel(30, 10, c.distance));
    EXPECT_DOUBLE_EQ(button->getValue(), c.to) << c.from << " by " << c.distance;
    EXPECT_EQ(mouse.reports.size(), 1u);
  }
}

TEST(VectorRoundedButton, CornerRadiusIsHalfTheShorterSideUpToFour)
{
  // A 20-high button gets the cap of 4 and a 6-high one gets 2.
  EXPECT_DOUBLE_EQ(cLCDvectorRoundedButton({0, 0, 60, 20}, 3).outlineRadius(), 4.0);
  EXPECT_DOUBLE_EQ(cLCDvectorRoundedButton({0, 0, 60, 6}, 3).outlineRadius(), 2.0);
}

TEST(VectorRoundedButton, OnButtonIsFilledAndHoveredButtonOutlinedInTheAccent)
{
  cLCDvectorRoundedButton button({10, 10, 70, 30}, 3);
  button.setValue(0.0);
  button.setLabel("Band");
  button.setLineWidth(1.5);
  ShapeRecordingContext ctx;
  button.draw(&ctx);
  // The off button is one outline (mode 2) of the view inset by one point, {10, 10, 70, 30} to
  // {11, 11, 69, 29}, in the frame colour with the line width that was set.
  ASSERT_EQ(ctx.roundRects.size(), 1u);  // off: outline only
  EXPECT_EQ(ctx.roundRects[0].mode, 2);
  EXPECT_EQ(ctx.roundRects[0].rect, (ZEMRect{11, 11, 69, 29}));
  EXPECT_DOUBLE_EQ(ctx.roundRects[0].radius, 4.0);
  EXPECT_DOUBLE_EQ(ctx.roundRects[0].lineWidth, 1.5);
  EXPECT_TRUE(ctx.roundRects[0].frame.sameRGBA(button.getFrameColour()));
  ASSERT_EQ(ctx.strings().size(), 1u);
  EXPECT_EQ(ctx.strings()[0].text, "Band");
  EXPECT_TRUE(ctx.strings()[0].fontColour.sameRGBA(button.getTextColour()));

  button.setValue(1.0);
  ZEMPoint p;
  int b = 0;
  // Entering the button marks it hovered; the point and button state passed in are left at zero.
  button.onMouseEntered(p, b);
  button.setCornerRadius(3.0);
  ShapeRecordingContext lit;
  button.draw(&lit);
  // While on and hovered it draws an accent fill (mode 0) and then an accent outline, and the
  // label switches to the active text colour.
  ASSERT_EQ(lit.roundRects.size(), 2u);
  EXPECT_EQ(lit.roundRects[0].mode, 0);
  EXPECT_TRUE(lit.roundRects[0].fill.sameRGBA(button.getAccentColour()));
  EXPECT_TRUE(lit.roundRects[1].frame.sameRGBA(button.getAccentColour()));
  EXPECT_TRUE(lit.strings()[0].fontColour.sameRGBA(button.getActiveTextColour()));
  // The label sits three points lower than the inset outline.
  EXPECT_EQ(lit.strings()[0].rect, (ZEMRect{11, 14, 69, 32}));

  ShapeRecordingContext noPaths;
  // A context that refuses paths gets no rounded rectangles, but the label is still drawn.
  noPaths.refusePaths = true;
  button.draw(&noPaths);
  EXPECT_TRUE(noPaths.roundRects.empty());
  EXPECT_EQ(noPaths.strings().size(), 1u);
}
