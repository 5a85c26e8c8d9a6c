// The vector controls' shared base: grey twins, caption layout, bounded texts and settings,
// fonts held and released, the range set up from the tag, and the dimmed look.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gui/controls/cLCDvectorFader.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/controls/cLCDvectorKnob.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"
#include "tests/gui/support/FakeResources.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::FakeFont;
using zemtest::RecordingDrawContext;

namespace
{
// The second set of channels (red2, green2, blue2) must match the same values as the first; alpha
// is checked only once.
void expectColour(const ColourRecord& c, int r, int g, int b, int a)
{
  EXPECT_EQ(c.red, r);
  EXPECT_EQ(c.green, g);
  EXPECT_EQ(c.blue, b);
  EXPECT_EQ(c.alpha, a);
  EXPECT_EQ(c.red2, r);
  EXPECT_EQ(c.green2, g);
  EXPECT_EQ(c.blue2, b);
}

void expectRect(const ZEMRect& r, double l, double t, double rr, double b)
{
  EXPECT_DOUBLE_EQ(r.left, l);
  EXPECT_DOUBLE_EQ(r.top, t);
  EXPECT_DOUBLE_EQ(r.right, rr);
  EXPECT_DOUBLE_EQ(r.bottom, b);
}
}  // namespace

// Each colour setter keeps the given colour unchanged and stores a grey twin beside it;
// setActiveColours produces twins for both the accent colour and the active text colour.
TEST(VectorBase, ColourSettersStoreTheColourAndItsGreyTwin)
{
  cLCDvectorKnob knob({0, 0, 40, 40}, 1);
  knob.setTextColour(ColourRecord::make(200, 120, 0, 255));
  expectColour(knob.getTextColour(), 200, 120, 0, 255);
  expectColour(knob.getTextTwin(), 80, 80, 80, 255);

  knob.setFrameColour(ColourRecord::make(220, 220, 220, 128));
  expectColour(knob.getFrameTwin(), 165, 165, 165, 128);

  knob.setActiveColours(ColourRecord::make(255, 0, 0, 255), ColourRecord::make(0, 0, 40, 255));
  expectColour(knob.getAccentColour(), 255, 0, 0, 255);
  expectColour(knob.getAccentTwin(), 63, 63, 63, 255);
  expectColour(knob.getActiveTextTwin(), 10, 10, 10, 255);
}

// With font size 10 and gap 1, the caption takes the top 10 units (484 to 494) and the body moves
// down by 10 + 1 = 11, from 484..532 to 495..543. The view and mouseable area then span from the
// caption's top to the body's bottom.
TEST(VectorBase, CaptionSitsAboveTheBodyWhichMovesDownByFontSizeAndGap)
{
  FakeFont font("Arial", 10.0);
  cLCDvectorMeter meter({38, 484, 368, 532}, 12);
  meter.setCaption("Correlation", &font, ColourRecord::make(206, 152, 15), 1);
  expectRect(meter.getCaptionRect(), 38, 484, 368, 494);
  expectRect(meter.getBodyRect(), 38, 495, 368, 543);
  expectRect(meter.getViewSize(), 38, 484, 368, 543);
  ZEMRect mouseable;
  expectRect(meter.getMouseableArea(mouseable), 38, 484, 368, 543);
}

// The first call fixes the text "Zoom" and the layout (caption 0..10, body 12..52 from size 10 and
// gap 2). The second call changes only the colour, its twin, the gap and the font; the text and
// rectangles stay put even though the gap is now 5.
TEST(VectorBase, SecondCaptionKeepsTextAndLayoutButTakesColourGapAndFont)
{
  FakeFont first("Arial", 10.0);
  FakeFont second("Arial", 14.0);
  cLCDvectorKnob knob({0, 0, 40, 40}, 2);
  knob.setCaption("Zoom", &first, ColourRecord::make(1, 2, 3), 2);
  knob.setCaption("Other", &second, ColourRecord::make(200, 100, 40), 5);
  EXPECT_STREQ(knob.getCaption(), "Zoom");
  expectRect(knob.getCaptionRect(), 0, 0, 40, 10);
  expectRect(knob.getBodyRect(), 0, 12, 40, 52);
  expectRect(knob.getViewSize(), 0, 0, 40, 52);
  expectColour(knob.getCaptionColour(), 200, 100, 40, 255);
  expectColour(knob.getCaptionTwin(), 85, 85, 85, 255);
  EXPECT_EQ(knob.getCaptionGap(), 5);
  EXPECT_EQ(knob.getCaptionFont(), &second);
}

// A null caption with gap 3 stores the gap; the later negative gap is ignored, so the body top is
// 10 + 3 = 13.
TEST(VectorBase, NegativeGapKeepsTheStoredGapForTheLayout)
{
  FakeFont font("Arial", 10.0);
  cLCDvectorKnob knob({0, 0, 40, 40}, 2);
  knob.setCaption(nullptr, nullptr, ColourRecord::make(1, 2, 3), 3);
  knob.setCaption("Zoom", &font, ColourRecord::make(1, 2, 3), -4);
  EXPECT_EQ(knob.getCaptionGap(), 3);
  expectRect(knob.getBodyRect(), 0, 13, 40, 53);
}

// Values above 10 are stored as 10, values below 0 as 0, and values in between unchanged.
TEST(VectorBase, LineWidthIsKeptWithinZeroToTen)
{
  cLCDvectorRoundedButton button({0, 0, 60, 20}, 3);
  const struct { double given, stored; } cases[] = {{12.0, 10.0}, {-1.0, 0.0}, {3.5, 3.5}};
  for (const auto& c : cases)
  {
    button.setLineWidth(c.given);
    EXPECT_DOUBLE_EQ(button.getLineWidth(), c.stored) << c.given;
  }
}

// For view height 10, half is 5: 6.0 and 5.0 are refused, leaving the initial 0.0, 4.9 is stored,
// and a negative radius is refused without clearing the 4.9.
TEST(VectorBase, CornerRadiusIsStoredOnlyBelowHalfTheViewHeight)
{
  cLCDvectorRoundedButton button({0, 0, 60, 10}, 3);
  button.setCornerRadius(6.0);
  EXPECT_DOUBLE_EQ(button.getCornerRadius(), 0.0);
  button.setCornerRadius(5.0);
  EXPECT_DOUBLE_EQ(button.getCornerRadius(), 0.0);
  button.setCornerRadius(4.9);
  EXPECT_DOUBLE_EQ(button.getCornerRadius(), 4.9);
  button.setCornerRadius(-1.0);
  EXPECT_DOUBLE_EQ(button.getCornerRadius(), 4.9);
}

// The value text keeps at most 255 characters and the label and caption at most 127; null empties
// the value text to "" but turns the label into a null pointer.
TEST(VectorBase, TextsAreCutToTheirBuffersAndNullEmptiesThem)
{
  const std::string longText(400, 'x');
  FakeFont font("Arial", 10.0);  // outlives the knob that holds it
  cLCDvectorKnob knob({0, 0, 40, 40}, 1);
  knob.setValueText(longText.c_str());
  EXPECT_EQ(std::string(knob.getValueText()), longText.substr(0, 255));
  knob.setValueText(nullptr);
  EXPECT_STREQ(knob.getValueText(), "");

  knob.setLabel(longText.c_str());
  EXPECT_EQ(std::string(knob.getLabel()), longText.substr(0, 127));
  knob.setLabel(nullptr);
  EXPECT_EQ(knob.getLabel(), nullptr);

  knob.setCaption(longText.c_str(), &font, ColourRecord::make(1, 1, 1), 0);
  EXPECT_EQ(std::string(knob.getCaption()), longText.substr(0, 127));
}

// The test expects each font's count to rise from 1 to 2 when the knob takes it, not to rise again
// for setTextFont(nullptr), and to fall back to 1 once the knob is destroyed.
TEST(VectorBase, FontsTakenAreHeldOnceAndReleasedWithTheControl)
{
  FakeFont valueFont("Arial", 12.0);
  FakeFont captionFont("Arial", 9.0);
  {
    cLCDvectorKnob knob({0, 0, 40, 40}, 1);
    knob.setTextFont(&valueFont);
    knob.setTextFont(nullptr);  // keeps the font
    knob.setCaption("Nonlinearity", &captionFont, ColourRecord::make(1, 1, 1), 0);
    EXPECT_EQ(knob.getTextFont(), &valueFont);
    EXPECT_EQ(valueFont.count, 2);
    EXPECT_EQ(captionFont.count, 2);
  }
  EXPECT_EQ(valueFont.count, 1);
  EXPECT_EQ(captionFont.count, 1);
}

// Each tag gives a value equal to its default value, together with a coarse (1.0) or fine (0.001)
// wheel step; a fader built without a tag gets tag 9 and the fine step.
TEST(VectorBase, RangeSetupGivesValueDefaultAndWheelStepByTag)
{
  const struct { int tag; double value; double wheelStep; } cases[] = {
    {0, 1.0, 1.0}, {1, 0.0, 0.001}, {2, 0.5, 0.001}, {3, 0.0, 1.0}, {4, 0.0, 1.0},
    {5, 0.0, 0.001}, {6, 1.0, 0.001}, {7, 0.0, 1.0}, {9, 0.0, 0.001}, {-3, 0.0, 0.001},
  };
  for (const auto& c : cases)
  {
    cLCDvectorKnob knob({0, 0, 40, 40}, c.tag);
    EXPECT_DOUBLE_EQ(knob.getValue(), c.value) << "tag " << c.tag;
    EXPECT_DOUBLE_EQ(knob.getDefaultValue(), c.value) << "tag " << c.tag;
    EXPECT_DOUBLE_EQ(knob.dragRange().wheelStep, c.wheelStep) << "tag " << c.tag;
    EXPECT_DOUBLE_EQ(knob.dragRange().wheelFineFactor, 1.0) << "tag " << c.tag;
  }
  cLCDvectorFader fader({0, 0, 30, 200});
  EXPECT_EQ(fader.getTag(), 9);
  EXPECT_DOUBLE_EQ(fader.dragRange().wheelStep, 0.001);
}

// While dimmed, every line's frame colour must be grey and the text must use grey 60; once
// undimmed, the first line goes back to the red frame colour.
TEST(VectorBase, DimmedControlsDrawEveryColourAsItsTwin)
{
  cLCDvectorFader fader({0, 0, 30, 200});
  fader.setFrameColour(ColourRecord::make(200, 0, 0));
  fader.setActiveColours(ColourRecord::make(0, 200, 0), ColourRecord::make(0, 0, 200));
  fader.setTextColour(ColourRecord::make(0, 0, 240));
  fader.setDimmed(true);
  RecordingDrawContext ctx;
  fader.draw(&ctx);
  for (const auto& line : ctx.lines())
  {
    EXPECT_EQ(line.frameColour.red, line.frameColour.green);
    EXPECT_EQ(line.frameColour.green, line.frameColour.blue);
  }
  ASSERT_FALSE(ctx.calls("drawStringInRect").empty());
  EXPECT_TRUE(ctx.calls("drawStringInRect")[0].fontColour.sameRGBA(ColourRecord::make(60, 60, 60)));

  fader.setDimmed(false);
  ctx.clear();
  fader.draw(&ctx);
  EXPECT_TRUE(ctx.lines().front().frameColour.sameRGBA(ColourRecord::make(200, 0, 0)));
}

// Builds every vector control in each of its drawing variants and checks that dimming leaves no
// non-grey colour set.
TEST(VectorBase, EveryVectorControlDrawsOnlyGreyTwinsWhileDimmed)
{
  FakeFont font("Arial", 10.0);  // outlives the controls that hold it
  // Saturated colours everywhere, so that any colour drawn without its twin shows as non-grey.
  const auto paint = [&font](cLCDvectorBASE* control) {
    control->setFrameColour(ColourRecord::make(200, 0, 0));
    control->setActiveColours(ColourRecord::make(0, 200, 0), ColourRecord::make(0, 0, 200));
    control->setTextColour(ColourRecord::make(200, 200, 0));
    control->setCaption("Caption", &font, ColourRecord::make(0, 200, 200), 1);
    control->setValueText("1.0");
    control->setLabel("Label");
    return control;
  };
  struct Case
  {
    const char* what;
    std::function<cLCDvectorBASE*()> make;
  };
  const Case cases[] = {
    {"knob style 0", [] { return new cLCDvectorKnob({0, 0, 40, 40}, 2); }},
    {"knob style 1", [] { auto* k = new cLCDvectorKnob({0, 0, 40, 40}, 2); k->setDrawStyle(1); return k; }},
    {"knob style 2", [] { auto* k = new cLCDvectorKnob({0, 0, 40, 40}, 2); k->setDrawStyle(2); return k; }},
    {"knob style 3", [] { auto* k = new cLCDvectorKnob({0, 0, 40, 40}, 2); k->setDrawStyle(3); return k; }},
    {"fader", [] { auto* f = new cLCDvectorFader({0, 0, 30, 200}); f->setValue(0.5); return f; }},
    {"meter with end texts",
     [] {
       auto* m = new cLCDvectorMeter({0, 0, 200, 10}, 12);
       m->setMeterStyle(4);
       m->setLeftEndLabel("-1");
       m->setRightEndLabel("+1");
       m->setValue(0.7);
       return m;
     }},
    {"button on and hovered",
     [] {
       auto* b = new cLCDvectorRoundedButton({0, 0, 60, 20}, 3);
       b->setValue(1.0);
       ZEMPoint p;
       int buttons = 0;
       b->onMouseEntered(p, buttons);
       return b;
     }},
    {"button off", [] { return new cLCDvectorRoundedButton({0, 0, 60, 20}, 3); }},
    {"dual fader", [] { return new cLCDvectorFaderDuoWithEditBox(nullptr, {0, 0, 300, 48}); }},
  };
  const auto isGrey = [](const ColourRecord& c) { return c.red == c.green && c.green == c.blue; };
  for (const Case& c : cases)
  {
    // Each control is owned by the unique_ptr; the font declared above outlives them all.
    std::unique_ptr<cLCDvectorBASE> control(paint(c.make()));
    RecordingDrawContext lit;
    control->draw(&lit);
    control->setDimmed(true);
    RecordingDrawContext dimmed;
    control->draw(&dimmed);
    // Counting the non-grey colours drawn while lit guards against a vacuous pass: each control
    // must set some saturated colour when lit and at least one colour when dimmed.
    int litColours = 0, dimmedColours = 0;
    for (const auto& r : lit.records)
    {
      if (r.op == "setFrameColor" || r.op == "setFillColor" || r.op == "setFontColor")
        litColours += isGrey(r.colour) ? 0 : 1;
    }
    for (const auto& r : dimmed.records)
    {
      if (r.op != "setFrameColor" && r.op != "setFillColor" && r.op != "setFontColor")
        continue;
      ++dimmedColours;
      EXPECT_TRUE(isGrey(r.colour)) << c.what << ": " << r.op << " (" << int(r.colour.red) << ", "
                                    << int(r.colour.green) << ", " << int(r.colour.blue) << ")";
    }
    EXPECT_GT(litColours, 0) << c.what;
    EXPECT_GT(dimmedColours, 0) << c.what;
  }
}

// A fresh knob draws exactly one string, and that string is empty; after setValueText, the same
// string slot carries the new text.
TEST(VectorBase, ANewControlDrawsAnEmptyValueText)
{
  cLCDvectorKnob knob({0, 0, 40, 40}, 2);
  RecordingDrawContext ctx;
  knob.draw(&ctx);
  ASSERT_EQ(ctx.strings().size(), 1u);
  EXPECT_EQ(ctx.strings()[0].text, "");
  knob.setValueText("0.50");
  ctx.clear();
  knob.draw(&ctx);
  EXPECT_EQ(ctx.strings()[0].text, "0.50");
}

// The hover state is -1 before the mouse enters, becomes 1 on enter and returns to -1 on exit, and
// both events are reported as handled.
TEST(VectorBase, HoverFollowsEnterAndExit)
{
  cLCDvectorRoundedButton button({0, 0, 60, 20}, 3);
  ZEMPoint p;
  int b = 0;
  EXPECT_EQ(button.getHoverState(), -1);
  EXPECT_EQ(button.onMouseEntered(p, b), kMouseHandled);
  EXPECT_EQ(button.getHoverState(), 1);
  EXPECT_EQ(button.onMouseExited(p, b), kMouseHandled);
  EXPECT_EQ(button.getHoverState(), -1);
}
