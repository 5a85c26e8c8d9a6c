// The goniometer and the level meter drawn by the kit through their real peers, fed by the real
// processor (its engine writing the registry slot the display reads), rendered offscreen and
// probed at the panel's coordinates; the test clock steps 30 ms a frame, as the editor's timer
// does, so the fading trace can be measured. Every picture is also written as PNG into the
// test's folder for people to look at.
#include <gtest/gtest.h>

#include <algorithm>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/ParameterIds.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "gui/interfaces/ZEMBitmap.h"
#include "gui/interfaces/ZEMBitmapPixelAcces.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "tests/core/ProcessorDriver.h"
#include "tests/core/StereoSignal.h"
#include "tests/gui/support/FakeEngine.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/support/RenderFolder.h"
#include "vstgui/lib/platform/cairo/cairobitmap.h"

using Corvelind::CZEMViewContainer;
using Corvelind::CZEMViewContainerWrapper;
using VSTGUI::CColor;

namespace
{
// Where the panel puts the two displays.
const ZEMRect kGoniometerRect{22.0, 44.0, 302.8, 324.8};
const ZEMRect kMeterRect{310.0, 44.0, 382.0, 324.8};
constexpr double kCentreX = 162.4, kCentreY = 184.4;  // centre of the goniometer
constexpr double kHalfInner = 120.4;                  // half the inner square: full scale
constexpr double kFrameWidth = 405.0, kFrameHeight = 350.0;
constexpr double kRate = 44100.0;
constexpr long kFramesPerTick = 1323;  // 30 ms of audio

uint32_t testClock = 5000;
uint32_t readTestClock() { return testClock; }

// Trace pixels: the point colour (210, 200, 190), alone or under the half-transparent graticule
// (70, 112, 157), but neither the graticule alone nor the labels' blue.
bool isTrace(const CColor& c) { return c.red > 120 && c.green > 120 && c.alpha > 30; }
bool isBar(const CColor& c) { return c.red > 180 && c.green > 90 && c.green < 160 && c.blue < 60 && c.alpha > 200; }
bool isTranslucentBar(const CColor& c) { return c.red > 180 && c.blue < 60 && c.alpha > 90 && c.alpha < 170; }
bool isOver(const CColor& c) { return c.red > 220 && c.green < 80 && c.blue < 80 && c.alpha > 200; }
bool isEmpty(const CColor& c) { return c.alpha < 10; }

struct DisplaysRender : ::testing::Test
{
  zemtest::FakeEngine engine;
  CZEMViewContainerWrapper* panel = nullptr;
  StereoControllerDisplay* display = nullptr;
  StereoMeter* meter = nullptr;
  ZEMAlgorithmsTesterEffect processor;
  ProcessorDriver driver{processor};
  VSTGUI::SharedPointer<VSTGUI::COffscreenContext> image;
  VSTGUI::SharedPointer<VSTGUI::CBitmapPixelAccess> pixels;  // straight colours of image

  void SetUp() override
  {
    VSTGUI::CFrame* frame = engine.openFrame(kFrameWidth, kFrameHeight);
    auto* kit = new CZEMViewContainer(VSTGUI::CRect(0, 0, kFrameWidth, kFrameHeight));
    frame->addView(kit);
    panel = new CZEMViewContainerWrapper(&engine, kit, &engine);
    display = new StereoControllerDisplay(kGoniometerRect);
    display->setTickSource(&readTestClock);
    panel->addControl(display);
    meter = new StereoMeter(kMeterRect);
    panel->addControl(meter);

    processor.setSampleRate(kRate);
    processor.setParameter(kParamNonlinearity, 0.0);  // points proportional to the signal
    processor.setParameter(kParamZoom, 0.5);          // zoom gain 1
    processor.resetProcessing();
    // The slot travels as output 20, (s + 2) / 512, as the panel receives it.
    display->setScopeSlot(static_cast<int>(std::lround(driver.output(kParamScopeSlot) * 512.0 - 2.0)));
  }
  void TearDown() override
  {
    pixels = nullptr;
    image = nullptr;
    engine.closeFrame();
    delete panel;
  }

  // One editor tick: 30 ms later, the displays redrawn into a new picture of the frame.
  void tick(double zoom = 1.0)
  {
    testClock += 30;
    engine.getFrame()->setZoom(zoom);
    pixels = nullptr;
    image = engine.getFrame()->render(1.0);
    ASSERT_TRUE(image);
    image->endDraw();
    pixels = VSTGUI::CBitmapPixelAccess::create(image->getBitmap(), false, true);
    ASSERT_TRUE(pixels);
  }
  CColor at(double x, double y, double zoom = 1.0)
  {
    CColor c(0, 0, 0, 0);
    if (pixels->setPosition(static_cast<uint32_t>(x * zoom), static_cast<uint32_t>(y * zoom)))
      pixels->getColor(c);
    return c;
  }
  // Whether a pixel within one of the point passes (a trace of sparse points has gaps).
  bool near(double x, double y, bool (*pass)(const CColor&))
  {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (pass(at(x + dx, y + dy)))
          return true;
    return false;
  }
  // The part of the last picture inside rect (in points at zoom 1) as a PNG file, on a dark
  // ground like the panel's so the light trace shows.
  void savePNG(const std::string& name, const ZEMRect& rect, double zoom = 1.0)
  {
    auto* full = dynamic_cast<VSTGUI::Cairo::Bitmap*>(image->getBitmap()->getPlatformBitmap().get());
    ASSERT_NE(full, nullptr);
    const int w = static_cast<int>(std::ceil((rect.right - rect.left) * zoom));
    const int h = static_cast<int>(std::ceil((rect.bottom - rect.top) * zoom));
    auto crop = VSTGUI::Cairo::Bitmap::create(w, h);
    ASSERT_TRUE(crop);
    cairo_t* cr = cairo_create(crop->getSurface());
    cairo_set_source_rgb(cr, 0.11, 0.12, 0.14);
    cairo_paint(cr);
    cairo_set_source_surface(cr, full->getSurface(), -std::floor(rect.left * zoom), -std::floor(rect.top * zoom));
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_TRUE(crop->writePNGFile(renderPath(name + ".png").c_str())) << name;
  }
  int historyAlpha(uint32_t x, double y)
  {
    ColourRecord c;
    ZEMBitmapPixelAcces* a = display->getHistory()->createReadOnlyPixelAccess(true);
    if (a->setPosition(x, static_cast<uint32_t>(y)))
      a->getColor(c);
    a->forget();
    return c.alpha;
  }
  void feed(long frames, const ProcessorDriver::Generator& signal) { driver.run(frames, signal); }
  void feedMeter()
  {
    for (int i = 0; i < StereoMeter::kReadingCount; ++i)
      meter->setReading(i, StereoMeter::readingFromLevel(driver.output(kParamLevelL + i)));
  }
};

// 43 Hz: about 512 points a cycle, so a line of points has no gaps wider than a pixel or two.
std::pair<double, double> same(long f) { const double s = sineAt(0.4, 43.0, kRate, f); return {s, s}; }
std::pair<double, double> opposite(long f) { const double s = sineAt(0.4, 43.0, kRate, f); return {s, -s}; }
std::pair<double, double> leftOnly(long f) { return {sineAt(0.4, 43.0, kRate, f), 0.0}; }
// Half-wave rectified: only positive samples, so the trace shows which way is "+".
std::pair<double, double> positiveLeft(long f) { return {std::max(0.0, sineAt(0.4, 43.0, kRate, f)), 0.0}; }
std::pair<double, double> positiveMid(long f)
{
  const double s = std::max(0.0, sineAt(0.4, 43.0, kRate, f));
  return {s, s};
}
}  // namespace

TEST_F(DisplaysRender, TracesLieWhereTheSignalsPutThem)
{
  struct Probe { double x, y; bool trace; const char* what; };
  struct Case
  {
    const char* name;
    ProcessorDriver::Generator signal;
    std::vector<Probe> probes;
  };
  // Points sit at centre - (L - R, L + R) x 120.4: amplitude 0.4 reaches 0.8 of full scale.
  const double reach = 0.8 * kHalfInner;
  TestNoise noise;
  const Case cases[] = {
    // Positive samples lie towards the labels "+L" (top left) and "+M" (top). First, while
    // no earlier trace lingers on the other side.
    {"goniometer-positive-L", positiveLeft,
     {{kCentreX - 0.3 * kHalfInner, kCentreY - 0.3 * kHalfInner, true, "towards +L"},
      {kCentreX + 0.3 * kHalfInner, kCentreY + 0.3 * kHalfInner, false, "towards -L"}}},
    {"goniometer-positive-M", positiveMid,
     {{kCentreX, kCentreY - 0.5 * reach, true, "towards +M"},
      {kCentreX, kCentreY + 0.5 * reach, false, "towards -M"}}},
    {"goniometer-L-equals-R", same,
     {{kCentreX, kCentreY - 14, true, "on the vertical line"},
      {kCentreX, kCentreY + 0.7 * reach, true, "low on the line"},
      {kCentreX, kCentreY - 0.95 * reach, true, "near the top end"},
      {kCentreX, kCentreY - 1.1 * reach, false, "beyond the top end"},
      {kCentreX + 30, kCentreY - 14, false, "right of the line"},
      {kCentreX - 40, kCentreY + 20, false, "left of the line"},
      {kCentreX + 10, kCentreY, false, "beside the centre"}}},
    {"goniometer-L-equals-minus-R", opposite,
     {{kCentreX + 14, kCentreY, true, "on the horizontal line"},
      {kCentreX - 0.9 * reach, kCentreY, true, "near the left end"},
      {kCentreX + 1.1 * reach, kCentreY, false, "beyond the right end"},
      {kCentreX, kCentreY + 30, false, "below the line"},
      {kCentreX + 20, kCentreY - 40, false, "above the line"}}},
    {"goniometer-L-only", leftOnly,
     {{kCentreX + 0.2 * kHalfInner, kCentreY + 0.2 * kHalfInner, true, "on the diagonal"},
      {kCentreX - 0.3 * kHalfInner, kCentreY - 0.3 * kHalfInner, true, "other half of the diagonal"},
      {kCentreX - 0.2 * kHalfInner, kCentreY + 0.2 * kHalfInner, false, "on the other diagonal"},
      {kCentreX + 30, kCentreY, false, "right of the centre"}}},
    // Noise of 0.1 in each channel: a dense cloud reaching 0.2 of full scale (24 points).
    {"goniometer-noise", [&noise](long) { return std::make_pair(0.1 * noise.next(), 0.1 * noise.next()); },
     {{kCentreX, kCentreY, true, "centre of the cloud"},
      {kCentreX + 8, kCentreY - 8, true, "inside the cloud"},
      {kCentreX + 40, kCentreY - 40, false, "beyond the cloud"},
      {kGoniometerRect.left + 25, kGoniometerRect.top + 40, false, "top-left corner"},
      {kGoniometerRect.right - 25, kGoniometerRect.bottom - 40, false, "bottom-right corner"}}},
  };
  for (const Case& c : cases)
  {
    // Two ticks of silence leave only a centre point; the signal then fills the whole ring.
    feed(2048, silence);
    tick();
    tick();
    tick();
    tick();
    feed(2048, c.signal);
    tick();
    savePNG(c.name, kGoniometerRect);
    for (const Probe& p : c.probes)
      EXPECT_EQ(near(p.x, p.y, isTrace), p.trace) << c.name << ": " << p.what;
  }
}

TEST_F(DisplaysRender, OldTracesFadeByTheIntervalsFactorEveryTick)
{
  feed(2048, same);
  tick();
  // Probe a pixel of the vertical line at full strength.
  double probeY = 0;
  // In the open middle of the graticule's cross, where only the trace is drawn.
  for (double y = kCentreY - 25; y < kCentreY - 10 && probeY == 0; ++y)
    if (at(kCentreX, y).alpha > 150 && isTrace(at(kCentreX, y)))
      probeY = y;
  ASSERT_GT(probeY, 0) << "no solid pixel on the vertical line";
  savePNG("goniometer-fade-0", kGoniometerRect);

  // From now on the ring holds only the horizontal line; the vertical one lives on in the trace.
  // The trace (twice the point density) holds the line's device pixel at column 240 or 241.
  const double traceY = 2 * (probeY - kGoniometerRect.top - 20);
  std::vector<int> shown{at(kCentreX, probeY).alpha};
  std::vector<int> kept{std::max(historyAlpha(240, traceY), historyAlpha(241, traceY))};
  for (int frame = 1; frame <= 4; ++frame)
  {
    feed(2048, opposite);
    tick();
    shown.push_back(at(kCentreX, probeY).alpha);
    kept.push_back(std::max(historyAlpha(240, traceY), historyAlpha(241, traceY)));
    savePNG("goniometer-fade-" + std::to_string(frame), kGoniometerRect);
    EXPECT_TRUE(near(kCentreX + 14, kCentreY, isTrace)) << "the new horizontal line, frame " << frame;
  }
  // Each frame keeps what it showed, faded by its interval: 30 ms gives 0.825 (the fade is
  // applied in 256ths, and each byte is rounded down).
  const double fade = StereoControllerDisplay::fadeForInterval(30);
  for (size_t i = 1; i < kept.size(); ++i)
    EXPECT_NEAR(kept[i], kept[i - 1] * fade, 1.5) << "trace after frame " << i;
  // What is shown follows: each frame shows the previous frame's trace.
  EXPECT_GT(kept[0], 200);
  for (size_t i = 1; i < shown.size(); ++i)
  {
    EXPECT_LT(shown[i], shown[i - 1]) << "frame " << i;
    if (i >= 2)
    {
      EXPECT_NEAR(shown[i], shown[i - 1] * fade, 4.0) << "frame " << i;
    }
  }

  // Two draws within one tick count clear the trace: only the newest points show.
  testClock -= 30;
  feed(2048, opposite);
  tick();
  EXPECT_GT(at(kCentreX, probeY).alpha, 0);
  testClock -= 30;
  tick();
  EXPECT_TRUE(isEmpty(at(kCentreX, probeY)));
}

TEST_F(DisplaysRender, IsolatedPointsShowAtFullStrengthAtOneHundredPercent)
{
  // A constant mono signal: every point on one spot, 2 x 0.25 above the centre (positive mid
  // plots upwards).
  feed(2048, [](long) { return std::make_pair(0.25, 0.25); });
  testClock += 10000;  // a long pause: the trace of earlier frames is cleared by the dt = 0 rule below
  tick();
  testClock -= 30;
  tick();  // dt = 0: nothing of the previous frame remains, only this frame's single point
  const double y = kCentreY - 0.5 * kHalfInner;
  int strongest = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      strongest = std::max<int>(strongest, at(kCentreX + dx, y + dy).alpha);
  // The point colour's own alpha (191): a point one device pixel wide would show at a quarter.
  EXPECT_GE(strongest, 185);
  savePNG("goniometer-single-point", kGoniometerRect);
}

TEST_F(DisplaysRender, WhenTheEngineGoesTheTraceFadesOutAndNothingIsRead)
{
  // A second processor, whose engine goes while the editor stays open.
  auto* going = new ZEMAlgorithmsTesterEffect();
  going->setParameter(kParamNonlinearity, 0.0);
  going->resetProcessing();
  ProcessorDriver goingDriver{*going};
  const int slot = static_cast<int>(std::lround(goingDriver.output(kParamScopeSlot) * 512.0 - 2.0));
  ASSERT_GE(slot, 0);
  display->setScopeSlot(slot);
  goingDriver.run(2048, same);
  tick();
  ASSERT_TRUE(near(kCentreX, kCentreY - 14, isTrace));
  delete going;
  // The display still holds the slot number, but finds the slot free and reads nothing.
  EXPECT_EQ(display->getScopeSlot(), slot);
  EXPECT_EQ(display->getPointCount(), 0);
  for (int i = 0; i < 40; ++i)
    tick();
  EXPECT_FALSE(near(kCentreX, kCentreY - 14, isTrace));
}

TEST_F(DisplaysRender, MeterCropsForSilenceMinusSixDecibelsAndOver)
{
  const double bottom = kMeterRect.bottom - 20, scale = 240.8;
  const double leftBar = 340, rightBar = 352;
  const auto yOf = [&](double reading) { return bottom - scale * reading; };

  feed(44100, silence);
  feedMeter();
  tick();
  savePNG("meter-silence", kMeterRect);
  // Between the scale lines the bars' columns are empty.
  for (double y : {100.0, 150.0, 200.0, 250.0, 290.0})
  {
    EXPECT_FALSE(isBar(at(leftBar, y))) << y;
    EXPECT_FALSE(isTranslucentBar(at(rightBar, y))) << y;
  }
  EXPECT_FALSE(isOver(at(leftBar, kMeterRect.top + 19.5)));

  // -6 dBFS sine: peak reading sqrt(0.501) = 0.708, on the "-6" line at y 134.3; RMS 3 dB lower.
  feed(44100, [](long f) { return std::make_pair(sineAt(0.501187, 997.0, kRate, f), sineAt(0.501187, 997.0, kRate, f)); });
  feedMeter();
  EXPECT_NEAR(meter->getReading(StereoMeter::kLevelL), 0.708, 0.01);
  tick();
  savePNG("meter-minus-6dBFS", kMeterRect);
  const double peakY = yOf(meter->getReading(StereoMeter::kLevelL));
  const double rmsY = yOf(meter->getReading(StereoMeter::kRmsL));
  EXPECT_NEAR(peakY, kMeterRect.top + 20 + 0.2921 * scale, 2.5);
  for (double x : {leftBar, rightBar})
  {
    EXPECT_TRUE(isBar(at(x, (peakY + rmsY) / 2))) << "solid between peak and RMS at " << x;
    EXPECT_TRUE(isTranslucentBar(at(x, (rmsY + bottom) / 2 + 3.5))) << "translucent below the RMS at " << x;
    EXPECT_FALSE(isBar(at(x, peakY - 6))) << "nothing above the hold mark at " << x;
  }
  EXPECT_FALSE(isOver(at(leftBar, kMeterRect.top + 19.5)));

  // Over full scale: the bars reach the "0dB" line and the over marks light above it.
  feed(4410, [](long f) { return std::make_pair(sineAt(1.2, 997.0, kRate, f), sineAt(1.2, 997.0, kRate, f)); });
  feedMeter();
  tick();
  savePNG("meter-over", kMeterRect);
  for (double x : {leftBar, rightBar})
  {
    EXPECT_TRUE(isOver(at(x, kMeterRect.top + 19.5))) << x;
    EXPECT_TRUE(isOver(at(x + 4, kMeterRect.top + 19.5))) << "eleven points wide, at " << x;
    EXPECT_TRUE(isBar(at(x, kMeterRect.top + 25))) << x;
  }
}

TEST_F(DisplaysRender, WholePanelAreaSavesAtEveryZoom)
{
  feed(2048, [](long f) { const double s = sineAt(0.3, 97.0, kRate, f); return std::make_pair(s, 0.5 * s); });
  feedMeter();
  for (double zoom : {1.0, 2.0, 4.0})
  {
    tick(zoom);
    savePNG("displays-zoom" + std::to_string(int(zoom * 100)), ZEMRect{0, 0, kFrameWidth, kFrameHeight}, zoom);
    // The zoom read-out "1.00" stands in the value colour at any zoom.
    bool readout = false;
    for (double x = 302.8 - 46; x < 302.8 - 27; x += 0.5)
      for (double y = 44 + 6; y < 44 + 15; y += 0.5)
      {
        const CColor c = at(x, y, zoom);
        readout = readout || (c.red > 180 && c.green > 90 && c.green < 150 && c.blue < 40 && c.alpha > 150);
      }
    EXPECT_TRUE(readout) << "zoom " << zoom;
  }
}
