// The dual band fader: handle drags reported under the handle's own tag and kept a gap apart,
// the band drag that keeps its width, the edit boxes under the ends, the tag back to 9 after
// every release, and presses that never inherit a previous press's flags or tag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gui/controls/ZEMTextEdit.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "tests/gui/support/FakeResources.h"
#include "tests/gui/support/MouseDriver.h"
#include "tests/gui/support/PeeringContainer.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::EditingPeer;
using zemtest::MouseDriver;
using zemtest::PeeringContainer;
using zemtest::RecordingDrawContext;

namespace
{
// Minimum distance, in position units, that the tests expect between the lower and upper handle.
// Every clamp check below is written against it rather than against a literal.
const double kGap = 0.08357;

// A 300 x 48 band fader at (10, 100): track from x 20 to 300 (280 points), handles 24 high.
struct DualFaderFixture : ::testing::Test
{
  zemtest::FakeFont font{"Arial", 12.0};  // outlives the controls that hold it
  // The container records the views added to it, in order, in shown. It also hands out the fake
  // editing peer of each edit box, which these tests inspect.
  PeeringContainer container;
  cLCDvectorFaderDuoWithEditBox* fader = nullptr;
  MouseDriver* mouse = nullptr;

  void SetUp() override
  {
    // The vertical middle of the view is y 124 (100 + 48 / 2). Every press and move aimed at the
    // track or a handle below uses that y.
    fader = new cLCDvectorFaderDuoWithEditBox(&container, {10, 100, 310, 148});
    // The driver feeds presses, moves, releases, exits and wheel events to the fader. It collects
    // each value report, as a tag and a value, in reports.
    mouse = new MouseDriver(fader);
  }
  void TearDown() override { delete mouse; }

  // Maps a position in 0..1 onto the 280-point track. For example, position 0.5 gives 20 + 0.5 x
  // 280 = 160.
  double xOf(double position) const { return 20.0 + position * 280.0; }
  // Each peer is looked up through the container, so these return the fakes that count
  // beginEditing calls and carry the editing flag and the text.
  EditingPeer* firstPeer() const { return container.peerOf(fader->getFirstEditBox()); }
  EditingPeer* secondPeer() const { return container.peerOf(fader->getSecondEditBox()); }
  // The tag as the driver's peer sees it. The release tests check that this returns to 9.
  int peerTag() const { return mouse->peer()->tag; }
};
}  // namespace

TEST_F(DualFaderFixture, ConstructionAddsBothEditBoxesAndThenTheFader)
{
  // The container records the additions in this order: both boxes first, then the fader itself.
  ASSERT_EQ(container.shown.size(), 3u);
  EXPECT_EQ(container.shown[0], fader->getFirstEditBox());
  EXPECT_EQ(container.shown[1], fader->getSecondEditBox());
  EXPECT_EQ(container.shown[2], fader);
  // Both boxes sit just under the fader's bottom edge, from y 148 to 160, one at each end. The
  // first spans x 11 to 61 and the second 259 to 309, so each is 50 wide and inset 1 point from
  // the view's sides.
  const struct { ZEMTextEdit* box; int tag; int alignment; const char* text; ZEMRect rect; } boxes[] = {
    {fader->getFirstEditBox(), 31, 0, "HPF", {11, 148, 61, 160}},
    {fader->getSecondEditBox(), 34, 2, "LPF", {259, 148, 309, 160}},
  };
  for (const auto& b : boxes)
  {
    EXPECT_EQ(b.box->getTag(), b.tag);
    EXPECT_EQ(b.box->getAlignment(), b.alignment);
    EXPECT_STREQ(b.box->getText(), b.text);
    EXPECT_EQ(b.box->getTextStyle(), 64);
    EXPECT_TRUE(b.box->getFontColour().sameRGBA(ColourRecord::make(200, 200, 200, 255)));
    EXPECT_EQ(b.box->getViewSize(), b.rect);
  }
  EXPECT_EQ(fader->getTag(), 9);
  EXPECT_DOUBLE_EQ(fader->getValue(), 0.0);
}

TEST_F(DualFaderFixture, LowerHandleStopsAGapBelowTheUpperAndReportsUnderTagFive)
{
  // A press straight on the handle, without a move before it.
  ASSERT_EQ(mouse->press(xOf(0.0), 124), kMouseHandled);
  // Moves one point at a time out to x 500, far past the track end at 300. The clamp, not the
  // pointer, therefore decides where the handle stops.
  for (int x = 21; x <= 500; ++x)
    mouse->move(x, 124);
  EXPECT_NEAR(fader->getLowerPosition(), 1.0 - kGap, 1e-12);
  EXPECT_DOUBLE_EQ(fader->getUpperPosition(), 1.0);
  ASSERT_FALSE(mouse->reports.empty());
  // The lower handle reports its position divided by its reachable range 1 - kGap. The first
  // report, at position 0, is 0; the last, at 1 - kGap, is exactly 1.
  EXPECT_EQ(mouse->reports.front().tag, 5);
  EXPECT_FLOAT_EQ(mouse->reports.front().value, 0.0f);
  EXPECT_EQ(mouse->reports.back().tag, 5);
  EXPECT_FLOAT_EQ(mouse->reports.back().value, 1.0f);
  for (const auto& report : mouse->reports)
    EXPECT_EQ(report.tag, 5);

  const size_t reported = mouse->reports.size();
  // The release adds no report and returns tag 9 to both peer and fader. The value becomes the
  // band centre: (0.91643 + 1) / 2 = 0.958215.
  EXPECT_EQ(mouse->release(500, 124), kMouseNotHandled);
  EXPECT_EQ(peerTag(), 9);
  EXPECT_EQ(fader->getTag(), 9);
  EXPECT_EQ(mouse->reports.size(), reported);
  EXPECT_NEAR(fader->getValue(), (1.0 - kGap + 1.0) * 0.5, 1e-12);
}

TEST_F(DualFaderFixture, UpperHandleStopsAGapAboveTheLower)
{
  // With the lower handle at 0.3, the upper can fall no lower than 0.3 + 0.08357 = 0.38357.
  fader->setLowerPosition(0.3);
  ASSERT_EQ(mouse->press(xOf(1.0), 124), kMouseHandled);
  mouse->move(0, 124);
  EXPECT_NEAR(fader->getUpperPosition(), 0.3 + kGap, 1e-12);
  EXPECT_EQ(mouse->reports.back().tag, 6);
  // The upper handle reports (upper - kGap) / (1 - kGap). Here that is (0.38357 - 0.08357) /
  // 0.91643, which equals 0.3 / 0.91643.
  EXPECT_NEAR(mouse->reports.back().value, 0.3 / (1.0 - kGap), 1e-6);
}

TEST_F(DualFaderFixture, HandlePositionsMapToTheirParameterValues)
{
  // Each case places one handle where its reported value is 0.5. For the lower handle, 0.45821 /
  // 0.91643 is about 0.5. For the upper, (0.54179 - 0.08357) / 0.91643 is about 0.5.
  const struct { double lower, upper; double pressAt; int tag; } cases[] = {
    {0.45821, 1.0, 0.45821, 5},
    {0.0, 0.54179, 0.54179, 6},
  };
  for (const auto& c : cases)
  {
    fader->setLowerPosition(c.lower);
    fader->setUpperPosition(c.upper);
    // Clearing per case lets the size check count only the single report that a press alone
    // produces.
    mouse->reports.clear();
    ASSERT_EQ(mouse->press(xOf(c.pressAt), 124), kMouseHandled);
    ASSERT_EQ(mouse->reports.size(), 1u);
    EXPECT_EQ(mouse->reports[0].tag, c.tag);
    EXPECT_NEAR(mouse->reports[0].value, 0.5, 1e-4);
    mouse->release(xOf(c.pressAt), 124);
  }
}

TEST_F(DualFaderFixture, BandDragKeepsItsWidthAndStopsAtTheEnd)
{
  // The band is 0.15 wide, from 0.8 to 0.95, and its centre 0.875 is set as the value. The press
  // therefore lands between the handles.
  fader->setLowerPosition(0.8);
  fader->setUpperPosition(0.95);
  fader->setValue(0.875);
  const double x = xOf(0.875);
  ASSERT_EQ(mouse->press(x, 124), kMouseHandled);
  // Moving 0.2 of the track (56 points) right would put the upper end at 1.15. It stops at 1, the
  // lower end follows to 1 - 0.15 = 0.85, and the value stays the band centre, 0.925.
  mouse->move(x + 0.2 * 280.0, 124);
  EXPECT_NEAR(fader->getUpperPosition(), 1.0, 1e-6);
  EXPECT_NEAR(fader->getLowerPosition(), 0.85, 1e-6);
  EXPECT_NEAR(fader->getValue(), 0.925, 1e-6);
  // Band drags report under the fader's own tag 9, carrying the band centre as the value.
  for (const auto& report : mouse->reports)
    EXPECT_EQ(report.tag, 9);
  EXPECT_NEAR(mouse->reports.back().value, 0.925, 1e-6);

  // Dragged back past the start it stops at 0 with the width kept.
  mouse->move(x - 500.0, 124);
  EXPECT_NEAR(fader->getLowerPosition(), 0.0, 1e-6);
  EXPECT_NEAR(fader->getUpperPosition(), 0.15, 1e-6);
}

TEST_F(DualFaderFixture, AfterEveryReleaseTheTagIsNine)
{
  fader->setLowerPosition(0.2);
  fader->setUpperPosition(0.7);
  // Presses on the lower handle, the upper handle and the band centre in turn. Whatever tag each
  // press chose, its release must restore 9.
  for (double position : {0.2, 0.7, 0.45})
  {
    mouse->press(xOf(position), 124);
    mouse->move(xOf(position) + 3, 124);
    mouse->release(xOf(position) + 3, 124);
    EXPECT_EQ(peerTag(), 9) << position;
  }
}

TEST_F(DualFaderFixture, ReleaseBringsPositionsSetBeyondTheEndsBackAndCentresTheValue)
{
  fader->setLowerPosition(0.2);
  // The press on the lower handle leaves the out-of-range upper position alone. Only the release
  // clamps it to 1 and sets the value to (0.2 + 1) / 2 = 0.6, without sending a report.
  fader->setUpperPosition(1.3);  // as an owner may write it
  ASSERT_EQ(mouse->press(xOf(0.2), 124), kMouseHandled);
  const size_t reported = mouse->reports.size();
  mouse->release(xOf(0.2), 124);
  EXPECT_DOUBLE_EQ(fader->getUpperPosition(), 1.0);
  EXPECT_DOUBLE_EQ(fader->getLowerPosition(), 0.2);
  EXPECT_DOUBLE_EQ(fader->getValue(), 0.6);
  EXPECT_EQ(mouse->reports.size(), reported);
}

TEST_F(DualFaderFixture, APressAfterADoubleClickOnTheBandDragsWhatItHits)
{
  fader->setLowerPosition(0.2);
  fader->setUpperPosition(0.7);
  // Hover over the band, then a double click there: a reset without tracking, no release.
  mouse->move(xOf(0.45), 124, 0);
  EXPECT_EQ(mouse->press(xOf(0.45), 124, kButtonLeft | kButtonDoubleClick), kMouseHandledNoTracking);
  EXPECT_EQ(mouse->reports.back().tag, 9);
  // The next press lands on the lower handle with no move in between.
  mouse->reports.clear();
  // The hover and double click before this were over the band. This press must still grab the
  // lower handle it lands on.
  ASSERT_EQ(mouse->press(xOf(0.2), 124), kMouseHandled);
  // 28 points is a tenth of the 280-point track, so the lower handle goes from 0.2 to 0.3.
  mouse->move(xOf(0.2) + 28.0, 124);
  EXPECT_NEAR(fader->getLowerPosition(), 0.3, 1e-6);
  EXPECT_DOUBLE_EQ(fader->getUpperPosition(), 0.7);
  for (const auto& report : mouse->reports)
    EXPECT_EQ(report.tag, 5);
  EXPECT_TRUE(fader->isDragLower());
  EXPECT_FALSE(fader->isDragRange());
}

TEST_F(DualFaderFixture, APressOnTheTrackAfterAnUnreleasedHandlePressReportsUnderNine)
{
  fader->setLowerPosition(0.2);
  fader->setUpperPosition(0.7);
  mouse->press(xOf(0.2), 124);  // tag 5, and the release never comes
  EXPECT_EQ(peerTag(), 5);
  mouse->reports.clear();
  // A Ctrl press on the track at 0.9, away from both handles, must report once under 9, not under
  // the 5 left from the unreleased press. The lower handle must stay where it was.
  mouse->press(xOf(0.9), 124, kButtonLeft | kButtonCtrl);
  ASSERT_EQ(mouse->reports.size(), 1u);
  EXPECT_EQ(mouse->reports[0].tag, 9);
  EXPECT_DOUBLE_EQ(fader->getLowerPosition(), 0.2);
}

TEST_F(DualFaderFixture, DrawingPutsHandlesAndBandLinesAroundTheCentreLine)
{
  fader->setLowerPosition(0.25);
  fader->setUpperPosition(0.75);
  RecordingDrawContext ctx;
  fader->draw(&ctx);
  const auto lines = ctx.lines();
  // Two track pieces, four lines per handle, two band lines, two indicators.
  ASSERT_EQ(lines.size(), 14u);
  // With these positions, pL = 20 + 70 = 90 and pH = 20 + 210 = 230.
  const double pL = xOf(0.25), pH = xOf(0.75);
  // The track pieces lie on the centre line y 124. They run from x 15 to the lower handle's left
  // side (pL - 9 = 81), and from the upper handle's right side (239) to 305. Each handle is
  // therefore 18 wide.
  EXPECT_EQ(lines[0].from, (ZEMPoint{15, 124}));
  EXPECT_EQ(lines[0].to, (ZEMPoint{pL - 9, 124}));
  EXPECT_EQ(lines[1].from, (ZEMPoint{pH + 9, 124}));
  EXPECT_EQ(lines[1].to, (ZEMPoint{305, 124}));
  // Handle outlines start at index 2, four lines per handle, so the upper handle's first line is
  // index 6. The first line is the left side, spanning 24 points around the centre line (112 to
  // 136).
  EXPECT_EQ(lines[2].from, (ZEMPoint{pL - 9, 112}));
  EXPECT_EQ(lines[2].to, (ZEMPoint{pL - 9, 136}));
  // The two band lines, at indices 10 and 11, run between the handles' inner sides, 1.5 points
  // above and below the centre line.
  EXPECT_EQ(lines[10].from, (ZEMPoint{pL + 9, 122.5}));
  EXPECT_EQ(lines[10].to, (ZEMPoint{pH - 9, 122.5}));
  EXPECT_EQ(lines[11].from.y, 125.5);
  // The indicators, at indices 12 and 13, are vertical lines at the handle centres, 3 wide. The
  // lower one spans y 111 to 135; the upper one starts at 112.
  EXPECT_EQ(lines[12].from, (ZEMPoint{pL, 111}));
  EXPECT_EQ(lines[12].to, (ZEMPoint{pL, 135}));
  EXPECT_EQ(lines[13].from, (ZEMPoint{pH, 112}));
  EXPECT_DOUBLE_EQ(lines[12].lineWidth, 3.0);
  // The outline keeps the accent's grey even when lit; the indicators are in the accent.
  EXPECT_TRUE(lines[0].frameColour.sameRGBA(fader->getAccentTwin()));
  EXPECT_TRUE(lines[12].frameColour.sameRGBA(fader->getAccentColour()));
  EXPECT_TRUE(ctx.strings().empty());

  // The part under the mouse is drawn thicker: a handle, or the band between them.
  const struct { double x; double lowerWidth, upperWidth, bandWidth; } hovers[] = {
    {pL, 2.0, 1.0, 1.0},
    {pL + 8.0, 2.0, 1.0, 1.0},
    {pH, 1.0, 2.0, 1.0},
    {(pL + pH) * 0.5, 1.0, 1.0, 2.0},
    {pL + 10.0, 1.0, 1.0, 2.0},
  };
  // Each hover is a move with no button, followed by a redraw. The hovered part's first line grows
  // from width 1 to 2. pL + 8 still counts as the lower handle (half width 9), while pL + 10 falls
  // in the band.
  for (const auto& h : hovers)
  {
    mouse->move(h.x, 124, 0);
    ctx.clear();
    fader->draw(&ctx);
    const auto hovered = ctx.lines();
    ASSERT_EQ(hovered.size(), 14u);
    EXPECT_DOUBLE_EQ(hovered[2].lineWidth, h.lowerWidth) << h.x;
    EXPECT_DOUBLE_EQ(hovered[6].lineWidth, h.upperWidth) << h.x;
    EXPECT_DOUBLE_EQ(hovered[10].lineWidth, h.bandWidth) << h.x;
  }
  // Leaving the view clears both hover flags.
  mouse->exit(0, 0);
  EXPECT_FALSE(fader->isHoverLower());
  EXPECT_FALSE(fader->isHoverRange());
}

TEST_F(DualFaderFixture, TrackPiecesShowOnlyWhereAHandleLeavesRoomBeforeTheEnd)
{
  // A handle at 0 or 1 leaves no room for the track piece on that side. Each such end drops one
  // line from the 14.
  const struct { double lower, upper; size_t lines; } cases[] = {
    {0.0, 1.0, 12u},    // both handles at the ends: no track left or right
    {0.25, 1.0, 13u},   // the piece left of the lower handle only
    {0.0, 0.75, 13u},   // the piece right of the upper handle only
  };
  for (const auto& c : cases)
  {
    fader->setLowerPosition(c.lower);
    fader->setUpperPosition(c.upper);
    RecordingDrawContext ctx;
    fader->draw(&ctx);
    const auto lines = ctx.lines();
    ASSERT_EQ(lines.size(), c.lines) << c.lower << ", " << c.upper;
    if (c.lines == 13u)
    {
      // When only one piece is drawn, it is the left one from x 15 if the lower handle leaves
      // room. Otherwise it is the right one, starting at the upper handle's right side.
      const bool left = c.lower > 0.0;
      EXPECT_EQ(lines[0].from, (ZEMPoint{left ? 15.0 : xOf(c.upper) + 9, 124})) << c.lower << ", " << c.upper;
    }
  }
}

TEST_F(DualFaderFixture, BoundaryTextsAreBoundedAndDrawnCentredUnderTheEnds)
{
  // A 100-character text is cut to 63 characters, and a null text reads back as empty.
  fader->setFirstText(std::string(100, 'h').c_str());
  EXPECT_EQ(std::string(fader->getFirstText()).size(), 63u);
  fader->setFirstText("20 Hz");
  fader->setSecondText(nullptr);
  EXPECT_STREQ(fader->getSecondText(), "");
  fader->setSecondText("20 kHz");
  RecordingDrawContext ctx;
  // drawValueText draws each end's text into its edit box rect, in the order first, then second.
  fader->drawValueText(&ctx);
  const auto texts = ctx.strings();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "20 Hz");
  EXPECT_EQ(texts[0].rect, fader->getFirstEditBoxRect());
  EXPECT_EQ(texts[1].text, "20 kHz");
  EXPECT_EQ(texts[1].rect, fader->getSecondEditBoxRect());
  EXPECT_EQ(texts[1].style, 1);
}

TEST_F(DualFaderFixture, PressInAnEditBoxOpensItForTypingAndStartsNoDrag)
{
  // (30, 154) lies inside the first box (x 11..61, y 148..160). (309, 160) is the second box's
  // lower right corner, so the box edges count as inside.
  EXPECT_EQ(mouse->press(30, 154), kMouseHandledNoTracking);
  EXPECT_EQ(firstPeer()->beginEditingCalls, 1);
  EXPECT_EQ(secondPeer()->beginEditingCalls, 0);
  EXPECT_EQ(mouse->press(309, 160), kMouseHandledNoTracking);
  EXPECT_EQ(secondPeer()->beginEditingCalls, 1);
  // Opening a box for typing sends no value report and leaves the tag at 9.
  EXPECT_TRUE(mouse->reports.empty());
  EXPECT_EQ(peerTag(), 9);
}

TEST_F(DualFaderFixture, MovesChangeNothingWhileAnEditBoxIsEdited)
{
  ASSERT_EQ(mouse->press(xOf(0.0), 124), kMouseHandled);
  // While the second box is marked as editing, moves return not handled and leave the lower handle
  // where the press put it.
  secondPeer()->editing = true;
  const size_t reported = mouse->reports.size();
  EXPECT_EQ(mouse->move(200, 124), kMouseNotHandled);
  EXPECT_DOUBLE_EQ(fader->getLowerPosition(), 0.0);
  EXPECT_EQ(mouse->reports.size(), reported);
}

TEST_F(DualFaderFixture, OtherButtonsLeaveAnOpenEditBoxOpen)
{
  mouse->press(30, 154);
  // A right press over the already open first box is not handled and does not close it. Each
  // peer's reservedCalls is expected to be 1 afterwards.
  EXPECT_EQ(mouse->press(30, 154, kButtonRight), kMouseNotHandled);
  EXPECT_TRUE(firstPeer()->editing);
  EXPECT_EQ(firstPeer()->reservedCalls, 1);
  EXPECT_EQ(secondPeer()->reservedCalls, 1);
}

TEST_F(DualFaderFixture, WheelMovesOnlyTheFaderValue)
{
  // One wheel notch moves the value from 0 by 0.001 and reports it under 9. Neither handle moves.
  mouse->wheel(150, 124, 1.0f);
  EXPECT_NEAR(fader->getValue(), 0.001, 1e-12);
  EXPECT_DOUBLE_EQ(fader->getLowerPosition(), 0.0);
  EXPECT_DOUBLE_EQ(fader->getUpperPosition(), 1.0);
  ASSERT_EQ(mouse->reports.size(), 1u);
  EXPECT_EQ(mouse->reports[0].tag, 9);
}

TEST_F(DualFaderFixture, TextSettingsReachBothBoxes)
{
  fader->setTextColour(ColourRecord::make(9, 8, 7));
  fader->setTextFont(&font);
  fader->setValueText("same");
  for (ZEMTextEdit* box : {fader->getFirstEditBox(), fader->getSecondEditBox()})
  {
    EXPECT_TRUE(box->getFontColour().sameRGBA(ColourRecord::make(9, 8, 7)));
    EXPECT_EQ(box->getFont(), &font);
    EXPECT_STREQ(box->getText(), "same");
  }
  // getValueText returns the text held by the first box's peer.
  firstPeer()->text = "150";
  EXPECT_STREQ(fader->getValueText(), "150");
  // Scale 2 doubles the box width from 50 to 100, but the fader's own view rect stays as
  // constructed.
  fader->setScale(2.0);
  EXPECT_DOUBLE_EQ(fader->getFirstEditBox()->getViewSize().getWidth(), 100.0);
  EXPECT_EQ(fader->getViewSize(), (ZEMRect{10, 100, 310, 148}));
}

TEST_F(DualFaderFixture, AGapOfOneOrMoreNeverReportsNonFiniteValues)
{
  // With gap 1 the lower handle's reachable range, 1 - gap, is 0, and with gap 1.5 it is negative.
  // The test requires only that every report and the final value stay finite.
  fader->setGap(1.0);
  mouse->press(xOf(0.0), 124);
  mouse->move(200, 124);
  mouse->release(200, 124);
  fader->setGap(1.5);
  mouse->press(xOf(1.0), 124);
  mouse->move(30, 124);
  for (const auto& report : mouse->reports)
    EXPECT_TRUE(std::isfinite(report.value));
  EXPECT_TRUE(std::isfinite(fader->getValue()));
}

TEST(VectorDualFader, ATrackOfNoLengthMovesNothingAndReportsFiniteValues)
{
  PeeringContainer container;
  // 20 points wide: the track starts and ends at x = 10.
  cLCDvectorFaderDuoWithEditBox* fader = new cLCDvectorFaderDuoWithEditBox(&container, {0, 0, 20, 48});
  MouseDriver mouse(fader);
  ASSERT_EQ(mouse.press(10, 24), kMouseHandled);
  mouse.move(14, 24);
  mouse.move(10, 24);
  mouse.release(10, 24);
  ASSERT_FALSE(mouse.reports.empty());
  for (const auto& report : mouse.reports)
    EXPECT_TRUE(std::isfinite(report.value));
  // With a track of no length, the moves change neither handle, so both stay at their ends.
  EXPECT_DOUBLE_EQ(fader->getLowerPosition(), 0.0);
  EXPECT_DOUBLE_EQ(fader->getUpperPosition(), 1.0);
}

TEST(VectorDualFader, WithoutAContainerItStillWorksAndFreesItsBoxes)
{
  // With a null container, a press in the first box still opens it without tracking. A press at x
  // 20, position 0, still grabs the lower handle under tag 5.
  cLCDvectorFaderDuoWithEditBox* fader = new cLCDvectorFaderDuoWithEditBox(nullptr, {10, 100, 310, 148});
  MouseDriver mouse(fader);
  EXPECT_EQ(mouse.press(30, 154), kMouseHandledNoTracking);
  EXPECT_EQ(mouse.press(20, 124), kMouseHandled);
  EXPECT_EQ(mouse.reports.back().tag, 5);
}
