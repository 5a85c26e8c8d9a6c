// Offscreen renders of the editor with the preset bar: the bar's states ("CP:" after a paste,
// the modified mark, a shortened long name, setup B, the configuration button lit, the zoom
// menu open) and the whole editor at 70, 125, 200 and 400 %. Each render is checked where the
// picture is the point and written as a PNG to the build tree's renders folder for people to
// look at.
#include <gtest/gtest.h>

#include <string>

#include "core/PresetSelection.h"
#include "gui/host/ZEMFrame.h"
#include "presetbar/controls/PresetBarConfigMenuButton.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/PresetBarScaleMenuButton.h"
#include "presetbar/PresetClipboard.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/presetbar/BarEditorHost.h"
#include "tests/support/RenderFolder.h"
#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/coffscreencontext.h"

using zemtest::BarEditorHostFixture;

namespace
{

class EditorWithBarRenders : public ::testing::Test, public BarEditorHostFixture
{
protected:
  // Renders the frame at one pixel a window point, writes it, and keeps the image.
  VSTGUI::CBitmap* render(const std::string& name)
  {
    image = host->getZEMFrame()->render(1.0);
    if (!image)
      return nullptr;
    const std::string path = renderPath(name + ".png");
    EXPECT_TRUE(host->getZEMFrame()->renderToPNG(path, 1.0));
    std::printf("render: %s\n", path.c_str());
    return image->getBitmap();
  }
  // Mean brightness of the red channel over a rectangle of device pixels.
  static double brightness(VSTGUI::CBitmap* bitmap, int left, int top, int right, int bottom)
  {
    double sum = 0.0;
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x, ++n)
        sum += zemtest::pixelOf(bitmap, static_cast<uint32_t>(x), static_cast<uint32_t>(y)).red;
    return n ? sum / n : 0.0;
  }

  VSTGUI::SharedPointer<VSTGUI::COffscreenContext> image;
};

TEST_F(EditorWithBarRenders, TheBarsStates)
{
  VSTGUI::CBitmap* plain = render("bar-default");
  ASSERT_NE(plain, nullptr);
  // The light name field between the previous/next arrows and the undo/redo icons.
  EXPECT_EQ(zemtest::pixelOf(plain, 140, 13), VSTGUI::CColor(223, 223, 223, 255));
  const double unlit = brightness(plain, 384, 8, 399, 19);

  host->controlValueChanged(79, 1.0);
  VSTGUI::CBitmap* lit = render("bar-config-page-open");
  ASSERT_NE(lit, nullptr);
  EXPECT_GT(brightness(lit, 384, 8, 399, 19), unlit) << "the configuration button is lit";
  host->controlValueChanged(79, 1.0);

  ASSERT_TRUE(copyPresetToClipboard(state));
  host->controlValueChanged(67, 1.0);
  ASSERT_NE(render("bar-pasted"), nullptr);
  EXPECT_STREQ(host->nameControl->getEntryLabel(), "CP:");

  setPresetName(state->activeCurrent, "Mids");
  master.setParameter(1, 0.61);
  host->setParameter(1, 0.61);
  ASSERT_NE(render("bar-modified"), nullptr);
  EXPECT_STREQ(host->nameControl->getName(), "Mids *");

  setPresetName(state->activeCurrent, "WWWWWWWWWWWWWWWWWWWWWWW");  // wider than the field
  host->setParameter(85, 1.0);
  VSTGUI::CBitmap* shortened = render("bar-long-name");
  ASSERT_NE(shortened, nullptr);
  EXPECT_NE(std::string(host->nameControl->getName()).find("..."), std::string::npos)
      << host->nameControl->getName();

  host->controlValueChanged(98, 1.0);
  ASSERT_NE(render("bar-setup-b"), nullptr);
  EXPECT_FALSE(isSetupAActive(state));
}

TEST_F(EditorWithBarRenders, TheZoomMenuOpen)
{
  host->click(30.0, 13.0);  // the zoom button opens its menu
  VSTGUI::CBitmap* open = render("zoom-menu-open");
  ASSERT_NE(open, nullptr);
  EXPECT_GT(host->zoomButton->getValue(), 0.5) << "the button shows the open look";
}

TEST_F(EditorWithBarRenders, TheWholeEditorZoomed)
{
  const struct
  {
    int percent;
    int width;
    int height;
  } cases[] = {{70, 283, 428}, {125, 506, 765}, {200, 810, 1224}, {400, 1620, 2448}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.percent);
    state->zoomPercent = c.percent;
    host->onIdleTick();
    VSTGUI::CBitmap* bitmap = render("editor-" + std::to_string(c.percent));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(static_cast<int>(bitmap->getWidth()), c.width);
    EXPECT_EQ(static_cast<int>(bitmap->getHeight()), c.height);
    // The name field scales with the zoom: its point (140, 13) lands at the zoomed pixel.
    const double z = host->getEditorZoom();
    EXPECT_EQ(zemtest::pixelOf(bitmap, static_cast<uint32_t>(140 * z), static_cast<uint32_t>(13 * z)),
              VSTGUI::CColor(223, 223, 223, 255));
  }
}

}  // namespace
