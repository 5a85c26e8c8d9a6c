// The analyser panel opened in the real editor host and rendered offscreen through the kit: the
// default (collapsed) view, the expanded view, band indication on and off, power off with its
// dimmed knobs, and the About box. Probes sit at places the panel's layout fixes; each picture
// is also saved as PNG in the test's working folder. The host shows the panel 52 points below
// the frame's top (the preset bar's strip).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/ProductEditorFactory.h"
#include "editor/ZEMAlgorithmsTesterEditor.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/host/ZEMFrame.h"
#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMFontDesc.h"
#include "gui/kit/CZEMFontWrapper.h"
#include "gui/kit/CZEMTextEditWrapper.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "tests/gui/host/TestEditorHost.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/support/RenderFolder.h"
#include "vstgui/lib/cbitmap.h"

using VSTGUI::CColor;

namespace
{

constexpr double kStrip = 52.0;  // the panel's origin in the frame

struct HostDeleter
{
  void operator()(zemtest::TestEditorHost* host) const { host->release(); }
};

bool near(const CColor& c, int r, int g, int b, int tolerance = 6)
{
  const auto close = [tolerance](int a, int e) { return a >= e - tolerance && a <= e + tolerance; };
  return close(c.red, r) && close(c.green, g) && close(c.blue, b);
}
bool isAccent(const CColor& c) { return near(c, 200, 120, 0, 12) && c.alpha > 200; }
bool isMeterBar(const CColor& c) { return near(c, 220, 125, 0, 12) && c.alpha > 200; }
// The grey twin of the accent colour: a quarter of its red + green + blue.
bool isDimmedAccent(const CColor& c) { return near(c, 80, 80, 80, 6) && c.alpha > 200; }
bool isAboutText(const CColor& c) { return c.red > 150 && c.red > c.blue + 12 && c.alpha > 200; }

struct PanelRender : ::testing::Test
{
  std::unique_ptr<zemtest::TestEditorHost, HostDeleter> host{
    new zemtest::TestEditorHost(nullptr, &createAlgorithmsTesterEditor)};
  ZEMAlgorithmsTesterEditor* panel = nullptr;
  // The last render's pixels, row by row, read through one pixel access.
  std::vector<CColor> pixels;
  uint32_t width = 0;
  uint32_t height = 0;

  void SetUp() override
  {
    ASSERT_TRUE(host->open(nullptr));
    panel = dynamic_cast<ZEMAlgorithmsTesterEditor*>(host->getProductEditor());
    ASSERT_NE(panel, nullptr);
    // A plausible state, as the host pushes it after open.
    const double values[][2] = {{0, 1.0}, {1, 0.3}, {2, 0.5}, {3, 1.0}, {4, 0.0},  {5, 0.2},
                                {6, 0.8}, {10, 1.0}, {11, 0.25}, {12, 0.16}, {13, 0.04}, {18, 0.8}, {19, 0.5}};
    for (const auto& v : values)
      host->setParameter(int(v[0]), v[1]);
  }
  void TearDown() override { host->close(); }

  void render(const char* name)
  {
    ASSERT_TRUE(host->getZEMFrame()->renderToPNG(renderPath(std::string("panel-") + name + ".png"), 1.0)) << name;
    auto image = host->getZEMFrame()->render(1.0);
    ASSERT_TRUE(image);
    image->endDraw();
    auto access = VSTGUI::CBitmapPixelAccess::create(image->getBitmap(), false);
    ASSERT_TRUE(access);
    width = access->getBitmapWidth();
    height = access->getBitmapHeight();
    pixels.assign(size_t(width) * height, CColor(0, 0, 0, 0));
    for (uint32_t y = 0; y < height; ++y)
    {
      access->setPosition(0, y);
      for (uint32_t x = 0; x < width; ++x, ++*access)
        access->getColor(pixels[size_t(y) * width + x]);
    }
  }
  // The colour at a point of the panel.
  CColor at(double x, double y) const
  {
    const auto px = static_cast<uint32_t>(x);
    const auto py = static_cast<uint32_t>(y + kStrip);
    return px < width && py < height ? pixels[size_t(py) * width + px] : CColor(0, 0, 0, 0);
  }
  // Pixels of the panel's rectangle that pass.
  int countIn(const ZEMRect& r, const std::function<bool(const CColor&)>& pass) const
  {
    int n = 0;
    for (int y = int(r.top); y < int(r.bottom); ++y)
    {
      for (int x = int(r.left); x < int(r.right); ++x)
        n += pass(at(x, y)) ? 1 : 0;
    }
    return n;
  }
};

const ZEMRect kBandButton{50, 458, 102, 480};
const ZEMRect kBandFader{38, 484, 368, 532};
const ZEMRect kNonlinearityKnob{231, 417, 279, 465};
const ZEMRect kZoomKnob{303, 417, 351, 465};
const ZEMRect kExpandButton{315, 372, 376, 394};

TEST_F(PanelRender, DefaultViewShowsDisplaysAndMetersAndEndsBelowTheExpandButton)
{
  render("default");
  // Level meter: the left bar (x = 340) reaches from the bottom of the scale (304.8) to 0 dB
  // (64) for a level of 1.0; the right one (x = 352) to half the scale for 0.25.
  EXPECT_TRUE(isMeterBar(at(340, 70))) << "left bar near 0 dB";
  EXPECT_TRUE(isMeterBar(at(340, 100))) << "left bar above its RMS is solid";
  const CColor belowRms = at(340, 290);
  EXPECT_TRUE(belowRms.red > 60 && belowRms.red < 190 && belowRms.blue < 40) << "translucent below the RMS";
  EXPECT_TRUE(isMeterBar(at(352, 200))) << "right bar below half";
  EXPECT_FALSE(isMeterBar(at(352, 150))) << "right bar ends at half the scale";
  // The title sits in its box, the expand button is outlined; the panel ends at 411.
  EXPECT_GT(countIn({74, 8, 334, 38}, [](const CColor& c) { return c.red > 180 && c.green > 180 && c.blue > 180; }), 50);
  EXPECT_GT(countIn(kExpandButton, [](const CColor& c) { return near(c, 50, 50, 50, 8); }), 20);
  EXPECT_EQ(countIn(kBandButton, isAccent), 0) << "the BAND button lies below the collapsed panel";
  EXPECT_TRUE(near(at(200, 500), 30, 30, 30, 2)) << "below the panel: the host's grey";
  EXPECT_EQ(panel->getViewRect().bottom, 411.0);
}

TEST_F(PanelRender, ExpandedViewShowsTheBandControlsAndTheKnobs)
{
  host->setParameter(7, 1.0);
  render("expanded");
  EXPECT_EQ(panel->getViewRect().bottom, 560.0);
  EXPECT_GT(countIn(kBandButton, isAccent), 300) << "BAND is on: filled in the accent colour";
  EXPECT_GT(countIn(kBandFader, isAccent), 20) << "the band fader's indicators";
  EXPECT_GT(countIn(kNonlinearityKnob, isAccent), 5) << "the nonlinearity knob's value arc";
  EXPECT_GT(countIn(kZoomKnob, isAccent), 5) << "the zoom knob's value arc";
  EXPECT_FALSE(near(at(200, 500), 30, 30, 30, 2)) << "the panel reaches down to 560";
  EXPECT_GT(countIn(kExpandButton, isAccent), 300) << "EXPAND is on";
}

TEST_F(PanelRender, BandIndicationOffLeavesTheButtonEmptyAndDimsTheBand)
{
  host->setParameter(7, 1.0);
  host->setParameter(3, 0.0);
  render("band-off");
  EXPECT_EQ(countIn(kBandButton, isAccent), 0);
  EXPECT_EQ(countIn(kBandFader, isAccent), 0) << "the band shows in grey";
  EXPECT_GT(countIn(kBandFader, isDimmedAccent), 20);
  host->setParameter(3, 1.0);
  render("band-on");
  EXPECT_GT(countIn(kBandButton, isAccent), 300);
  EXPECT_GT(countIn(kBandFader, isAccent), 20);
}

TEST_F(PanelRender, PowerOffDimsBothKnobs)
{
  host->setParameter(7, 1.0);
  host->setParameter(0, 0.0);
  render("power-off");
  for (const ZEMRect& knob : {kNonlinearityKnob, kZoomKnob})
  {
    EXPECT_EQ(countIn(knob, isAccent), 0) << knob.left;
    EXPECT_GT(countIn(knob, isDimmedAccent), 5) << knob.left;
  }
  EXPECT_GT(countIn(kBandButton, isAccent), 300) << "only the knobs dim";
}

TEST_F(PanelRender, AboutBoxCoversThePanelWithItsOverlayAndTexts)
{
  host->setParameter(7, 1.0);
  render("before-about");
  const CColor meterBefore = at(340, 200);
  ASSERT_TRUE(isMeterBar(meterBefore));

  host->setParameter(109, 1.0);  // the host's echo of the title's request
  ASSERT_EQ(panel->getAboutState(), ZEMAlgorithmsTesterEditor::kAboutOpen);
  render("about");
  // The overlay (25, 25, 25 at 230 of 255) darkens everything under it.
  const CColor meterUnder = at(340, 200);
  EXPECT_LT(meterUnder.red, 60) << int(meterUnder.red);
  EXPECT_LT(countIn(kBandButton, isAccent), 5);
  EXPECT_GT(countIn({0, 72, 405, 102}, isAboutText), 100) << "product name";
  EXPECT_GT(countIn({0, 272, 405, 302}, isAboutText), 50) << "format credit";
  EXPECT_GT(countIn({102, 162, 303, 192}, isAboutText), 30) << "web link";

  host->setParameter(110, 1.0);
  render("about-closed");
  EXPECT_TRUE(isMeterBar(at(340, 200))) << "the panel shows again";
}

int kitFontCount(ZEMFont* font)
{
  return static_cast<Corvelind::CZEMFontWrapper*>(font)->getKitFont()->getNbReference();
}

// Opening and closing the panel many times, with the About box left open, shown and hidden or
// never shown, leaves no container or wrapper behind, and the shared fonts and the panel
// background with the references they had.
TEST(PanelInHost, RepeatedOpenAndCloseLeavesNoContainerBehind)
{
  const int containers = Corvelind::CZEMViewContainer::getLiveCount();
  const int wrappers = Corvelind::CZEMViewContainerWrapper::getLiveCount();
  const int verdana12 = kitFontCount(globalFontVerdana12);
  const int arial10 = kitFontCount(globalFontArial10);
  const int background =
    static_cast<Corvelind::CZEMBitmapWrapper*>(globalPanelBackground())->getKitBitmap()->getNbReference();
  std::unique_ptr<zemtest::TestEditorHost, HostDeleter> host(
    new zemtest::TestEditorHost(nullptr, &createAlgorithmsTesterEditor));
  for (int cycle = 0; cycle < 12; ++cycle)
  {
    ASSERT_TRUE(host->open(nullptr));
    auto* panel = dynamic_cast<ZEMAlgorithmsTesterEditor*>(host->getProductEditor());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAboutState(), ZEMAlgorithmsTesterEditor::kAboutClosed) << cycle;
    host->setParameter(7, cycle % 2);
    if (cycle % 3 >= 1)
      host->setParameter(109, 1.0);
    if (cycle % 3 == 2)
      host->setParameter(110, 1.0);
    auto image = host->getZEMFrame()->render(1.0);
    ASSERT_TRUE(image);
    host->close();
    EXPECT_EQ(Corvelind::CZEMViewContainer::getLiveCount(), containers) << cycle;
    EXPECT_EQ(Corvelind::CZEMViewContainerWrapper::getLiveCount(), wrappers) << cycle;
  }
  EXPECT_EQ(kitFontCount(globalFontVerdana12), verdana12);
  EXPECT_EQ(kitFontCount(globalFontArial10), arial10);
  EXPECT_EQ(static_cast<Corvelind::CZEMBitmapWrapper*>(globalPanelBackground())->getKitBitmap()->getNbReference(),
            background);
}

}  // namespace

namespace
{

// Expanding and collapsing inside the host's resize batch: the panel's sizes are collected, and
// the last one reaches the host once, when the batch ends.
TEST(PanelInHost, ExpandInsideAResizeBatchResizesOnceAtItsEnd)
{
  std::unique_ptr<zemtest::TestEditorHost, HostDeleter> host(
    new zemtest::TestEditorHost(nullptr, &createAlgorithmsTesterEditor));
  ASSERT_TRUE(host->open(nullptr));
  host->setResizeBatch(true);
  host->setParameter(7, 1.0);
  host->setParameter(7, 0.0);
  host->setParameter(7, 1.0);
  const size_t duringBatch = host->sizes.size();
  host->setResizeBatch(false);
  ASSERT_EQ(host->sizes.size(), duringBatch + 1);
  EXPECT_EQ(host->sizes.back(), std::make_pair(405, 560));
  EXPECT_EQ(host->getProductEditor()->getViewRect().bottom, 560.0);

  host->setResizeBatch(true);
  host->setParameter(7, 0.0);
  host->setResizeBatch(false);
  EXPECT_EQ(host->sizes.back(), std::make_pair(405, 411));
  EXPECT_EQ(host->getProductEditor()->getViewRect().bottom, 411.0);
  host->close();
}

}  // namespace

namespace
{

// A frequency typed into the kit's own text field and committed travels through the host to the
// panel, which reads the field, applies the frequency and writes its canonical text back.
TEST(PanelInHost, FrequencyTypedIntoTheKitFieldIsAppliedOnCommit)
{
  std::unique_ptr<zemtest::TestEditorHost, HostDeleter> host(
    new zemtest::TestEditorHost(nullptr, &createAlgorithmsTesterEditor));
  ASSERT_TRUE(host->open(nullptr));
  auto* panel = dynamic_cast<ZEMAlgorithmsTesterEditor*>(host->getProductEditor());
  ASSERT_NE(panel, nullptr);
  host->setParameter(7, 1.0);
  host->setParameter(6, 1.0);
  host->setParameter(5, 0.0);
  const struct
  {
    const char* typed;
    const char* shown;
  } cases[] = {{"2.5", "2500"}, {"0,5", "2500"}, {"x120", "120"}, {"99999", "120"}};
  for (const auto& c : cases)
  {
    ZEMTextEdit* box = panel->getBandFader()->getFirstEditBox();
    auto* field = dynamic_cast<Corvelind::CZEMTextEditWrapper*>(box->getPeer());
    ASSERT_NE(field, nullptr);
    field->VSTGUI::CTextEdit::setText(c.typed);
    field->valueChanged();  // the kit's commit
    EXPECT_STREQ(box->getText(), c.shown) << c.typed;
    EXPECT_STREQ(panel->getBandFader()->getFirstText(), c.shown) << c.typed;
    EXPECT_STREQ(field->getText(), c.shown) << c.typed;
  }
  host->close();
}

}  // namespace
