// Offscreen renders of the preset browser's three views and the configuration page's two tabs,
// opened and clicked through the editor host with the preset bar, as a host shows them. Probe
// pixels check what each picture is about; the pictures are written as PNG to the build tree's
// renders folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GlobalSettings.h"
#include "gui/host/ZEMFrame.h"
#include "presetbar/PresetBarConfigMenu.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/controls/ZEMCategoryColumn.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/presetbar/BarEditorHost.h"
#include "tests/support/RenderFolder.h"
#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cbitmappixelaccess.h"
#include "vstgui/lib/coffscreencontext.h"

namespace
{

using VSTGUI::CColor;

// Window points of the pages' parts: the pages lie 52 points below the window's top.
constexpr double kPageTop = 52.0;
constexpr double kGroupX[3] = {70.0, 203.0, 336.0};
constexpr double kStripY = kPageTop + 15.0;
constexpr double kAccentY = kPageTop + 23.0;  // inside the 3-point accent along a tab's bottom

const CColor kFactoryBlue(50, 88, 141, 255);
const CColor kUserGreen(49, 139, 119, 255);
const CColor kSelectedGrey(101, 101, 107, 255);

class PageRenders : public ::testing::Test, public zemtest::BarEditorHostFixture
{
protected:
  // The probes are in window points at 100 %, whatever zoom and hints the settings store gave
  // the process when it loaded.
  PageRenders() : savedHints(globalHintsShown)
  {
    globalHintsShown = 1;
    state->zoomPercent = 100;
    host->onIdleTick();
  }
  ~PageRenders() override { globalHintsShown = savedHints; }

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
  static CColor at(VSTGUI::CBitmap* bitmap, double x, double y)
  {
    return zemtest::pixelOf(bitmap, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
  }
  // Mean of red, green and blue over a rectangle of pixels, read through one pixel access.
  static double brightness(VSTGUI::CBitmap* bitmap, int left, int top, int right, int bottom)
  {
    auto access = VSTGUI::CBitmapPixelAccess::create(bitmap, false);
    if (!access)
      return 0.0;
    double sum = 0.0;
    int n = 0;
    for (int y = top; y < bottom; ++y)
    {
      for (int x = left; x < right; ++x)
      {
        VSTGUI::CColor c;
        if (!access->setPosition(static_cast<uint32_t>(x), static_cast<uint32_t>(y)))
          continue;
        access->getColor(c);
        sum += (c.red + c.green + c.blue) / 3.0;
        ++n;
      }
    }
    return n ? sum / n : 0.0;
  }

  VSTGUI::SharedPointer<VSTGUI::COffscreenContext> image;
  int32_t savedHints;
};

TEST_F(PageRenders, ThePresetBrowsersThreeViews)
{
  std::filesystem::create_directories(profile.userPresetFolderPath() + "/Drums");
  host->controlValueChanged(46, 1.0);
  ASSERT_TRUE(host->browserPageShown);

  VSTGUI::CBitmap* application = render("browser-application");
  ASSERT_NE(application, nullptr);
  ASSERT_EQ(application->getWidth(), 405.0);
  EXPECT_EQ(at(application, kGroupX[0], kAccentY), kFactoryBlue) << "the Application segment is selected";
  // Entry 0 of "All" is selected: its row in the preset columns is highlighted.
  EXPECT_EQ(at(application, 380.0, kPageTop + 45.0), kFactoryBlue);
  // The category column's selected "All" row.
  EXPECT_EQ(at(application, 170.0, kPageTop + 45.0), kFactoryBlue);
  const double photo = brightness(application, 40, 453, 160, 573);

  host->click(kGroupX[1], kStripY);
  ASSERT_EQ(state->group, 1);
  VSTGUI::CBitmap* designer = render("browser-designer");
  ASSERT_NE(designer, nullptr);
  EXPECT_EQ(at(designer, kGroupX[1], kAccentY), kFactoryBlue);
  EXPECT_NE(at(designer, kGroupX[0], kAccentY), kFactoryBlue);
  EXPECT_NE(at(designer, 380.0, kPageTop + 45.0), kFactoryBlue) << "no preset picked in the new group";

  host->click(kGroupX[2], kStripY);
  ASSERT_EQ(state->group, 2);
  VSTGUI::CBitmap* user = render("browser-my-presets");
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(at(user, kGroupX[2], kAccentY), kUserGreen) << "My presets is selected in its own colour";
  EXPECT_EQ(at(user, 170.0, kPageTop + 45.0), kUserGreen) << "the category column highlights in green";
  // The logo is gone: the tall category column lies where the photo was.
  EXPECT_GT(std::abs(brightness(user, 40, 453, 160, 573) - photo), 5.0);

  host->click(380.0, kPageTop + 45.0);  // picks the first category's first row: nothing there
  EXPECT_FALSE(host->browserPageShown) << "an empty click closes the browser";
}

TEST_F(PageRenders, TheConfigurationPagesTabs)
{
  host->controlValueChanged(79, 1.0);
  ASSERT_TRUE(host->configPageShown);
  VSTGUI::CBitmap* global = render("config-global-settings");
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(at(global, 100.0, kAccentY), kFactoryBlue) << "Global settings is selected";
  // Hints are shown: the "Show" option is the selected one.
  EXPECT_EQ(at(global, 395.0, kPageTop + 103.0), kSelectedGrey);
  const CColor overPanel = at(global, 200.0, 400.0);

  host->click(300.0, kStripY);  // "Plugin settings"
  ASSERT_TRUE(host->configPageShown);
  VSTGUI::CBitmap* plugin = render("config-plugin-settings");
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(at(plugin, 300.0, kAccentY), kFactoryBlue) << "Plugin settings is selected";
  EXPECT_NE(at(plugin, 100.0, kAccentY), kFactoryBlue);
  EXPECT_NE(at(plugin, 200.0, 400.0), overPanel) << "below the strip the panel shows again";

  host->click(100.0, kStripY);  // back to "Global settings": the whole page again
  ASSERT_TRUE(host->configPageShown);
  VSTGUI::CBitmap* back = render("config-global-again");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(at(back, 200.0, 400.0), overPanel);

  host->click(200.0, 400.0);  // an empty part of the page
  EXPECT_FALSE(host->configPageShown);
}

TEST_F(PageRenders, ClosingTheEditorWithAPageShownAndReopeningStartsThePagesAfresh)
{
  for (int round = 0; round < 3; ++round)
  {
    SCOPED_TRACE(round);
    host->controlValueChanged(46, 1.0);
    ASSERT_TRUE(host->browserPageShown);
    host->click(kGroupX[2], kStripY);
    EXPECT_EQ(state->group, 2);
    host->controlValueChanged(79, 1.0);  // the configuration page replaces the browser
    EXPECT_FALSE(host->browserPageShown);
    ASSERT_TRUE(host->configPageShown);
    reopen();
    EXPECT_FALSE(host->browserPageShown);
    EXPECT_FALSE(host->configPageShown);
    ASSERT_NE(host->presetBrowser, nullptr);
    ASSERT_NE(host->configPage, nullptr);
    // The new browser opens on the state's group: My presets with its tall column.
    EXPECT_EQ(host->presetBrowser->group, 2);
    EXPECT_EQ(host->presetBrowser->categoryColumn->getViewSize(), host->presetBrowser->tallCategoryRect);
    state->group = 0;
    state->category = 0;
    state->entry = 0;
  }
}

}  // namespace
