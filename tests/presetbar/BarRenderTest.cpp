// The preset bar's controls drawn by the kit through their real peers: the bar row in its
// states (shortened, modified name; setup B active; configuration page shown; zoom menu open),
// the zoom menu's list, a column menu scrolled with its scrollbar and the resize corner,
// rendered offscreen, probed pixel by pixel and saved as PNG at zoom 1 and 2; and presses
// dispatched by the kit reaching the editor as the controls' reports.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/controls/ABCompPresetBarControl.h"
#include "presetbar/controls/ABCopyPresetBarControl.h"
#include "presetbar/controls/PresetBarConfigMenuButton.h"
#include "presetbar/controls/PresetBarLabelButton.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/PresetBarNudgeControl.h"
#include "presetbar/controls/PresetBarScaleCornerControl.h"
#include "presetbar/controls/PresetBarScaleMenuButton.h"
#include "presetbar/controls/PresetBarScaleOptionMenu.h"
#include "presetbar/controls/PresetBarUndoRedoControl.h"
#include "presetbar/controls/ZEMPresetCustomMenu.h"
#include "tests/gui/support/FakeEngine.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/support/RenderFolder.h"

using Corvelind::CZEMViewContainer;
using Corvelind::CZEMViewContainerWrapper;
using VSTGUI::CColor;

namespace
{
constexpr double kWidth = 405;
constexpr double kHeight = 300;

bool near(const CColor& c, int r, int g, int b, int tolerance = 4)
{
  const auto close = [tolerance](int a, int e) { return a >= e - tolerance && a <= e + tolerance; };
  return close(c.red, r) && close(c.green, g) && close(c.blue, b) && c.alpha > 250;
}

// Any pixel of the region (in points, at the zoom) that passes.
bool anyIn(VSTGUI::CBitmap* bitmap, const ZEMRect& r, double zoom, const std::function<bool(const CColor&)>& pass)
{
  auto access = VSTGUI::CBitmapPixelAccess::create(bitmap, false);
  if (!access)
    return false;
  for (uint32_t y = uint32_t(r.top * zoom); y < uint32_t(r.bottom * zoom); ++y)
  {
    for (uint32_t x = uint32_t(r.left * zoom); x < uint32_t(r.right * zoom); ++x)
    {
      CColor c;
      if (access->setPosition(x, y) && (access->getColor(c), pass(c)))
        return true;
    }
  }
  return false;
}

// A browser-like column of 40 presets.
class PresetColumn : public ZEMPresetCustomMenu
{
public:
  explicit PresetColumn(const ZEMRect& rect) : ZEMPresetCustomMenu(rect, 93) { layoutMenu(); }
  void rebuildItems() override
  {
    setItemCount(40);
    for (int k = 0; k < kMaxItems; ++k)
      setItemValue(k, k < 40 ? k : -1);
    layoutItems();
    measureScrollbar();
    applyScrollPosition();
  }
  void getItemText(int index, char* out, size_t size) override { std::snprintf(out, size, "%02d. Preset", index); }
};

bool whiteText(const CColor& c) { return c.red >= 235 && c.green >= 235 && c.blue >= 235; }
bool greyText(const CColor& c) { return c.red >= 120 && c.red < 200 && c.red == c.green && c.green == c.blue; }
bool modifiedInk(const CColor& c) { return c.red > c.green + 20 && c.green < 120 && c.red < 200; }

// The preset bar's row and its menus on one 405 x 300 panel, as the bar lays them out.
struct BarRender : ::testing::Test
{
  zemtest::FakeEngine engine;
  CZEMViewContainerWrapper* panel = nullptr;
  CZEMViewContainerWrapper* menuPanel = nullptr;
  PresetBarScaleMenuButton* zoom = nullptr;
  PresetBarNameControl* name = nullptr;
  PresetBarConfigMenuButton* config = nullptr;
  ABCompPresetBarControl* ab = nullptr;
  ABCopyPresetBarControl* abCopy = nullptr;
  PresetBarScaleOptionMenu* zoomMenu = nullptr;
  ZEMPresetCustomMenu* column = nullptr;

  void SetUp() override
  {
    VSTGUI::CFrame* frame = engine.openFrame(kWidth, kHeight);
    auto* kit = new CZEMViewContainer(VSTGUI::CRect(0, 0, kWidth, kHeight));
    frame->addView(kit);
    panel = new CZEMViewContainerWrapper(&engine, kit, &engine);
    panel->setBackgroundColor(ColourRecord::make(30, 30, 30, 255));

    zoom = new PresetBarScaleMenuButton({0, -1, 60, 27});
    zoom->setValue(1.0);  // the menu is open
    panel->addControl(zoom);
    auto* nudge = new PresetBarNudgeControl({62, -1, 122, 27}, 48);
    nudge->setReleaseOnPress(true);
    panel->addControl(nudge);
    name = new PresetBarNameControl({128, 3, 366, 23}, 46);
    name->setName("Wide Mono Monitoring MMMMM *");
    name->setModified(true);
    panel->addControl(name);
    config = new PresetBarConfigMenuButton({376, -1, 406, 27}, 79);
    config->setValue(1.0);  // the configuration page is shown
    panel->addControl(config);
    const struct { ZEMRect rect; int tag; const char* label; } buttons[] = {
      {{0, 25, 60, 53}, 52, "Save"}, {{62, 25, 122, 53}, 65, "Copy"}, {{124, 25, 184, 53}, 67, "Paste"}};
    for (const auto& b : buttons)
    {
      auto* button = new PresetBarLabelButton(b.rect, b.tag);
      button->setLabel(b.label);
      button->setFont(globalFontArial14);
      panel->addControl(button);
    }
    ab = new ABCompPresetBarControl({186, 25, 246, 53}, 98);
    ab->setValue(1.0);  // setup B
    panel->addControl(ab);
    abCopy = new ABCopyPresetBarControl({248, 25, 308, 53}, 99);
    panel->addControl(abCopy);
    panel->addControl(new PresetBarUndoRedoControl({310, 25, 370, 53}, 97));

    // The zoom menu's list as it shows while open, "100%" chosen, in a container of its own at
    // (10, 60) as the menu handler places it.
    auto* menuKit = new CZEMViewContainer(VSTGUI::CRect(10, 60, 130, 288));
    kit->addView(menuKit);
    menuPanel = new CZEMViewContainerWrapper(&engine, menuKit, &engine);
    zoomMenu = new PresetBarScaleOptionMenu({0, 0, 120, 340}, 76);
    const char* const items[] = {"70%", "85%", "100%", "125%", "150%", "175%", "200%", "250%", "Increase 5%", "Decrease 5%", "Close"};
    for (const char* item : items)
      zoomMenu->addItem(item, 0, 0);
    zoomMenu->layoutIfNeeded();
    zoomMenu->setValue(0.2);  // item 2 of 11
    menuPanel->addControl(zoomMenu);

    // A column of 40 presets scrolled a quarter down, preset 10 chosen.
    column = new PresetColumn({150, 60, 355, 290});
    column->setSelectedItem(10);
    column->setScrollPosition(0.25);
    column->applyScrollPosition();
    panel->addControl(column);

    panel->addControl(new PresetBarScaleCornerControl({385, 280, 405, 300}));
  }
  void TearDown() override
  {
    engine.closeFrame();
    delete menuPanel;
    delete panel;
  }
  VSTGUI::SharedPointer<VSTGUI::COffscreenContext> render(double zoomFactor)
  {
    engine.getFrame()->setZoom(zoomFactor);
    auto image = engine.getFrame()->render(1.0);
    if (image)
      image->endDraw();
    return image;
  }
};
}  // namespace

TEST_F(BarRender, BarRowShowsItsStatesThroughTheKit)
{
  for (double zoomFactor : {1.0, 2.0})
  {
    SCOPED_TRACE(zoomFactor);
    auto image = render(zoomFactor);
    ASSERT_TRUE(image);
    VSTGUI::CBitmap* bitmap = image->getBitmap();
    const auto at = [&](double x, double y) {
      return zemtest::pixelOf(bitmap, uint32_t(x * zoomFactor), uint32_t(y * zoomFactor));
    };
    EXPECT_TRUE(near(at(135, 13), 223, 223, 223)) << "name field";
    EXPECT_TRUE(near(at(200, 45), 30, 30, 30)) << "bar background between the letters";
    // The modified name in its reddish ink, inside the text rect only.
    EXPECT_TRUE(anyIn(bitmap, {143, 3, 351, 23}, zoomFactor, modifiedInk));
    EXPECT_FALSE(anyIn(bitmap, {128, 3, 143, 23}, zoomFactor, modifiedInk));
    // Setup B active: its letter white, the A grey.
    EXPECT_TRUE(anyIn(bitmap, {217, 29, 242, 47}, zoomFactor, whiteText)) << "B";
    EXPECT_FALSE(anyIn(bitmap, {190, 29, 214, 47}, zoomFactor, whiteText)) << "A";
    EXPECT_TRUE(anyIn(bitmap, {190, 29, 214, 47}, zoomFactor, greyText)) << "A";
    // The configuration page shown: white lines (one pixel wide at zoom 1, so blended there);
    // the open zoom menu: a white label.
    const auto lit = [zoomFactor](const CColor& c) { return zoomFactor > 1.0 ? whiteText(c) : c.red > 130; };
    EXPECT_TRUE(anyIn(bitmap, {384, 12, 398, 18}, zoomFactor, lit)) << "configuration lines";
    EXPECT_TRUE(anyIn(bitmap, {0, 0, 60, 26}, zoomFactor, whiteText)) << "zoom label";
    // The A/B copy arrow in its resting grey.
    EXPECT_TRUE(near(at(275.5, 39), 127 * 200 / 255 + 30 * 55 / 255, 127 * 200 / 255 + 30 * 55 / 255,
                     124 * 200 / 255 + 30 * 55 / 255, 5))
        << "copy arrow";
  }
  // The kit's draw shortened the stored name to the field.
  EXPECT_STREQ(name->getName(), "Wide Mono Monit...g MMMMM *");
}

// The width in points of the ink in a region (in points, at the zoom): from its leftmost to
// its rightmost inked device pixel column.
double inkWidth(VSTGUI::CBitmap* bitmap, const ZEMRect& r, double zoom, const std::function<bool(const CColor&)>& ink)
{
  auto access = VSTGUI::CBitmapPixelAccess::create(bitmap, false);
  if (!access)
    return 0.0;
  int first = -1;
  int last = -1;
  for (uint32_t x = uint32_t(r.left * zoom); x < uint32_t(r.right * zoom); ++x)
  {
    for (uint32_t y = uint32_t(r.top * zoom); y < uint32_t(r.bottom * zoom); ++y)
    {
      CColor c;
      if (access->setPosition(x, y) && (access->getColor(c), ink(c)))
      {
        if (first < 0)
          first = int(x);
        last = int(x);
        break;
      }
    }
  }
  return first < 0 ? 0.0 : (last - first + 1) / zoom;
}

// The "/" between A and B is drawn whole at every zoom: the glyph is about 4 points wide, twice
// the divider it is centred on, and the band around the divider holds no ink of the letters.
TEST_F(BarRender, TheSlashOfTheABSwitchIsDrawnWholeAtEveryZoom)
{
  const ZEMRect divider = ab->getDividerRect();
  ASSERT_EQ(divider, (ZEMRect{215, 30, 217, 48}));
  const auto ink = [](const CColor& c) { return c.red > 60; };
  for (double zoomFactor : {0.85, 1.0, 1.33, 2.0})
  {
    SCOPED_TRACE(zoomFactor);
    auto image = render(zoomFactor);
    ASSERT_TRUE(image);
    const double width = inkWidth(image->getBitmap(), {211, 30, 221, 48}, zoomFactor, ink);
    EXPECT_GE(width, 3.5);
    EXPECT_LE(width, 6.0);
  }
}

TEST_F(BarRender, ZoomMenuAndColumnMenuShowTheirChoicesAndTheScrollbar)
{
  auto image = render(2.0);
  ASSERT_TRUE(image);
  VSTGUI::CBitmap* bitmap = image->getBitmap();
  const auto at = [&](double x, double y) { return zemtest::pixelOf(bitmap, uint32_t(x * 2), uint32_t(y * 2)); };
  // Zoom menu at (10, 60): "100%" highlighted in (14, 104, 126, 124).
  EXPECT_TRUE(near(at(120, 114), 50, 88, 141)) << "chosen zoom";
  EXPECT_TRUE(near(at(120, 74), 23, 24, 27, 3)) << "menu body";
  const CColor separator = at(100, 224);  // above "Increase 5%"
  EXPECT_TRUE(separator.red > 120 && separator.red < 180) << int(separator.red);
  EXPECT_TRUE(near(at(100, 220), 23, 24, 27, 3)) << "beside the separator";
  // Column at (150, 60, 355, 290): 11 of 40 rows, so a thumb of 63.25 points a quarter down
  // its travel of 166.75; the content moved up 145, so preset 10 shows at 119 .. 139.
  EXPECT_DOUBLE_EQ(column->getContentOffset().y, -145.0);
  const ZEMRect thumb = column->getThumbRect();
  EXPECT_DOUBLE_EQ(thumb.getHeight(), 63.25);
  EXPECT_DOUBLE_EQ(thumb.top, 60 + 0.25 * 166.75);
  EXPECT_TRUE(near(at(330, 129), 50, 88, 141)) << "chosen preset";
  const CColor track = at(347, 80);
  EXPECT_LT(track.red, 30) << "dark track above the thumb";
  const CColor pale = at(347, (thumb.top + thumb.bottom) / 2.0);
  EXPECT_GT(pale.blue, 90) << "thumb";
  EXPECT_GT(pale.blue, track.blue + 60);
  EXPECT_GT(pale.blue, pale.red);
}

TEST_F(BarRender, PngFilesOfTheBarAtBothZooms)
{
  for (double zoomFactor : {1.0, 2.0})
  {
    engine.getFrame()->setZoom(zoomFactor);
    const std::string path = renderPath("presetbar-controls-zoom" + std::to_string(int(zoomFactor)) + ".png");
    ASSERT_TRUE(engine.getFrame()->renderToPNG(path, 1.0)) << path;
    unsigned char header[24] = {};
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    const uint32_t width = (uint32_t(header[16]) << 24) | (uint32_t(header[17]) << 16) | (uint32_t(header[18]) << 8) | header[19];
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
    EXPECT_EQ(width, uint32_t(kWidth * zoomFactor));
  }
}

TEST_F(BarRender, PressesDispatchedByTheKitReachTheEditorAsReports)
{
  VSTGUI::CFrame* frame = engine.getFrame();
  engine.getFrame()->setZoom(1.0);
  const struct { double x, y; int tag; float value; } presses[] = {
    {216, 40, 98, 0.0f},  // A/B switch back to A
    {100, 13, 48, 1.0f},  // next preset
    {350, 40, 97, 1.0f},  // redo
    {391, 13, 79, 1.0f},  // configuration button, value unchanged
  };
  for (const auto& p : presses)
  {
    engine.changes.clear();
    VSTGUI::CPoint where(p.x, p.y);
    frame->platformOnMouseDown(where, VSTGUI::kLButton);
    frame->platformOnMouseUp(where, VSTGUI::kLButton);
    ASSERT_EQ(engine.changes.size(), 1u) << p.tag;
    EXPECT_EQ(engine.changes[0].tag, p.tag);
    EXPECT_EQ(engine.changes[0].value, p.value) << p.tag;
  }
}
