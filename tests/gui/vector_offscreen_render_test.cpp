// The vector controls drawn by the kit through their real peers, rendered offscreen at zoom 1
// and 2 and probed pixel by pixel; the whole library saved as PNG at both zooms; and the option
// menu's pop-up opened, picked from and dismissed with mouse events dispatched by the kit.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/controls/ZEMCustomizableOptionMenu.h"
#include "gui/controls/ZEMCustomizableOptionMenuPackageHandler.h"
#include "gui/controls/cLCDvectorFader.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/controls/cLCDvectorKnob.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"
#include "tests/gui/support/FakeEngine.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/support/RenderFolder.h"
#include "tools/viewer/VectorGallery.h"

using Corvelind::CZEMViewContainer;
using Corvelind::CZEMViewContainerWrapper;
using VSTGUI::CColor;

namespace
{
// Pure red and pure blue, so that each probe can tell the ink colours apart from anything else.
const ColourRecord kRed = ColourRecord::make(255, 0, 0);
const ColourRecord kBlue = ColourRecord::make(0, 0, 255);

// Every channel must lie within 3 of the expected value and alpha must be above 250, which leaves
// room for small rendering differences.
bool near(const CColor& c, int r, int g, int b)
{
  // The bounds are inclusive: with e = 50, values 47..53 pass.
  const auto close = [](int a, int e) { return a >= e - 3 && a <= e + 3; };
  return close(c.red, r) && close(c.green, g) && close(c.blue, b) && c.alpha > 250;
}

// An engine whose containers are the kit's: made on request, shown in the frame while added.
// Besides the reference a new container comes with (handed to whatever holds it: the frame
// while shown, a parent container, or this engine while nothing does), it keeps one of its own
// on each, so that all of them go after the frame whatever happened to them.
struct PopupEngine : zemtest::FakeEngine
{
  // One kit container made by createViewContainer, with a flag saying whether the engine still
  // holds the reference the container came with.
  struct Made
  {
    CZEMViewContainer* kit;
    bool engineHoldsFirstReference;
  };
  std::vector<Made> made;
  ZEMPoint mouse{0.0, 0.0};

  // First drops the first reference of each container the engine still holds that has no parent.
  // Closing the frame then releases those still shown, and last the engine's own extra reference
  // is dropped from each.
  ~PopupEngine() override
  {
    for (Made& m : made)
    {
      if (m.engineHoldsFirstReference && !m.kit->getParentView())
        m.kit->forget();
    }
    closeFrame();
    for (Made& m : made)
      m.kit->forget();
  }
  // Maps a wrapper back to its record through its kit container; anything that is not a
  // CZEMViewContainerWrapper, or a container not made here, gives nullptr.
  Made* find(ZEMViewContainer* container)
  {
    auto* own = dynamic_cast<CZEMViewContainerWrapper*>(container);
    for (Made& m : made)
    {
      if (own && m.kit == own->getKitContainer())
        return &m;
    }
    return nullptr;
  }
  // Makes nothing without a frame. The remember() call is the engine's own reference, kept on top
  // of the first one until the engine is destroyed.
  ZEMViewContainer* createViewContainer(const ZEMRect& r) override
  {
    if (!getFrame())
      return nullptr;
    auto* kit = new CZEMViewContainer(VSTGUI::CRect(r.left, r.top, r.right, r.bottom));
    kit->remember();
    made.push_back(Made{kit, true});
    return new CZEMViewContainerWrapper(this, kit, this);
  }
  // On the first add the frame takes over the first reference. If the engine no longer holds that
  // reference, the frame gets a fresh one from remember() instead.
  void addViewContainer(ZEMViewContainer* container) override
  {
    Made* m = find(container);
    if (!m || !getFrame())
      return;
    if (!m->engineHoldsFirstReference)
      m->kit->remember();
    m->engineHoldsFirstReference = false;
    getFrame()->addView(m->kit);
  }
  // removeView is called with false so the kit stays alive; on success the first reference is back
  // with the engine.
  void removeViewContainer(ZEMViewContainer* container) override
  {
    Made* m = find(container);
    if (m && getFrame() && getFrame()->removeView(m->kit, false))
      m->engineHoldsFirstReference = true;
  }
  // The handler places its pop-up from this position, so each test sets mouse to the point it
  // clicks.
  ZEMPoint getMousePosition() override { return mouse; }
};

struct RenderFixture : ::testing::Test
{
  PopupEngine engine;
  CZEMViewContainerWrapper* panel = nullptr;

  // The panel's kit goes straight into the frame, and the wrapper ties it to the engine for the
  // controls added later.
  void open(double width, double height)
  {
    VSTGUI::CFrame* frame = engine.openFrame(width, height);
    auto* kit = new CZEMViewContainer(VSTGUI::CRect(0, 0, width, height));
    frame->addView(kit);
    panel = new CZEMViewContainerWrapper(&engine, kit, &engine);
  }
  // The frame is closed before the wrapper is deleted.
  void TearDown() override
  {
    engine.closeFrame();
    delete panel;
  }
  // The frame is zoomed and then rendered at scale 1, and endDraw runs before the bitmap is read.
  // The result may be null, which callers assert against.
  VSTGUI::SharedPointer<VSTGUI::COffscreenContext> render(double zoom)
  {
    engine.getFrame()->setZoom(zoom);
    auto image = engine.getFrame()->render(1.0);
    if (image)
      image->endDraw();
    return image;
  }

  struct Probe
  {
    // Points are multiplied by the zoom and truncated to pixels: at zoom 2 a probe at x 68.5 reads
    // pixel 137.
    double x, y;  // in points
    std::function<bool(const CColor&)> pass;
    const char* what;
  };
  // Every probe at zoom 1 and at the doubled position at zoom 2.
  void expectProbes(const std::vector<Probe>& probes)
  {
    for (double zoom : {1.0, 2.0})
    {
      auto image = render(zoom);
      ASSERT_TRUE(image);
      for (const Probe& p : probes)
      {
        const CColor c = zemtest::pixelOf(image->getBitmap(), static_cast<uint32_t>(p.x * zoom),
                                          static_cast<uint32_t>(p.y * zoom));
        EXPECT_TRUE(p.pass(c)) << p.what << " at zoom " << zoom << ": " << int(c.red) << ", " << int(c.green)
                               << ", " << int(c.blue) << ", " << int(c.alpha);
      }
    }
  }
  // Gives the control a blue frame and red and blue active colours, adds it to the panel and
  // returns it for further setup.
  template <typename Control>
  Control* painted(Control* control)
  {
    control->setFrameColour(kBlue);
    control->setActiveColours(kRed, kBlue);
    panel->addControl(control);
    return control;
  }
};

const auto isRed = zemtest::isRed;
const auto isBlue = zemtest::isBlue;
// Passes any pixel that is neither ink, such as background or empty space.
const auto notInk = [](const CColor& c) { return !zemtest::isRed(c) && !zemtest::isBlue(c); };
// A thin anti-aliased line covers its pixels only partly.
const auto isRedLine = [](const CColor& c) { return c.red > 200 && c.green < 60 && c.blue < 60 && c.alpha > 100; };

// Width and height from a PNG file's header; 0, 0 when it is no PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path)
{
  // Reads the 8-byte PNG signature and the IHDR chunk, where width and height are the big-endian
  // words at offsets 16 and 20.
  unsigned char header[24] = {};
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f)
    return {0, 0};
  const size_t n = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  // A missing file, a file shorter than 24 bytes, or a file without "PNG" in bytes 1..3 all give
  // 0, 0.
  if (n != sizeof header || header[1] != 'P' || header[2] != 'N' || header[3] != 'G')
    return {0, 0};
  // Builds a big-endian 32-bit word from the four bytes at the given offset.
  const auto word = [&](int at) {
    return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
           uint32_t(header[at + 3]);
  };
  return {word(16), word(20)};
}
}  // namespace

TEST_F(RenderFixture, MeterBarsFillTheirShareOfTheBody)
{
  open(200, 200);
  // The body runs from x 20 to 120, so at 0.5 the value part ends near x 70: 68.5 is still red and
  // 71 is already the blue rest.
  cLCDvectorMeter* meter = painted(new cLCDvectorMeter({20, 50, 120, 60}, 11));
  meter->setMeterStyle(cLCDvectorMeter::kFromLeft);
  meter->setValue(0.5);
  expectProbes({{30, 55, isRed, "value part"}, {68.5, 55, isRed, "value part end"},
                {71, 55, isBlue, "rest of the bar"}, {119.5, 55, isBlue, "rest end"},
                {60, 45, notInk, "above the bar"}});
}

TEST_F(RenderFixture, FaderShowsTrackHandleAndIndicatorAtItsValue)
{
  open(200, 200);
  cLCDvectorFader* fader = painted(new cLCDvectorFader({20, 20, 60, 156}));
  fader->setValue(0.25);  // handle from y 98 to 116, indicator at 107
  expectProbes({{40, 107, isRed, "indicator"}, {40, 50, isBlue, "upper track"}, {40, 140, isBlue, "lower track"},
                {26, 107, isBlue, "handle side"}, {40, 102, notInk, "inside the handle"}});
}

TEST_F(RenderFixture, KnobShowsTrackValueArcAndPointer)
{
  open(200, 200);
  // At 0.5 the pointer stands at the top and the value arc runs from the start through nine
  // o'clock; the right side shows only the track and the bottom is a gap.
  cLCDvectorKnob* knob = painted(new cLCDvectorKnob({20, 20, 80, 80}, 1));
  knob->setValue(0.5);
  expectProbes({{49.5, 22, isRed, "pointer at the top"}, {23.9, 50, isRedLine, "value arc at nine o'clock"},
                {78.5, 50, isBlue, "track at three o'clock"}, {50, 78.5, notInk, "gap at the bottom"},
                {70, 50, notInk, "no value arc on the right"}});
}

TEST_F(RenderFixture, RoundedButtonIsFilledWhileOnAndOutlined)
{
  open(200, 200);
  cLCDvectorRoundedButton* on = painted(new cLCDvectorRoundedButton({20, 20, 100, 44}, 40));
  on->setValue(1.0);
  cLCDvectorRoundedButton* off = painted(new cLCDvectorRoundedButton({20, 60, 100, 84}, 41));
  off->setValue(0.0);
  expectProbes({{60, 26, isRed, "fill of the on button"}, {21, 32, isBlue, "outline of the on button"},
                {60, 66, notInk, "inside the off button"}, {21, 72, isBlue, "outline of the off button"}});
}

TEST_F(RenderFixture, DualFaderShowsBothIndicators)
{
  open(340, 200);
  // The band gets its container in the constructor and is not passed through painted(), so only
  // its active colours are set.
  auto* band = new cLCDvectorFaderDuoWithEditBox(panel, {10, 100, 310, 148});
  band->setActiveColours(kRed, kBlue);
  band->setLowerPosition(0.25);
  band->setUpperPosition(0.75);
  expectProbes({{90, 123, isRed, "lower indicator"}, {230, 124, isRed, "upper indicator"},
                {160, 124, notInk, "between the band lines"}});
}

TEST_F(RenderFixture, TheWholeLibrarySavesAsPngAtBothZooms)
{
  // The frame is sized to the gallery, so each PNG must be exactly the gallery size times the
  // zoom.
  open(ZemViewer::kVectorGalleryWidth, ZemViewer::kVectorGalleryHeight);
  ZemViewer::addVectorControls(panel);
  for (double zoom : {1.0, 2.0})
  {
    engine.getFrame()->setZoom(zoom);
    const std::string path = renderPath("vector-controls-zoom" + std::to_string(int(zoom)) + ".png");
    ASSERT_TRUE(engine.getFrame()->renderToPNG(path, 1.0)) << path;
    const auto size = pngSize(path);
    EXPECT_EQ(size.first, uint32_t(ZemViewer::kVectorGalleryWidth * zoom));
    EXPECT_EQ(size.second, uint32_t(ZemViewer::kVectorGalleryHeight * zoom));
  }
  // The expected colours are the gallery's own colours, which is why these probes use near()
  // rather than the ink checks.
  expectProbes({
    {530, 94, [](const CColor& c) { return near(c, 50, 88, 141); }, "selected item of the open list"},
    {354, 40, [](const CColor& c) { return near(c, 94, 96, 97); }, "menu button"},
    {126, 171, [](const CColor& c) { return near(c, 185, 45, 46); }, "rounded button that is on"},
    {100, 144, [](const CColor& c) { return near(c, 185, 45, 46); }, "left-filled meter"},
    {200, 144, [](const CColor& c) { return near(c, 80, 0, 155); }, "rest of the left-filled meter"},
  });
}

TEST_F(RenderFixture, OptionMenuOpensPicksAndDismissesThroughTheKit)
{
  open(600, 400);
  // Five items with ids 0..4; the change reported below carries the tag 76 and a value of index /
  // 4.
  auto* handler = new ZEMCustomizableOptionMenuPackageHandler({300, 10, 360, 34});
  const char* const zooms[] = {"70 %", "100 %", "150 %", "200 %", "400 %"};
  for (int i = 0; i < 5; ++i)
    handler->getOptionMenu()->addItem(zooms[i], 0, i);
  handler->setPlacementMode(ZEMCustomizableOptionMenuPackageHandler::kPlaceBelowLeftAligned);
  panel->addControl(handler);
  VSTGUI::CFrame* frame = engine.getFrame();

  // The button opens the list below it: (300, 35, 500, 143), drawn over the panel.
  const CColor before = zemtest::pixelOf(render(1.0)->getBitmap(), 450, 60);
  // The handler reads the mouse from the engine, so that position must match the press sent to the
  // frame.
  engine.mouse = ZEMPoint{330, 22};
  VSTGUI::CPoint press(330, 22);
  frame->platformOnMouseDown(press, VSTGUI::kLButton);
  frame->platformOnMouseUp(press, VSTGUI::kLButton);
  ASSERT_TRUE(handler->isOpen());
  const CColor shown = zemtest::pixelOf(render(1.0)->getBitmap(), 450, 60);
  // The list drawn over the panel changes the pixel at (450, 60) and is mostly opaque there.
  EXPECT_FALSE(shown == before);
  EXPECT_GT(shown.alpha, 150);

  // Item 3 of five lies at y 35 + 4 + 60 .. 80 in the frame.
  engine.changes.clear();
  // y 109 lies in item 3 (99..119), so the pick reports 3 / 4 = 0.75 once and closes the list.
  VSTGUI::CPoint pick(400, 35 + 4 + 70);
  frame->platformOnMouseDown(pick, VSTGUI::kLButton);
  frame->platformOnMouseUp(pick, VSTGUI::kLButton);
  ASSERT_EQ(engine.changes.size(), 1u);
  EXPECT_EQ(engine.changes[0].tag, 76);
  EXPECT_FLOAT_EQ(engine.changes[0].value, 0.75f);
  EXPECT_FALSE(handler->isOpen());
  EXPECT_EQ(handler->getOptionMenu()->getSelectedIndex(), 3);

  // Open again and click beside the list: it closes and nothing is picked.
  frame->platformOnMouseDown(press, VSTGUI::kLButton);
  frame->platformOnMouseUp(press, VSTGUI::kLButton);
  ASSERT_TRUE(handler->isOpen());
  engine.changes.clear();
  // (100, 300) lies outside the list at (300, 35, 500, 143). The list closes, the selection stays
  // at 3, and any change reported repeats the unchanged 0.75.
  VSTGUI::CPoint outside(100, 300);
  frame->platformOnMouseDown(outside, VSTGUI::kLButton);
  frame->platformOnMouseUp(outside, VSTGUI::kLButton);
  EXPECT_FALSE(handler->isOpen());
  EXPECT_EQ(handler->getOptionMenu()->getSelectedIndex(), 3);
  for (const auto& change : engine.changes)
    EXPECT_FLOAT_EQ(change.value, 0.75f);
}
