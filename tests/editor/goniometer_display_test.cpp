// The goniometer display through a recording context and peer: fade per interval, graticule,
// labels and read-outs, the hot areas' reports, the wheel, and the engine's slot looked up at
// every draw.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/ScopeBufferRegistry.h"
#include "core/ZEMvornaScope.h"
#include "editor/StereoControllerDisplay.h"
#include "gui/interfaces/ZEMBitmap.h"
#include "tests/gui/support/FakePeer.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::DrawRecord;
using zemtest::FakePeer;
using zemtest::RecordingDrawContext;

namespace
{
// The display's place on the analyser panel.
constexpr double L = 22.0, T = 44.0, R = 302.8, B = 324.8;
// The display's rectangle on the panel is 280.8 points square (R - L and B - T), so the expected
// boxes below are built from these four edges rather than fixed numbers.
const ZEMRect kPanelRect{L, T, R, B};

// Graticule lines use this colour at half alpha (128 of 255); read-outs are drawn in kValue and
// switch to kValueHovered while the mouse is over them.
const ColourRecord kGraticule = ColourRecord::make(70, 112, 157, 128);
const ColourRecord kLabel = ColourRecord::make(90, 144, 202, 255);
const ColourRecord kValue = ColourRecord::make(220, 125, 0, 255);
const ColourRecord kValueHovered = ColourRecord::make(255, 130, 0, 255);

// The display reads its time through setTickSource; nothing in this file moves the clock, so every
// draw here sees the same tick.
uint32_t testClock = 1000;
uint32_t readTestClock() { return testClock; }

// Coordinates such as L + 0.2 * W come out of floating arithmetic, so rectangles are compared edge
// by edge within 1e-9 instead of with ==.
bool sameRect(const ZEMRect& a, const ZEMRect& b)
{
  return std::fabs(a.left - b.left) < 1e-9 && std::fabs(a.top - b.top) < 1e-9 &&
         std::fabs(a.right - b.right) < 1e-9 && std::fabs(a.bottom - b.bottom) < 1e-9;
}

// The display must be created before the peer that takes it over: members initialise in
// declaration order, and the peer's deletion also ends the display, so no test deletes it.
struct Display : ::testing::Test
{
  // The peer owns the display, as in the editor.
  StereoControllerDisplay* display = new StereoControllerDisplay(kPanelRect);
  std::unique_ptr<FakePeer> peer = std::make_unique<FakePeer>(display);
  RecordingDrawContext context;

  void SetUp() override
  {
    // The click test shows the order: the first tag is reported by the power area, the second by
    // the nonlinearity read-out and the third by the zoom read-out.
    display->setReportTags(0, 1, 2);
    display->setTickSource(&readTestClock);
  }
  MouseResult down(double x, double y, int buttons)
  {
    ZEMPoint p{x, y};
    return display->onMouseDown(p, buttons);
  }
  // Moves are always sent with the left button held, so a move made after a press on a read-out
  // drags it, and a plain move only changes which read-out is hovered.
  MouseResult move(double x, double y)
  {
    ZEMPoint p{x, y};
    int buttons = kButtonLeft;
    return display->onMouseMoved(p, buttons);
  }
  // The point lies over the zoom read-out, but the wheel acts on whichever read-out the last move
  // left hovered, not on this position.
  bool wheel(float distance, int buttons)
  {
    ZEMPoint p{R - 30.0, T + 10.0};
    return display->onWheel(p, distance, buttons);
  }
  // Kept as a member so the pointer returned by stringNamed stays valid until the next call, which
  // overwrites it.
  std::vector<DrawRecord> found;
  // The first text drawn with these characters; null when none was.
  const DrawRecord* stringNamed(const std::string& text)
  {
    found = context.strings();
    for (const DrawRecord& r : found)
      if (r.text == text)
        return &r;
    return nullptr;
  }
};
}  // namespace

// The expected values fit 0.75 raised to 20 / dt: 10 ms gives 0.75² = 0.5625, 30 ms gives
// 0.75^(2/3) ≈ 0.82548, 40 ms gives √0.75 ≈ 0.86603; an interval of 0 gives 0, which clears the
// trace.
TEST(GoniometerFade, FollowsTheIntervalSinceTheLastDraw)
{
  struct Case { uint32_t dt; double fade; };
  const Case cases[] = {{0, 0.0}, {20, 0.75}, {10, 0.5625}, {30, 0.82548}, {40, 0.86603}, {1000, 0.99426}};
  for (const Case& c : cases)
    EXPECT_NEAR(StereoControllerDisplay::fadeForInterval(c.dt), c.fade, 1e-5) << c.dt << " ms";
}

// Tag 23 is the display's own; zoom and nonlinearity both start at mid-range, and no points are
// available until a scope slot is set.
TEST_F(Display, StartsAsTheDataModelSays)
{
  EXPECT_EQ(display->getTag(), 23);
  EXPECT_EQ(display->getKind(), kControlKindCustom);
  EXPECT_DOUBLE_EQ(display->getZoom(), 0.5);
  EXPECT_DOUBLE_EQ(display->getNonlinearity(), 0.5);
  EXPECT_TRUE(display->isActive());
  EXPECT_EQ(display->getPointCount(), 0);
  ASSERT_NE(display->getHistory(), nullptr);
  // 280 x 280 points: the rectangle's whole points.
  EXPECT_DOUBLE_EQ(display->getHistory()->getWidth(), 280.0);
  EXPECT_DOUBLE_EQ(display->getHistory()->getHeight(), 280.0);
}

// A null context must be tolerated, and an inactive display records nothing at all, not even the
// graticule.
TEST_F(Display, DrawsNothingWithoutContextOrWhilePaused)
{
  display->draw(nullptr);
  display->setActive(false);
  display->draw(&context);
  EXPECT_TRUE(context.records.empty());
  display->setActive(true);
  display->draw(&context);
  EXPECT_FALSE(context.records.empty());
}

// Each diagonal is drawn as two pieces from 20 points inside a corner to 0.2 of the side, and each
// axis as two halves from 24 points in to 0.4, leaving the middle fifth (56.16 points) open; lines
// are checked in draw order.
TEST_F(Display, GraticuleIsEightLinesWithAnOpenCentre)
{
  display->draw(&context);
  const double W = R - L, H = B - T, cx = (L + R) / 2, cy = (T + B) / 2;
  const ZEMRect expected[] = {
    {L + 20, T + 20, L + 0.2 * W, T + 0.2 * H}, {R - 0.2 * W, B - 0.2 * H, R - 20, B - 20},
    {R - 0.2 * W, T + 0.2 * H, R - 20, T + 20}, {L + 20, B - 20, L + 0.2 * W, B - 0.2 * H},
    {L + 24, cy, L + 0.4 * W, cy},              {R - 0.4 * W, cy, R - 24, cy},
    {cx, T + 24, cx, T + 0.4 * H},              {cx, B - 0.4 * H, cx, B - 24},
  };
  const auto lines = context.lines();
  ASSERT_EQ(lines.size(), 8u);
  for (size_t i = 0; i < lines.size(); ++i)
  {
    EXPECT_TRUE(sameRect({lines[i].from.x, lines[i].from.y, lines[i].to.x, lines[i].to.y}, expected[i])) << i;
    EXPECT_TRUE(lines[i].frameColour.sameRGBA(kGraticule)) << i;
    EXPECT_EQ(lines[i].lineWidth, 1.0) << i;
  }
}

// Boxes on the right edge are 22 points wide, the others 20; every text is clipped to the whole
// display, and the context's clip is back to that rectangle after the draw.
TEST_F(Display, AxisLabelsAndCaptionsStandCentredInTheirBoxes)
{
  display->draw(&context);
  const double cx = (L + R) / 2, cy = (T + B) / 2;
  struct Case { const char* text; ZEMRect box; };
  const Case cases[] = {
    {"+L", {L, T, L + 20, T + 20}},           {"+R", {R - 22, T, R, T + 20}},
    {"-R", {L, B - 20, L + 20, B}},           {"-L", {R - 22, B - 20, R, B}},
    {"+M", {cx - 10, T, cx + 10, T + 20}},    {"-M", {cx - 10, B - 20, cx + 10, B}},
    {"+S", {L, cy - 10, L + 20, cy + 10}},    {"-S", {R - 22, cy - 10, R, cy + 10}},
    {"zoom", {R - 84, T + 5, R - 54, T + 15}}, {"nonlin", {L + 54, T + 5, L + 84, T + 15}},
  };
  for (const Case& c : cases)
  {
    const DrawRecord* r = stringNamed(c.text);
    ASSERT_NE(r, nullptr) << c.text;
    EXPECT_TRUE(sameRect(r->rect, c.box)) << c.text;
    EXPECT_EQ(r->style, 1) << c.text;
    EXPECT_TRUE(r->fontColour.sameRGBA(kLabel)) << c.text;
    EXPECT_TRUE(sameRect(r->clip, kPanelRect)) << c.text;
  }
  EXPECT_TRUE(sameRect(context.clip, kPanelRect));
}

// The zoom read-out fits a gain of 4^(2z - 1): 0.25 gives 0.50 and 0.1 gives 4^-0.8 ≈ 0.33.
// Nonlinearity shows as a rounded percentage, so 0.996 reads 100% and 0.004 reads 0%.
TEST_F(Display, ReadoutsShowZoomGainAndNonlinearityPercent)
{
  struct Case { double zoom, nonlinearity; const char* zoomText; const char* nonlinearityText; };
  const Case cases[] = {
    {0.5, 0.5, "1.00", "50%"}, {1.0, 0.0, "4.00", "0%"}, {0.0, 1.0, "0.25", "100%"}, {0.25, 0.333, "0.50", "33%"},
    {0.75, 0.996, "2.00", "100%"}, {0.1, 0.004, "0.33", "0%"},
  };
  for (const Case& c : cases)
  {
    display->setZoom(c.zoom);
    display->setNonlinearity(c.nonlinearity);
    context.clear();
    display->draw(&context);
    const DrawRecord* zoomText = stringNamed(c.zoomText);
    ASSERT_NE(zoomText, nullptr) << c.zoomText;
    EXPECT_DOUBLE_EQ((zoomText->rect.left + zoomText->rect.right) / 2, R - 36.5);
    EXPECT_DOUBLE_EQ(zoomText->rect.top, T);
    EXPECT_DOUBLE_EQ(zoomText->rect.bottom, T + 20);
    EXPECT_TRUE(zoomText->fontColour.sameRGBA(kValue));
    const DrawRecord* nonlinearityText = stringNamed(c.nonlinearityText);
    ASSERT_NE(nonlinearityText, nullptr) << c.nonlinearityText;
    EXPECT_DOUBLE_EQ((nonlinearityText->rect.left + nonlinearityText->rect.right) / 2, L + 36.5);
    EXPECT_TRUE(nonlinearityText->fontColour.sameRGBA(kValue));
  }
}

// NaN and infinity leave the previous value in place (0.0 and 0.5); the two clamped changes must
// each ask the peer for a redraw.
TEST_F(Display, OutOfRangeParameterValuesAreClampedAndNonFiniteOnesIgnored)
{
  display->setZoom(3.0);
  EXPECT_DOUBLE_EQ(display->getZoom(), 1.0);
  display->setZoom(-2.0);
  EXPECT_DOUBLE_EQ(display->getZoom(), 0.0);
  display->setZoom(std::numeric_limits<double>::quiet_NaN());
  display->setNonlinearity(std::numeric_limits<double>::infinity());
  EXPECT_DOUBLE_EQ(display->getZoom(), 0.0);
  EXPECT_DOUBLE_EQ(display->getNonlinearity(), 0.5);
  EXPECT_GE(peer->invalidations, 2);
}

// Hovering adds a ninth line drawn last: a bar 16 points thick centred at T + 11, so it covers T +
// 3 to T + 19 behind the hovered read-out only.
TEST_F(Display, HoveredReadoutGetsItsBarAndBrighterColour)
{
  move(R - 30, T + 10);  // over the zoom read-out
  EXPECT_TRUE(display->isZoomHovered());
  EXPECT_FALSE(display->isNonlinearityHovered());
  display->draw(&context);
  const auto lines = context.lines();
  ASSERT_EQ(lines.size(), 9u);
  const DrawRecord& bar = lines.back();
  EXPECT_TRUE(sameRect({bar.from.x, bar.from.y, bar.to.x, bar.to.y}, {R - 54, T + 11, R - 20, T + 11}));
  EXPECT_EQ(bar.lineWidth, 16.0);
  EXPECT_TRUE(bar.frameColour.sameRGBA(kGraticule));
  EXPECT_TRUE(stringNamed("1.00")->fontColour.sameRGBA(kValueHovered));
  EXPECT_TRUE(stringNamed("50%")->fontColour.sameRGBA(kValue));

  move(L + 30, T + 10);  // over the nonlinearity read-out
  context.clear();
  display->draw(&context);
  const DrawRecord other = context.lines().back();
  EXPECT_TRUE(sameRect({other.from.x, other.from.y, other.to.x, other.to.y}, {L + 20, T + 11, L + 54, T + 11}));
  EXPECT_TRUE(stringNamed("50%")->fontColour.sameRGBA(kValueHovered));
  EXPECT_TRUE(stringNamed("1.00")->fontColour.sameRGBA(kValue));
}

// With the left button, ctrl, alt or a double click on a read-out reports its reset value (zoom
// 0.5, nonlinearity 0.0); the power area reports 0 with or without ctrl. A right click is not
// handled, and T + 20 already lies below the zoom area.
TEST_F(Display, ClicksOnTheHotAreasReportUnderTheirTags)
{
  struct Case
  {
    const char* what;
    double x, y;
    int buttons;
    MouseResult result;
    int reportedTag;  // -1: nothing reported
    double reported;
  };
  const Case cases[] = {
    {"ctrl-click on zoom", R - 30, T + 10, kButtonLeft | kButtonCtrl, kMouseHandledNoTracking, 2, 0.5},
    {"alt-click on zoom", R - 1, T + 5, kButtonLeft | kButtonAlt, kMouseHandledNoTracking, 2, 0.5},
    {"double click on zoom", R - 57, T + 19, kButtonLeft | kButtonDoubleClick, kMouseHandledNoTracking, 2, 0.5},
    {"ctrl-click on nonlinearity", L + 30, T + 10, kButtonLeft | kButtonCtrl, kMouseHandledNoTracking, 1, 0.0},
    {"double click on nonlinearity", L + 1, T + 5, kButtonLeft | kButtonDoubleClick, kMouseHandledNoTracking, 1, 0.0},
    {"power area", L + 65, T + 15, kButtonLeft, kMouseHandledNoTracking, 0, 0.0},
    {"power area with ctrl", L + 70, T + 25, kButtonLeft | kButtonCtrl, kMouseHandledNoTracking, 0, 0.0},
    {"zoom area without left button", R - 30, T + 10, kButtonRight, kMouseNotHandled, -1, 0.0},
    {"below the zoom area", R - 30, T + 20, kButtonLeft | kButtonCtrl, kMouseHandled, -1, 0.0},
    {"middle of the display", (L + R) / 2, (T + B) / 2, kButtonLeft, kMouseHandled, -1, 0.0},
  };
  for (const Case& c : cases)
  {
    peer->tags.clear();
    peer->notifiedValues.clear();
    EXPECT_EQ(down(c.x, c.y, c.buttons), c.result) << c.what;
    if (c.reportedTag < 0)
    {
      EXPECT_TRUE(peer->notifiedValues.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(peer->notifiedValues.size(), 1u) << c.what;
    EXPECT_DOUBLE_EQ(peer->notifiedValues[0], c.reported) << c.what;
    // The report goes out under the parameter's tag; the display then takes its own back.
    ASSERT_EQ(peer->tags.size(), 2u) << c.what;
    EXPECT_EQ(peer->tags[0], c.reportedTag) << c.what;
    EXPECT_EQ(peer->tags[1], 23) << c.what;
    EXPECT_EQ(display->getTag(), 23) << c.what;
  }
}

// Dragging moves the value by 1/200 per point, upwards raising it: 40 points up from 0.5 reports
// 0.7 and 20 points down reports 0.4. The display's own value changes only when the panel echoes
// it through setZoom.
TEST_F(Display, DraggingAReadoutReportsFromTheEchoedValue)
{
  display->setZoom(0.5);
  ASSERT_EQ(down(R - 30, T + 10, kButtonLeft), kMouseHandled);
  EXPECT_TRUE(display->isZoomDragging());
  move(R - 30, T + 10 - 40);  // 40 points up
  ASSERT_EQ(peer->notifiedValues.size(), 1u);
  EXPECT_NEAR(peer->notifiedValues.back(), 0.7, 1e-12);
  EXPECT_EQ(peer->tags.front(), 2);
  // The own zoom waits for the panel's echo.
  EXPECT_DOUBLE_EQ(display->getZoom(), 0.5);
  display->setZoom(0.7);
  move(R - 30, T + 10 - 240);  // far beyond the top: clamped
  EXPECT_DOUBLE_EQ(peer->notifiedValues.back(), 1.0);
  int buttons = 0;
  ZEMPoint p{0, 0};
  EXPECT_EQ(display->onMouseUp(p, buttons), kMouseHandledNoTracking);
  EXPECT_FALSE(display->isZoomDragging());

  peer->tags.clear();
  ASSERT_EQ(down(L + 30, T + 10, kButtonLeft), kMouseHandled);
  EXPECT_TRUE(display->isNonlinearityDragging());
  move(L + 30, T + 10 + 20);  // 20 points down
  EXPECT_NEAR(peer->notifiedValues.back(), 0.4, 1e-12);
  EXPECT_EQ(peer->tags.front(), 1);
  display->onMouseUp(p, buttons);
  EXPECT_FALSE(display->isNonlinearityDragging());
}

// One notch steps by 1/16, or by 1/64 with shift; -3 still moves only one step and 0.005 moves
// none. Each report is followed by the tag being set back to 23, so the zoom tag is the
// second-to-last entry.
TEST_F(Display, WheelOverAReadoutStepsItAndStaysInRange)
{
  struct Case { float distance; int buttons; double expected; };
  const Case cases[] = {
    {1.0f, 0, 0.5 + 1.0 / 16}, {-1.0f, kButtonShift, 0.5 - 1.0 / 64}, {0.005f, 0, 0.5}, {-3.0f, 0, 0.5 - 1.0 / 16},
  };
  move(R - 30, T + 10);
  for (const Case& c : cases)
  {
    display->setZoom(0.5);
    EXPECT_TRUE(wheel(c.distance, c.buttons));
    EXPECT_DOUBLE_EQ(display->getZoom(), c.expected) << c.distance;
    EXPECT_DOUBLE_EQ(peer->notifiedValues.back(), c.expected) << c.distance;
    EXPECT_EQ(peer->tags[peer->tags.size() - 2], 2);
  }
  display->setZoom(1.0);
  wheel(1.0f, 0);
  EXPECT_DOUBLE_EQ(display->getZoom(), 1.0);
  // Nothing hovered: the wheel changes nothing.
  move((L + R) / 2, (T + B) / 2);
  const size_t reports = peer->notifiedValues.size();
  EXPECT_TRUE(wheel(1.0f, 0));
  EXPECT_EQ(peer->notifiedValues.size(), reports);
  EXPECT_DOUBLE_EQ(display->getNonlinearity(), 0.5);
}

// Point counts come from the registry at each query, so freeing the engine's slot drops the count
// to 0 with no call on the display; slot numbers the registry cannot hold, 64 among them, are
// stored as -1.
TEST_F(Display, TheSlotIsLookedUpAtEveryDrawSoAReleasedEngineLeavesNoPoints)
{
  auto engine = std::make_unique<ZEMvornaScope>();
  ASSERT_GE(engine->slot, 0);
  display->setScopeSlot(engine->slot);
  EXPECT_EQ(display->getPointCount(), 1024);
  const int slot = engine->slot;
  engine.reset();
  EXPECT_FALSE(ScopeBufferRegistry::isSlotInUse(slot));
  EXPECT_EQ(display->getPointCount(), 0);
  display->draw(&context);  // nothing to read, nothing read

  for (int bad : {-1, 64, 1000, -7})
  {
    display->setScopeSlot(bad);
    EXPECT_EQ(display->getScopeSlot(), -1) << bad;
    EXPECT_EQ(display->getPointCount(), 0) << bad;
  }
}

// The first draw discards the history bitmap that existed after construction, yet still draws the
// eight graticule lines and the labels, and a second draw does the same.
TEST_F(Display, WithoutAnOffscreenTheTraceIsGivenUpButTheRestIsDrawn)
{
  // The recording peer makes no offscreen context.
  display->draw(&context);
  EXPECT_EQ(display->getHistory(), nullptr);
  EXPECT_EQ(context.lines().size(), 8u);
  EXPECT_NE(stringNamed("+M"), nullptr);
  context.clear();
  display->draw(&context);
  EXPECT_EQ(context.lines().size(), 8u);
}

// Leaving and re-entering each invalidate once; leaving does not clear the hovered read-out.
TEST_F(Display, MouseEnteringAndLeavingRedrawsAndKeepsTheHoveredMarks)
{
  move(R - 30, T + 10);
  const int before = peer->invalidations;
  ZEMPoint outside{0, 0};
  int buttons = 0;
  EXPECT_EQ(display->onMouseExited(outside, buttons), kMouseHandled);
  EXPECT_EQ(display->onMouseEntered(outside, buttons), kMouseHandled);
  EXPECT_EQ(peer->invalidations, before + 2);
  EXPECT_TRUE(display->isZoomHovered());
}
