// The preset bar's controls: what each press reports, the hover and press highlights and their
// idle-tick countdown, the geometry each computes, and what each draws in which state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/controls/ABCompPresetBarControl.h"
#include "presetbar/controls/ABCopyPresetBarControl.h"
#include "presetbar/controls/PresetBarConfigMenuButton.h"
#include "presetbar/controls/PresetBarLabelButton.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/PresetBarNudgeControl.h"
#include "presetbar/controls/PresetBarUndoRedoControl.h"
#include "tests/gui/support/MouseDriver.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::DrawRecord;
using zemtest::MouseDriver;
using zemtest::RecordingDrawContext;

namespace
{
const ColourRecord kGrey184 = ColourRecord::make(184, 184, 184, 255);
const ColourRecord kGrey219 = ColourRecord::make(219, 219, 219, 255);
const ColourRecord kGrey250 = ColourRecord::make(250, 250, 250, 255);

// Compares all four channels, alpha included, so a colour that differs only in transparency fails.
bool same(const ColourRecord& a, const ColourRecord& b) { return a.sameRGBA(b); }

// Collects the reported values in arrival order, so a run of presses can be checked as one
// sequence, such as a toggle giving {1, 0}.
std::vector<float> values(const MouseDriver& d)
{
  std::vector<float> out;
  for (const auto& r : d.reports)
    out.push_back(r.value);
  return out;
}

// The last text drawn with this content.
const DrawRecord* lastString(const RecordingDrawContext& dc, const std::string& text)
{
  // Each match overwrites the last one, so the latest draw of that text wins; it stays null when
  // the text was never drawn, which is why callers assert before dereferencing.
  const DrawRecord* found = nullptr;
  for (const DrawRecord& r : dc.records)
  {
    if (r.op == "drawStringInRect" && r.text == text)
      found = &r;
  }
  return found;
}
}  // namespace

TEST(PresetBarBasicControl, CornerRadiusIsHalfTheHeightUpToFourAndInsetsTheInnerRect)
{
  // The radius is half the height, capped at 4: height 28 gives 4, height 6 gives 3. The inner
  // rect is the rect inset by the radius on every side, so {0, 25, 60, 53} becomes {4, 29, 56,
  // 49}. In the third case the inset gives left 4 and right 0, which is swapped back to 0..4.
  const struct { ZEMRect rect; double radius; ZEMRect inner; } cases[] = {
    {{0, 25, 60, 53}, 4.0, {4, 29, 56, 49}},
    {{10, 10, 40, 16}, 3.0, {13, 13, 37, 13}},
    {{0, 0, 4, 30}, 4.0, {0, 4, 4, 26}},  // narrower than two radii: kept normalised
  };
  for (const auto& c : cases)
  {
    PresetBarLabelButton button(c.rect, 52);
    EXPECT_EQ(button.getCornerRadius(), c.radius);
    EXPECT_EQ(button.getInnerRect(), c.inner);
  }
  // A new size moves the inner rect but keeps the radius.
  PresetBarLabelButton button({0, 0, 60, 6}, 52);
  // The radius was fixed at 3 by the 6-point height at construction and is not recomputed for the
  // new 28-point height, so the inset stays 3: {3, 3, 57, 25}.
  button.setViewSize({0, 0, 60, 28});
  EXPECT_EQ(button.getCornerRadius(), 3.0);
  EXPECT_EQ(button.getInnerRect(), (ZEMRect{3, 3, 57, 25}));
}

TEST(PresetBarBasicControl, HighlightsFollowTheMouseAndTheIdleTickClearsThemAfterThirtyTicks)
{
  auto* button = new PresetBarLabelButton({0, 25, 60, 53}, 52);
  MouseDriver mouse(button);
  // Hovering alone lights the highlight without starting the countdown.
  mouse.enter(30, 40);
  EXPECT_TRUE(button->isHighlightHovered());
  EXPECT_EQ(button->getHighlightCountdown(), 0);
  // A press sets the countdown to 30 idle ticks.
  EXPECT_EQ(mouse.press(30, 40), kMouseHandled);
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(button->getHighlightCountdown(), 30);
  // After 29 ticks the count is 1 and the press still shows; the thirtieth tick clears both the
  // press and the hover.
  for (int tick = 0; tick < 29; ++tick)
    button->idleTick();
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(button->getHighlightCountdown(), 1);
  // The invalidation count is taken before the final tick so the test can show that clearing the
  // highlight asks for a redraw.
  const int before = mouse.peer()->invalidations;
  button->idleTick();
  EXPECT_FALSE(button->isPressed());
  EXPECT_FALSE(button->isHighlightHovered());
  EXPECT_EQ(button->getHighlightCountdown(), 0);
  EXPECT_GT(mouse.peer()->invalidations, before);
  button->idleTick();  // a finished countdown stays at 0
  EXPECT_EQ(button->getHighlightCountdown(), 0);

  mouse.enter(30, 40);
  mouse.press(30, 40);
  // Moving while pressed drops the press but keeps the hover.
  EXPECT_EQ(mouse.move(31, 40), kMouseHandled);
  EXPECT_FALSE(button->isPressed());
  EXPECT_TRUE(button->isHighlightHovered());
  // Leaving clears the hover at once but restarts the 30-tick countdown.
  mouse.exit(100, 100);
  EXPECT_FALSE(button->isHighlightHovered());
  EXPECT_EQ(button->getHighlightCountdown(), 30);
}

TEST(PresetBarLabelButton, EveryLeftPressTogglesAndReportsAndOtherButtonsDoNothing)
{
  auto* button = new PresetBarLabelButton({0, 25, 60, 53}, 65);
  MouseDriver mouse(button);
  // The plain left press reports 1 and the shift-left press toggles it back to 0. The right press
  // adds no report, which is why only two values arrive.
  mouse.press(30, 40);
  mouse.release(30, 40);
  mouse.press(30, 40, kButtonLeft | kButtonShift);
  mouse.release(30, 40);
  mouse.press(30, 40, kButtonRight);
  EXPECT_EQ(values(mouse), (std::vector<float>{1.0f, 0.0f}));
  EXPECT_EQ(mouse.reports.at(0).tag, 65);
  // The last event was the unreported right press, and it leaves the button unpressed.
  EXPECT_FALSE(button->isPressed());
}

TEST(PresetBarLabelButton, LabelIsCentredAPointHigherInTheColourOfItsState)
{
  auto* button = new PresetBarLabelButton({0, 25, 60, 53}, 52);
  MouseDriver mouse(button);
  button->setLabel("Save");
  button->setFont(globalFontArial14);
  // The states build on each other. The pressed case is entered while the pointer is still over
  // the button, so it draws the hover background as well.
  const struct { const char* state; ColourRecord colour; bool hoverBackground; } states[] = {
    {"idle", kGrey184, false}, {"hovered", kGrey219, true}, {"pressed", kGrey250, true}};
  for (const auto& s : states)
  {
    if (std::string(s.state) == "hovered")
      mouse.enter(30, 40);
    if (std::string(s.state) == "pressed")
      mouse.press(30, 40);
    RecordingDrawContext dc;
    button->draw(&dc);
    const DrawRecord* label = lastString(dc, "Save");
    ASSERT_NE(label, nullptr) << s.state;
    // The label rect is the control rect moved up one point: y 25..53 becomes 24..52.
    EXPECT_EQ(label->rect, (ZEMRect{0, 24, 60, 52})) << s.state;
    EXPECT_EQ(label->style, kZEMAlignCentre);
    EXPECT_EQ(label->font, globalFontArial14);
    EXPECT_TRUE(same(label->fontColour, s.colour)) << s.state;
    const auto polygons = dc.calls("drawPolygon");
    ASSERT_EQ(polygons.size(), s.hoverBackground ? 1u : 0u) << s.state;
    if (s.hoverBackground)
    {
      EXPECT_EQ(polygons[0].style, kZEMDrawFilled);
      // The hover background is a translucent fill, alpha 100, over the inner rect.
      EXPECT_TRUE(same(polygons[0].fillColour, ColourRecord::make(101, 101, 107, 100)));
      EXPECT_EQ(polygons[0].points.front(), (ZEMPoint{8, 29}));  // the inner rect with radius 4
    }
  }
  // Longer labels are cut to 31 bytes.
  button->setLabel(std::string(40, 'x').c_str());
  // 40 bytes in, 31 kept.
  EXPECT_EQ(std::string(button->getLabel()).size(), 31u);
}

TEST(PresetBarNudgeControl, HalvesReportPreviousAndNextAndTheMarginRepeatsTheLastDirection)
{
  // The bar's rectangle: the middle is (92, 13), the halves (72..92, 3..23) and (92..112, 3..23).
  auto* nudge = new PresetBarNudgeControl({62, -1, 122, 27}, 48);
  MouseDriver mouse(nudge);
  // The middle is ((62 + 122) / 2, (-1 + 27) / 2) = (92, 13). Each half reaches 20 points to one
  // side of it and 10 points above and below.
  EXPECT_EQ(nudge->getLeftHalf(), (ZEMRect{72, 3, 92, 23}));
  EXPECT_EQ(nudge->getRightHalf(), (ZEMRect{92, 3, 112, 23}));
  // A press outside both halves reports the direction last reported. Before any press that
  // direction is 0, which means previous.
  const struct { double x, y; int buttons; float reported; } presses[] = {
    {65, 13, kButtonLeft, 0.0f},                 // margin first: the initial 0, previous
    {100, 13, kButtonLeft, 1.0f},                // right half
    {118, 25, kButtonLeft, 1.0f},                // margin repeats next
    {80, 13, kButtonDoubleClick, 0.0f},          // a double click counts
    {105, 10, kButtonLeft | kButtonCtrl, 1.0f},  // as does a press with a modifier
    {75, 20, kButtonLeft | kButtonAlt, 0.0f},
  };
  for (const auto& p : presses)
  {
    mouse.reports.clear();
    mouse.press(p.x, p.y, p.buttons);
    mouse.release(p.x, p.y);
    // Each press, whatever its modifiers, gives exactly one report.
    ASSERT_EQ(mouse.reports.size(), 1u) << p.x;
    EXPECT_EQ(mouse.reports[0].value, p.reported) << p.x;
    EXPECT_EQ(mouse.reports[0].tag, 48);
  }
  mouse.reports.clear();
  // A right press reports nothing.
  mouse.press(80, 13, kButtonRight);
  EXPECT_TRUE(mouse.reports.empty());
}

TEST(PresetBarNudgeControl, ReleaseOnPressClearsTheHalfAtOnceAndAsksForNoFurtherEvents)
{
  auto* nudge = new PresetBarNudgeControl({62, -1, 122, 27}, 48);
  MouseDriver mouse(nudge);
  // Returning kMouseHandled lets the driver deliver the release, and the release is what clears
  // the half.
  EXPECT_EQ(mouse.press(100, 13), kMouseHandled);
  EXPECT_TRUE(nudge->isRightPressed());
  mouse.release(100, 13);
  EXPECT_FALSE(nudge->isRightPressed());

  // With release-on-press, the press returns no-tracking, so no release follows. It clears the
  // half immediately and starts the same 30-tick countdown.
  nudge->setReleaseOnPress(true);
  EXPECT_EQ(mouse.press(80, 13), kMouseHandledNoTracking);
  EXPECT_FALSE(nudge->isLeftPressed());
  EXPECT_FALSE(nudge->isRightPressed());
  EXPECT_EQ(nudge->getHighlightCountdown(), 30);
}

TEST(PresetBarNudgeControl, ArrowsMirrorAboutTheMiddleAndLightWithTheirHalf)
{
  auto* nudge = new PresetBarNudgeControl({62, -1, 122, 27}, 48);
  MouseDriver mouse(nudge);
  // The arrow is a closed polygon of eight points, the first repeated at the end. The right arrow
  // mirrors each x about the middle, x' = 2 * 92 - x, so the left tip at 75 becomes 109.
  const ZEMPoint left[8] = {{75, 13}, {82.2, 6.6}, {82.2, 9.8}, {85.8, 9.8}, {85.8, 16.2}, {82.2, 16.2}, {82.2, 19.4}, {75, 13}};
  for (int i = 0; i < 8; ++i)
  {
    EXPECT_NEAR(nudge->getLeftArrow()[i].x, left[i].x, 1e-9) << i;
    EXPECT_NEAR(nudge->getLeftArrow()[i].y, left[i].y, 1e-9) << i;
    EXPECT_NEAR(nudge->getRightArrow()[i].x, 184.0 - left[i].x, 1e-9) << i;
    EXPECT_NEAR(nudge->getRightArrow()[i].y, left[i].y, 1e-9) << i;
  }
  // The hover lights only the half under the pointer, and moving across the middle switches it.
  mouse.enter(100, 13);
  EXPECT_TRUE(nudge->isRightHovered());
  EXPECT_FALSE(nudge->isLeftHovered());
  mouse.move(80, 13, 0);
  EXPECT_TRUE(nudge->isLeftHovered());
  EXPECT_FALSE(nudge->isRightHovered());

  RecordingDrawContext dc;
  nudge->draw(&dc);
  const auto polygons = dc.calls("drawPolygon");
  ASSERT_EQ(polygons.size(), 3u);  // hover background, left arrow, right arrow
  // The hovered left arrow is drawn in opaque light grey; the other arrow is darker and slightly
  // transparent.
  EXPECT_TRUE(same(polygons[1].fillColour, ColourRecord::make(187, 187, 184, 255)));
  EXPECT_TRUE(same(polygons[2].fillColour, ColourRecord::make(127, 127, 124, 200)));
  EXPECT_EQ(polygons[1].style, kZEMDrawFilledAndStroked);
  EXPECT_EQ(polygons[1].lineWidth, 1.2);

  // Leaving clears the half hover and the overall highlight together.
  mouse.exit(0, 0);
  EXPECT_FALSE(nudge->isLeftHovered());
  EXPECT_FALSE(nudge->isHighlightHovered());
}

TEST(PresetBarNameControl, LeftPressTogglesAndReportsWithoutTrackingAndRightPressDoesNothing)
{
  auto* name = new PresetBarNameControl({128, 3, 366, 23}, 46);
  MouseDriver mouse(name);
  // A right press is still answered with no-tracking even though it reports nothing.
  EXPECT_EQ(mouse.press(200, 10, kButtonRight), kMouseHandledNoTracking);
  EXPECT_TRUE(mouse.reports.empty());
  EXPECT_EQ(mouse.press(200, 10), kMouseHandledNoTracking);
  EXPECT_EQ(mouse.press(200, 10), kMouseHandledNoTracking);
  // Two left presses toggle the value to 1 and then back to 0, without ever leaving the control
  // pressed.
  EXPECT_EQ(values(mouse), (std::vector<float>{1.0f, 0.0f}));
  EXPECT_FALSE(name->isPressed());
  // With no name set, the control shows "Default".
  EXPECT_STREQ(name->getName(), "Default");
}

TEST(PresetBarNameControl, DrawsTheShortenedNameInTheModifiedColourAndTheTriangleOfTheValue)
{
  auto* name = new PresetBarNameControl({128, 3, 366, 23}, 46);
  MouseDriver mouse(name);
  // The text rect is inset 15 points on each side: 128 + 15 = 143 and 366 - 15 = 351, leaving 208
  // points for the name.
  EXPECT_EQ(name->getTextRect(), (ZEMRect{143, 3, 351, 23}));
  name->setName("Wide Mono Monitoring MMMMM *");
  name->setModified(true);
  RecordingDrawContext dc;
  name->draw(&dc);
  // Shortened to the 208-point text rect, and stored so until the bar writes the name again.
  const std::string shown = name->getName();
  EXPECT_EQ(shown, "Wide Mono Monit...g MMMMM *");
  const DrawRecord* text = lastString(dc, shown);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->rect, name->getTextRect());
  // A modified preset draws its name in a dark red instead of black.
  EXPECT_TRUE(same(text->fontColour, ColourRecord::make(100, 60, 60, 255)));
  const auto polygons = dc.calls("drawPolygon");
  ASSERT_EQ(polygons.size(), 2u);  // the field, the closed-browser triangle
  EXPECT_TRUE(same(polygons[0].fillColour, ColourRecord::make(223, 223, 223, 255)));
  EXPECT_EQ(polygons[0].points.front(), (ZEMPoint{131, 3}));  // radius 3
  EXPECT_EQ(polygons[1].points[2], (ZEMPoint{357, 17}));      // pointing down

  name->setModified(false);
  // Value 1 turns the triangle upwards, and the unmodified name goes back to black.
  name->setValue(1.0);
  mouse.enter(200, 10);
  dc.clear();
  name->draw(&dc);
  EXPECT_TRUE(same(lastString(dc, shown)->fontColour, ColourRecord::make(0, 0, 0, 255)));
  const auto open = dc.calls("drawPolygon");
  ASSERT_EQ(open.size(), 3u);  // field, triangle, the hovered triangle again in white
  EXPECT_EQ(open[1].points[2], (ZEMPoint{357, 9}));  // pointing up
  EXPECT_TRUE(same(open[2].fillColour, ColourRecord::make(255, 255, 255, 255)));
  // The white overlay reuses the triangle's exact points.
  EXPECT_EQ(open[2].points, open[1].points);
}

TEST(PresetBarNameControl, AFieldFiftyPointsWideOrNarrowerDrawsNoName)
{
  // A width of exactly 50 still draws no name; 51 is the first width that does.
  auto* name = new PresetBarNameControl({0, 0, 50, 20}, 46);
  MouseDriver mouse(name);
  RecordingDrawContext dc;
  name->draw(&dc);
  EXPECT_TRUE(dc.strings().empty());
  name->setViewSize({0, 0, 51, 20});
  name->draw(&dc);
  EXPECT_EQ(dc.strings().size(), 1u);
}

TEST(PresetBarNameControl, TextsAreCutToTheirFieldSizes)
{
  PresetBarNameControl name({128, 3, 366, 23}, 46);
  // The entry label keeps only its first 7 bytes.
  name.setEntryLabel("123456789: ");
  name.setName(std::string(50, 'n').c_str());
  EXPECT_STREQ(name.getEntryLabel(), "1234567");
  EXPECT_EQ(std::string(name.getName()).size(), 31u);
  // A null name is stored as an empty string.
  name.setName(nullptr);
  EXPECT_STREQ(name.getName(), "");
}

TEST(PresetBarUndoRedoControl, HalvesReportUndoAndRedoAndTheGapRepeatsTheLastValue)
{
  auto* undo = new PresetBarUndoRedoControl({310, 25, 370, 53}, 97);
  MouseDriver mouse(undo);
  // The control spans 310..370 with its middle at 340. Each half reaches one point past the
  // control's edge and stops one point short of the middle, leaving a gap from 339 to 341. Each
  // icon is 52 points wide, centred at 329 for undo and 351 for redo.
  EXPECT_EQ(undo->getLeftHalf(), (ZEMRect{309, 25, 339, 53}));
  EXPECT_EQ(undo->getRightHalf(), (ZEMRect{341, 25, 371, 53}));
  EXPECT_EQ(undo->getUndoIconRect(), (ZEMRect{303, 29, 355, 49}));
  EXPECT_EQ(undo->getRedoIconRect(), (ZEMRect{325, 29, 377, 49}));
  // x 350 lies in the redo half and reports 1, and the gap at 340 repeats that 1. A double click
  // at 320 is an undo and reports 0, after which the gap repeats 0.
  const struct { double x; int buttons; float reported; } presses[] = {
    {350, kButtonLeft, 1.0f}, {340, kButtonLeft, 1.0f}, {320, kButtonDoubleClick, 0.0f},
    {340, kButtonLeft, 0.0f}, {360, kButtonLeft | kButtonShift, 1.0f}};
  for (const auto& p : presses)
  {
    mouse.reports.clear();
    // Every press here returns kMouseHandled, including the double click and the shifted press.
    EXPECT_EQ(mouse.press(p.x, 40, p.buttons), kMouseHandled);
    mouse.release(p.x, 40);
    ASSERT_EQ(mouse.reports.size(), 1u) << p.x;
    EXPECT_EQ(mouse.reports[0].value, p.reported) << p.x;
  }
}

TEST(PresetBarUndoRedoControl, RoundArrowsLeaveTheirGapOnTheirOwnSideAndRestoreTheClip)
{
  auto* undo = new PresetBarUndoRedoControl({310, 25, 370, 53}, 97);
  MouseDriver mouse(undo);
  mouse.enter(350, 40);
  RecordingDrawContext dc;
  // The clip is set before drawing so the test can check that the control puts it back.
  const ZEMRect outer{0, 0, 500, 100};
  dc.setClipRect(outer);
  dc.clear();
  undo->draw(&dc);
  const auto ellipses = dc.calls("drawEllipse");
  // Each round arrow is its 12-point circle drawn three times under different clips: three for
  // undo, then three for redo.
  ASSERT_EQ(ellipses.size(), 6u);
  // Undo icon (303, 29, 355, 49): middle (329, 39); redo icon (325, 29, 377, 49): (351, 39).
  EXPECT_EQ(ellipses[0].rect, (ZEMRect{323, 33, 335, 45}));
  // The first clip is the icon's lower part, from 3 points below the middle (39 + 3 = 42) down to
  // the icon bottom at 49.
  EXPECT_EQ(ellipses[0].clip, (ZEMRect{303, 42, 355, 49}));
  EXPECT_EQ(ellipses[1].clip, (ZEMRect{329, 39, 355, 42}));  // undo: the gap is on the left
  // The third clip is the whole upper part, above the middle at y 39.
  EXPECT_EQ(ellipses[2].clip, (ZEMRect{303, 29, 355, 39}));
  EXPECT_EQ(ellipses[4].clip, (ZEMRect{325, 39, 351, 42}));  // redo: the gap is on the right
  EXPECT_TRUE(same(ellipses[0].frameColour, kGrey184));
  // The first redo ellipse uses the hover ink because the pointer at x 350 is over the redo half.
  EXPECT_TRUE(same(ellipses[3].frameColour, kGrey219));      // the hovered redo half
  EXPECT_EQ(ellipses[0].lineWidth, 1.5);
  // After drawing, the clip is back to the one the caller set.
  EXPECT_EQ(dc.clip, outer);
  const auto heads = dc.calls("drawPolygon");
  ASSERT_EQ(heads.size(), 3u);  // hover background, two heads
  // The redo head mirrors the undo head about x 340: 322 and 358 sum to 680, as do 326 and 354.
  EXPECT_EQ(heads[1].points, (std::vector<ZEMPoint>{{322, 39}, {322, 35}, {326, 39}, {322, 39}}));
  EXPECT_EQ(heads[2].points, (std::vector<ZEMPoint>{{358, 39}, {358, 35}, {354, 39}, {358, 39}}));
  // The heads are drawn after the clip has been restored.
  EXPECT_EQ(heads[1].clip, outer);
}

TEST(ABCompPresetBarControl, LeftPressTogglesTheSetupAndOtherButtonsAreNotHandled)
{
  auto* ab = new ABCompPresetBarControl({186, 25, 246, 53}, 98);
  MouseDriver mouse(ab);
  // Unlike the name and config controls, this control returns kMouseNotHandled for a right press.
  EXPECT_EQ(mouse.press(216, 40, kButtonRight), kMouseNotHandled);
  EXPECT_TRUE(mouse.reports.empty());
  EXPECT_EQ(mouse.press(216, 40), kMouseHandled);
  mouse.release(216, 40);
  mouse.press(216, 40);
  EXPECT_EQ(values(mouse), (std::vector<float>{1.0f, 0.0f}));
  EXPECT_EQ(mouse.reports[0].tag, 98);
}

TEST(ABCompPresetBarControl, TheActiveSetupsLetterIsDrawnAgainInWhite)
{
  auto* ab = new ABCompPresetBarControl({186, 25, 246, 53}, 98);
  MouseDriver mouse(ab);
  EXPECT_EQ(ab->getARect(), (ZEMRect{190, 29, 216, 47}));
  EXPECT_EQ(ab->getBRect(), (ZEMRect{217, 29, 242, 47}));
  // A value below 0.5 selects A, and 0.5 or above selects B.
  const struct { double value; const char* active; } cases[] = {{0.0, "A"}, {0.49, "A"}, {0.5, "B"}, {1.0, "B"}};
  for (const auto& c : cases)
  {
    ab->setValue(c.value);
    RecordingDrawContext dc;
    ab->draw(&dc);
    const auto strings = dc.strings();
    // Of the four strings drawn, the last one repeats the active letter in the bright ink over its
    // own rect.
    ASSERT_EQ(strings.size(), 4u);
    EXPECT_EQ(strings[3].text, c.active) << c.value;
    EXPECT_TRUE(same(strings[3].fontColour, kGrey250));
    EXPECT_TRUE(same(strings[0].fontColour, kGrey184));
    EXPECT_EQ(strings[3].rect, std::string(c.active) == "A" ? ab->getARect() : ab->getBRect());
  }
}

TEST(ABCopyPresetBarControl, ReadsAToBWhileSetupAIsActiveAndBToAOtherwise)
{
  auto* copy = new ABCopyPresetBarControl({248, 25, 308, 53}, 99);
  MouseDriver mouse(copy);
  EXPECT_EQ(copy->getArrow()[0], (ZEMPoint{283.68, 39}));
  const struct { bool aActive; const char* left; const char* right; } cases[] = {{true, "A", "B"}, {false, "B", "A"}};
  for (const auto& c : cases)
  {
    // The flag only swaps which letter sits on each side; both rects stay fixed.
    copy->setAActive(c.aActive);
    RecordingDrawContext dc;
    copy->draw(&dc);
    const auto strings = dc.strings();
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0].text, c.left);
    EXPECT_EQ(strings[0].rect, (ZEMRect{257, 29, 267, 47}));
    EXPECT_EQ(strings[1].text, c.right);
    EXPECT_EQ(strings[1].rect, (ZEMRect{289, 29, 299, 47}));
  }
  // Pressing while hovered reports 1, and the arrow is then drawn in the pressed colours, which
  // makes it the last polygon.
  mouse.enter(278, 40);
  EXPECT_EQ(mouse.press(278, 40), kMouseHandled);
  EXPECT_EQ(values(mouse), (std::vector<float>{1.0f}));
  RecordingDrawContext dc;
  copy->draw(&dc);
  const auto arrow = dc.calls("drawPolygon").back();
  EXPECT_TRUE(same(arrow.fillColour, ColourRecord::make(205, 138, 138, 255)));
  EXPECT_TRUE(same(arrow.frameColour, ColourRecord::make(200, 200, 200, 200)));
}

TEST(PresetBarConfigMenuButton, PressReportsTheUnchangedValueAndTheLinesShowThePage)
{
  auto* config = new PresetBarConfigMenuButton({376, -1, 406, 27}, 79);
  MouseDriver mouse(config);
  EXPECT_EQ(config->getValue(), 0.0);
  EXPECT_EQ(mouse.press(390, 13, kButtonRight), kMouseHandledNoTracking);
  EXPECT_TRUE(mouse.reports.empty());
  // A left press reports the current value unchanged (0), returns no-tracking and leaves the
  // button unpressed.
  EXPECT_EQ(mouse.press(390, 13), kMouseHandledNoTracking);
  EXPECT_EQ(values(mouse), (std::vector<float>{0.0f}));
  EXPECT_FALSE(config->isPressed());

  // Hovering overrides the value: hovered always draws in 219. Otherwise value 1 draws in 250 and
  // value 0 in 184.
  const struct { double value; bool hovered; ColourRecord ink; } cases[] = {
    {0.0, false, kGrey184}, {1.0, false, kGrey250}, {1.0, true, kGrey219}, {0.0, true, kGrey219}};
  for (const auto& c : cases)
  {
    config->setValue(c.value);
    if (c.hovered)
      mouse.enter(390, 13);
    else
      mouse.exit(0, 0);
    RecordingDrawContext dc;
    config->draw(&dc);
    const auto lines = dc.lines();
    ASSERT_EQ(lines.size(), 3u);
    // The three lines are centred on the middle at y 13 and run 8 points in from each side of
    // 376..406, giving 384..398. The other two lines sit 4 points above and below.
    EXPECT_EQ(lines[0].from, (ZEMPoint{384, 13}));
    EXPECT_EQ(lines[0].to, (ZEMPoint{398, 13}));
    EXPECT_EQ(lines[1].from.y, 9);
    EXPECT_EQ(lines[2].from.y, 17);
    for (const auto& line : lines)
      EXPECT_TRUE(same(line.frameColour, c.ink)) << c.value << " " << c.hovered;
  }
}
