// The level meter through a recording context: scale marks, the solid and translucent bars,
// hold and over marks, readings that are not numbers or far out of range, and the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "editor/StereoMeter.h"
#include "tests/gui/support/FakePeer.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::DrawRecord;
using zemtest::RecordingDrawContext;

namespace
{
// The meter's place on the analyser panel: 0 dB at y 64, minus infinity at y 304.8.
constexpr double L = 310.0, T = 44.0, R = 382.0, B = 324.8;
// kScale is the span from the 0 dB line at T + 20 = 64 down to the bottom at B - 20 = 304.8, so
// 304.8 - 64 = 240.8.
constexpr double kScale = 240.8;
const ZEMRect kPanelRect{L, T, R, B};
// The two bar columns: vertical lines of width 5 at these x are bar segments and hold marks, and
// width 11 at kRightBar is the over mark.
const double kLeftBar = 340.0, kRightBar = 352.0;

const ColourRecord kScaleLine = ColourRecord::make(70, 112, 157, 128);
const ColourRecord kScaleLabel = ColourRecord::make(90, 144, 202, 255);
const ColourRecord kBar = ColourRecord::make(220, 125, 0, 255);
const ColourRecord kTranslucent = ColourRecord::make(220, 125, 0, 127);
const ColourRecord kOver = ColourRecord::make(250, 50, 50, 255);

// Maps a reading to the y the meter draws it at: reading 0 gives 304.8, reading 1 gives 64, and
// reading 0.5 gives 324.8 - 20 - 120.4 = 184.4.
double y(double reading) { return B - 20 - kScale * reading; }

struct Meter : ::testing::Test
{
  StereoMeter* meter = new StereoMeter(kPanelRect);
  // The peer is built around the meter so that TakesNoMouseInput can count invalidations and
  // notified values.
  std::unique_ptr<zemtest::FakePeer> peer = std::make_unique<zemtest::FakePeer>(meter);
  RecordingDrawContext context;

  // The vertical lines drawn at x with the given width (bars and marks), in order.
  std::vector<DrawRecord> verticalsAt(double x, double width)
  {
    // Results keep the drawing order, so for a bar index 0 is the solid line, 1 the translucent
    // one, and 2 the hold mark when there is one.
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : context.lines())
      if (r.from.x == x && r.to.x == x && r.lineWidth == width)
        out.push_back(r);
    return out;
  }
  void draw()
  {
    // Cleared before each draw so that tests drawing in a loop see only that draw's records and
    // not lines from earlier passes.
    context.clear();
    meter->draw(&context);
  }
};

// Positions come from doubles such as 64 + 0.749 * 240.8, so exact equality could fail on
// rounding.
bool near(double a, double b) { return std::fabs(a - b) < 1e-9; }
}  // namespace

TEST_F(Meter, ScaleMarksStandAtTheirFractionsWithLabelsOnBothSides)
{
  draw();
  struct Mark { const char* label; double fraction; double width; };
  // Listed in the order the meter draws the marks, not in dB order. The two null labels are the
  // unlabelled half-width marks. "-12" at 0.499 gives y 184.1592, just above where reading 0.5
  // lands (184.4).
  const Mark marks[] = {
    {"-12", 0.499, 1}, {"-24", 0.749, 1}, {"-6", 0.2921, 1}, {"0dB", 0, 1},    {"-oo", 1.0, 3},  {nullptr, 0.056, 0.5},
    {nullptr, 0.109, 0.5}, {"-3", 0.16, 1}, {"-9", 0.4043, 1}, {"-18", 0.6452, 1}, {"-36", 0.874, 1},
  };
  std::vector<DrawRecord> horizontals;
  // Only lines with equal y and different x count, which leaves out the vertical bar lines.
  for (const DrawRecord& r : context.lines())
    if (r.from.y == r.to.y && r.from.x != r.to.x)
      horizontals.push_back(r);
  ASSERT_EQ(horizontals.size(), 11u);
  const auto strings = context.strings();
  size_t label = 0;
  for (size_t i = 0; i < 11; ++i)
  {
    // For example "-oo" at fraction 1.0 gives 64 + 240.8 = 304.8.
    const double at = T + 20 + marks[i].fraction * kScale;
    EXPECT_TRUE(near(horizontals[i].from.y, at)) << i;
    EXPECT_EQ(horizontals[i].from.x, L + 24) << i;
    EXPECT_EQ(horizontals[i].to.x, R - 24) << i;
    EXPECT_EQ(horizontals[i].lineWidth, marks[i].width) << i;
    EXPECT_TRUE(horizontals[i].frameColour.sameRGBA(kScaleLine)) << i;
    if (!marks[i].label)
      continue;
    // Every label box is 16 high, but the "-oo" box sits one unit higher: 9 above the line and 7
    // below, against 8 and 8 for the others.
    const double above = marks[i].fraction == 1.0 ? 9 : 8, below = marks[i].fraction == 1.0 ? 7 : 8;
    ASSERT_LT(label + 1, strings.size());
    // Each label is drawn twice, first in the right-hand box and then in the left-hand one.
    for (const ZEMRect& box : {ZEMRect{R - 24, at - above, R, at + below}, ZEMRect{L, at - above, L + 24, at + below}})
    {
      const DrawRecord& s = strings[label++];
      EXPECT_EQ(s.text, marks[i].label);
      EXPECT_EQ(s.style, 1);
      EXPECT_TRUE(s.fontColour.sameRGBA(kScaleLabel));
      EXPECT_TRUE(near(s.rect.left, box.left) && near(s.rect.top, box.top) && near(s.rect.right, box.right) &&
                  near(s.rect.bottom, box.bottom))
          << s.text;
    }
  }
  // Nine labelled marks times two sides give 18 strings, and the meter may draw no other text.
  EXPECT_EQ(label, strings.size());
}

TEST_F(Meter, BarsPutTheHigherReadingsStyleBetweenTheTwo)
{
  struct Case
  {
    const char* what;
    double level, rms;
    // Solid line, then translucent line, as (from y, to y).
    double solidFrom, solidTo, translucentFrom, translucentTo;
  };
  // In the first case solid runs from y(0.7) = 136.24 to y(0.4) = 208.48, and translucent from the
  // bottom at 304.8 to 208.48. In the second, solid goes from the bottom up to the level and
  // translucent from the level to the RMS.
  const Case cases[] = {
    {"level above RMS", 0.7, 0.4, y(0.7), y(0.4), B - 20, y(0.4)},
    {"level below RMS", 0.3, 0.5, B - 20, y(0.3), y(0.3), y(0.5)},
    {"full scale", 1.0, 1.0, B - 20, T + 20, T + 20, T + 20},
    {"silence", 0.0, 0.0, B - 20, B - 20, B - 20, B - 20},
  };
  for (const Case& c : cases)
  {
    // Only the right channel is set here, so the left bar has to stay at its zero readings.
    meter->setReading(StereoMeter::kLevelR, c.level);
    meter->setReading(StereoMeter::kRmsR, c.rms);
    draw();
    const auto bar = verticalsAt(kRightBar, 5.0);
    ASSERT_EQ(bar.size(), 2u) << c.what;
    EXPECT_TRUE(bar[0].frameColour.sameRGBA(kBar)) << c.what;
    EXPECT_TRUE(near(bar[0].from.y, c.solidFrom) && near(bar[0].to.y, c.solidTo)) << c.what;
    EXPECT_TRUE(bar[1].frameColour.sameRGBA(kTranslucent)) << c.what;
    EXPECT_TRUE(near(bar[1].from.y, c.translucentFrom) && near(bar[1].to.y, c.translucentTo)) << c.what;
    // The left channel keeps its own (zero) readings.
    const auto left = verticalsAt(kLeftBar, 5.0);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(near(left[0].to.y, B - 20));
  }
  // -12 dB (parameter 0.25, reading 0.5) ends a hair below the "-12" line; with no RMS the
  // solid part runs from the level down to the bottom.
  meter->setReading(StereoMeter::kLevelL, StereoMeter::readingFromLevel(0.25));
  draw();
  const auto left = verticalsAt(kLeftBar, 5.0);
  EXPECT_TRUE(near(left[0].from.y, T + 20 + 0.5 * kScale));
  EXPECT_TRUE(near(left[0].to.y, B - 20));
}

TEST_F(Meter, HoldAndOverMarksAppearOnlyAboveTheirThresholds)
{
  struct Case { double peak, over; bool peakMark, overMark; };
  // The cases bracket both thresholds: peak 0.01 and over 0.5 show nothing, while 0.011 and 0.51
  // show marks.
  const Case cases[] = {{0.01, 0.5, false, false}, {0.011, 0.51, true, true}, {0.8, 1.0, true, true}, {0.0, 0.0, false, false}};
  for (const Case& c : cases)
  {
    meter->setReading(StereoMeter::kPeakL, c.peak);
    meter->setReading(StereoMeter::kOverR, c.over);
    draw();
    const auto peaks = verticalsAt(kLeftBar, 5.0);  // two bar lines, then the hold mark
    ASSERT_EQ(peaks.size(), c.peakMark ? 3u : 2u) << c.peak;
    if (c.peakMark)
    {
      // The hold mark is one unit tall and ends at the peak's y. For example, peak 0.8 gives
      // 111.16 to 112.16.
      EXPECT_TRUE(near(peaks[2].from.y, y(c.peak) - 1) && near(peaks[2].to.y, y(c.peak)));
      EXPECT_TRUE(peaks[2].frameColour.sameRGBA(kBar));
    }
    const auto overs = verticalsAt(kRightBar, 11.0);
    ASSERT_EQ(overs.size(), c.overMark ? 1u : 0u) << c.over;
    if (c.overMark)
    {
      // One unit tall, directly above the 0 dB line at 64.
      EXPECT_TRUE(near(overs[0].from.y, T + 19) && near(overs[0].to.y, T + 20));
      EXPECT_TRUE(overs[0].frameColour.sameRGBA(kOver));
    }
    EXPECT_TRUE(verticalsAt(kLeftBar, 11.0).empty());
  }
}

TEST_F(Meter, ReadingsThatAreNoNumbersOrFarOutOfRangeStayInsideTheMeter)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case { double reading; double stored; };
  // NaN, both infinities and negative readings are stored as 0, while an in-range reading is
  // stored unchanged.
  for (const Case& c : {Case{nan, 0.0}, Case{inf, 0.0}, Case{-inf, 0.0}, Case{-0.5, 0.0}, Case{0.25, 0.25}})
  {
    meter->setReading(StereoMeter::kLevelL, c.reading);
    EXPECT_EQ(meter->getReading(StereoMeter::kLevelL), c.stored) << c.reading;
  }
  // Above full scale the bar rises over the "0dB" line but not out of the control.
  meter->setReading(StereoMeter::kLevelL, 1.05);
  meter->setReading(StereoMeter::kPeakL, 1e300);
  draw();
  const auto left = verticalsAt(kLeftBar, 5.0);
  ASSERT_EQ(left.size(), 3u);
  EXPECT_TRUE(near(left[0].from.y, y(1.05)));
  EXPECT_LT(left[0].from.y, T + 20);
  EXPECT_TRUE(near(left[2].to.y, T));
  // The lower bound is T - 1 because the clamped hold mark starts one unit above T, at 43.
  for (const DrawRecord& r : context.lines())
    EXPECT_TRUE(std::isfinite(r.from.y) && std::isfinite(r.to.y) && std::fmin(r.from.y, r.to.y) >= T - 1 &&
                std::fmax(r.from.y, r.to.y) <= B);

  struct Level { double level, reading; };
  // 0.25 maps to 0.5 and 4 maps to 2, while negative, NaN and infinite levels map to 0.
  for (const Level& c : {Level{0.25, 0.5}, Level{1.0, 1.0}, Level{4.0, 2.0}, Level{0.0, 0.0}, Level{-1.0, 0.0},
                         Level{nan, 0.0}, Level{inf, 0.0}})
    EXPECT_EQ(StereoMeter::readingFromLevel(c.level), c.reading) << c.level;

  // Indices outside 0..kReadingCount - 1 are ignored on set and read back as 0.
  meter->setReading(-1, 0.5);
  meter->setReading(StereoMeter::kReadingCount, 0.5);
  EXPECT_EQ(meter->getReading(-1), 0.0);
  EXPECT_EQ(meter->getReading(StereoMeter::kReadingCount), 0.0);
}

TEST_F(Meter, TakesNoMouseInput)
{
  // A point inside the meter, pressed with the left button.
  ZEMPoint p{L + 30, T + 100};
  int buttons = kButtonLeft;
  EXPECT_EQ(meter->onMouseDown(p, buttons), kMouseNotHandled);
  EXPECT_EQ(meter->onMouseEntered(p, buttons), kMouseNotHandled);
  EXPECT_EQ(meter->onMouseExited(p, buttons), kMouseNotHandled);
  // Unlike mouse down, mouse up claims the event, though without tracking.
  EXPECT_EQ(meter->onMouseUp(p, buttons), kMouseHandledNoTracking);
  const int before = peer->invalidations;
  // A move is handled and invalidates the view exactly once.
  EXPECT_EQ(meter->onMouseMoved(p, buttons), kMouseHandled);
  EXPECT_EQ(peer->invalidations, before + 1);
  EXPECT_TRUE(meter->onWheel(p, 1.0f, buttons));
  // The wheel reports it consumed the event, yet no value reaches the peer.
  EXPECT_TRUE(peer->notifiedValues.empty());
  EXPECT_EQ(meter->getTag(), 23);
  // The test passes only if drawing with no context returns without a fault.
  meter->draw(nullptr);
}
