// The zoom button, its menu and the resize corner: wheel steps and their limits, the reset
// click, opening and closing the menu, picks applied through the button (percentages kept on
// the primary screen, the 5 % steps not), and what the menu and the corner draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/kit/ZEMGuiGlobals.h"
#include "platform/screen/ZEMPrimaryScreen.h"
#include "presetbar/PresetBarZoomHost.h"
#include "presetbar/controls/PresetBarScaleCornerControl.h"
#include "presetbar/controls/PresetBarScaleMenuButton.h"
#include "presetbar/controls/PresetBarScaleOptionMenu.h"
#include "presetbar/controls/PresetBarScaleOptionMenuHandler.h"
#include "tests/gui/support/FakeGraphicalEngine.h"
#include "tests/gui/support/MouseDriver.h"
#include "tests/gui/support/PeeringContainer.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::FakeGraphicalEngine;
using zemtest::MouseDriver;
using zemtest::PeeringContainer;
using zemtest::RecordingDrawContext;

namespace
{
// Screen size that testScreen hands the platform. SetUp resets all three values before each test,
// and tests change them between picks to move the limit that a percentage pick is held to.
int screenWidth = 1920;
int screenHeight = 1080;
bool screenKnown = true;

// Installed with setPrimaryScreenSizeSource as the primary screen's size. With screenKnown off it
// returns false and leaves width and height untouched, which is how a test stands for a screen
// whose size cannot be read.
bool testScreen(int& width, int& height)
{
  if (!screenKnown)
    return false;
  width = screenWidth;
  height = screenHeight;
  return true;
}

// The bar as the zoom menu sees it: the 405 x 560 panel below the 52-point strip.
struct FakeBar : PresetBarZoomHost
{
  // The panel is 405 wide and 560 high below the strip, so its bottom at 612 is the editor height
  // that the percentage limit divides into. For example, (1080 - 60) / 612 = 1.666 is shown as 166
  // %.
  ZEMRect page{0, 52, 405, 612};
  // Host header height, added to the editor height in the limit. With 102 the divisor becomes 714,
  // and a 1080-high screen allows 142 %.
  int extra = 0;
  ZEMRect getConfigPageRect() override { return page; }
  int getExtraEditorHeight() override { return extra; }
};

// What the bar hears from the zoom button: each report with the zoom and user-change flag.
struct ButtonReport
{
  double zoom;
  bool userChange;
  // The button's control value: 0.0 with the menu closed, 1.0 in the open look.
  float value;
};

// Row order of the menu's items, matching the texts and ids the first test checks. pick(k150)
// therefore clicks the fifth row.
enum ItemPosition
{
  k70, k85, k100, k125, k150, k175, k200, k250, kIncrease, kDecrease, kClose
};

struct ZoomMenuFixture : ::testing::Test
{
  FakeGraphicalEngine engine;
  FakeBar bar;
  PeeringContainer* barContainer = nullptr;
  PresetBarScaleMenuButton* button = nullptr;
  PresetBarScaleOptionMenuHandler* handler = nullptr;
  MouseDriver* buttonMouse = nullptr;
  // Filled by the button peer's onNotify, one report each time the button notifies; applied()
  // reads it from the newest end.
  std::vector<ButtonReport> reports;

  // The button is added before the handler is built, because rectBeside takes its rect from the
  // button's view size. setUp then links the handler to both the button and the fake bar.
  void SetUp() override
  {
    screenWidth = 1920;
    screenHeight = 1080;
    screenKnown = true;
    ZEMPlatform::setPrimaryScreenSizeSource(testScreen);
    barContainer = new PeeringContainer({0, 0, 405, 52}, &engine);
    button = new PresetBarScaleMenuButton({0, -1, 60, 27});
    barContainer->addControl(button);
    handler = new PresetBarScaleOptionMenuHandler(PresetBarScaleOptionMenuHandler::rectBeside(button->getViewSize()));
    handler->setUp(button, &bar);
    barContainer->addControl(handler);
    buttonMouse = new MouseDriver(button);
    // Each report captures the zoom, the user-change flag and the value at the moment of the
    // notify, so later changes to the button do not alter earlier reports.
    buttonMouse->peer()->onNotify = [this]() {
      reports.push_back(ButtonReport{button->getZoom(), button->isUserChange(), static_cast<float>(button->getValue())});
    };
  }
  // The screen source is set back to nullptr so the fixture's global testScreen stays installed
  // only while a test runs.
  void TearDown() override
  {
    delete buttonMouse;
    delete barContainer;
    ZEMPlatform::setPrimaryScreenSizeSource(nullptr);
  }

  // Yields nullptr if the handler's option menu is not a PresetBarScaleOptionMenu.
  PresetBarScaleOptionMenu* menu() { return dynamic_cast<PresetBarScaleOptionMenu*>(handler->getOptionMenu()); }
  // Press and release land at the middle of the 60 x 27 button. The reports are then cleared so
  // the open notify, whose user-change flag is off, never reaches applied().
  void openMenu()
  {
    engine.mouse = ZEMPoint{30, 13};
    buttonMouse->press(30, 13);
    buttonMouse->release(30, 13);
    reports.clear();
  }
  // A click on the item at the position in the open menu.
  void pick(int position)
  {
    // Rows are 20 points high from 4 points down, and the +10 hits a row's middle. For example,
    // k150 = 4 gives y = 4 + 80 + 10 = 94.
    MouseDriver list(menu());
    list.press(50, 4 + 20 * position + 10);
  }
  // The zoom the bar is asked to apply: the last report with the user-change flag set.
  double applied() const
  {
    // Walks back from the newest report. -1.0 means no report asked for a zoom, which the closing
    // tests expect.
    for (auto r = reports.rbegin(); r != reports.rend(); ++r)
    {
      if (r->userChange)
        return r->zoom;
    }
    return -1.0;
  }
};
}  // namespace

TEST_F(ZoomMenuFixture, ButtonStartsAtOneHundredPerCentAndTheHandlerSitsBesideIt)
{
  EXPECT_STREQ(button->getLabel(), "100%");
  EXPECT_EQ(button->getTag(), 76);
  EXPECT_EQ(button->getZoom(), 1.0);
  EXPECT_EQ(button->getValue(), 0.0);
  EXPECT_EQ(button->getFont(), globalFontArial14);
  EXPECT_FALSE(button->isUserChange());
  EXPECT_EQ(handler->getViewSize(), (ZEMRect{61, -1, 62, 27}));
  EXPECT_EQ(handler->getTag(), 76);
  EXPECT_EQ(handler->getPlacementMode(), ZEMCustomizableOptionMenuPackageHandler::kPlaceBelowLeftAligned);
  EXPECT_EQ(button->getHandler(), handler);
  EXPECT_EQ(handler->getZoomButton(), button);
  const char* const texts[] = {"70%", "85%", "100%", "125%", "150%", "175%", "200%", "250%", "Increase 5%", "Decrease 5%", "Close"};
  const int ids[] = {70, 85, 100, 125, 150, 175, 200, 250, 11, 12, 0};
  ASSERT_EQ(menu()->getItemCount(), 11);
  for (int i = 0; i < 11; ++i)
  {
    EXPECT_STREQ(menu()->getItem(i)->text, texts[i]);
    EXPECT_EQ(menu()->getItem(i)->id, ids[i]);
  }
  // The menu's own view size is 340 high, while the rect the handler places on opening is 228
  // high, as the next test and the draw test check.
  EXPECT_EQ(menu()->getViewSize(), (ZEMRect{0, 0, 120, 340}));
}

TEST_F(ZoomMenuFixture, WheelStepsFivePerCentOrOneWithShiftWithinTheZoomRange)
{
  // Wheel steps from the table: a distance of 3.0 still moves one 5 % step (1.0 to 1.05), a
  // distance of 0.05 moves that fraction of a step (1.0025), and shift makes the step 1 %. The
  // step stops at 0.7 and at 4.0. A start of 0.0 reports 1.0.
  const struct { double start; float distance; int buttons; double expected; } cases[] = {
    {1.0, 1.0f, 0, 1.05},  {1.0, 3.0f, 0, 1.05},  {1.0, 1.0f, kButtonShift, 1.01}, {1.0, -1.0f, 0, 0.95},
    {0.7, -1.0f, 0, 0.7},  {4.0, 1.0f, 0, 4.0},   {1.0, 0.05f, 0, 1.0025},          {0.0, 0.0f, 0, 1.0},
  };
  for (const auto& c : cases)
  {
    button->setZoomDisplay(c.start);
    reports.clear();
    EXPECT_TRUE(buttonMouse->wheel(30, 13, c.distance, c.buttons));
    ASSERT_EQ(reports.size(), 1u) << c.start << " " << c.distance;
    EXPECT_TRUE(reports[0].userChange);
    EXPECT_NEAR(reports[0].zoom, c.expected, 1e-9) << c.start << " " << c.distance;
  }
  // The bar writes the display back: the label shows the rounded per cent.
  button->setZoomDisplay(1.05);
  EXPECT_STREQ(button->getLabel(), "105%");
  EXPECT_FALSE(button->isUserChange());
  button->setZoomDisplay(1.0e30);
  EXPECT_STREQ(button->getLabel(), "1000000%");
}

// The first press only opens the menu: one report with the user-change flag off. The second press
// closes it and puts the value back to 0.0 without asking for a zoom.
TEST_F(ZoomMenuFixture, PressOpensTheMenuAndASecondPressClosesItWithoutAskingForAZoom)
{
  engine.mouse = ZEMPoint{30, 13};
  EXPECT_EQ(buttonMouse->press(30, 13), kMouseHandled);
  buttonMouse->release(30, 13);
  EXPECT_TRUE(handler->isOpen());
  ASSERT_EQ(engine.inFrame.size(), 1u);
  EXPECT_EQ(button->getValue(), 1.0);  // the open look
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].userChange);
  // Placed under the button: left edges aligned, shifted back by the button's width.
  EXPECT_EQ(handler->getMenuRect().getWidth(), 120.0);
  // 228 is eleven rows of 20 plus 4 points above and below.
  EXPECT_EQ(handler->getMenuRect().getHeight(), 228.0);

  buttonMouse->press(30, 13);
  EXPECT_FALSE(handler->isOpen());
  EXPECT_TRUE(engine.inFrame.empty());
  EXPECT_EQ(button->getValue(), 0.0);
  EXPECT_EQ(applied(), -1.0);
}

// The zoom is set to 2.0 first so the reset to 1.0 is visible. The press answers kMouseNotHandled,
// yet still asks for 100 % and closes the open menu.
TEST_F(ZoomMenuFixture, CtrlAltOrDoubleClickResetsToOneHundredPerCentAndClosesTheMenu)
{
  for (int modifier : {kButtonCtrl, kButtonAlt, kButtonDoubleClick})
  {
    button->setZoomDisplay(2.0);
    openMenu();
    ASSERT_TRUE(handler->isOpen());
    EXPECT_EQ(buttonMouse->press(30, 13, kButtonLeft | modifier), kMouseNotHandled) << modifier;
    EXPECT_EQ(applied(), 1.0) << modifier;
    EXPECT_EQ(button->getValue(), 0.0);
    EXPECT_FALSE(handler->isOpen()) << modifier;
    EXPECT_TRUE(engine.inFrame.empty());
  }
}

TEST_F(ZoomMenuFixture, PercentagePicksAreKeptOnThePrimaryScreen)
{
  // Worked limits: (1080 - 60) / 612 = 1.666 becomes 1.66 and 1020 / 714 = 1.428 becomes 1.42, so
  // the limit drops to whole per cent. On 3840 x 2160 the limit of 3.43 leaves 250 % alone.
  const struct { int width, height, extra; int position; double expected; const char* label; } cases[] = {
    {1920, 1080, 0, k250, 1.66, "166%"},    // (1080 - 60) / (560 + 52) is the limit
    {1920, 1080, 102, k250, 1.42, "142%"},  // a host header of 102 points: (1080 - 60) / 714
    {1920, 1080, 0, k150, 1.5, "150%"},
    {1920, 1080, 0, k70, 0.7, "70%"},
    {1920, 1080, 0, k85, 0.85, "85%"},
    {3840, 2160, 0, k250, 2.5, "250%"},
    {800, 1600, 0, k200, 1.97, "197%"},     // the width limits: 800 / 405
    {200, 100, 0, k100, 0.7, "70%"},        // too small even for 70 %: the smallest zoom
  };
  for (const auto& c : cases)
  {
    screenWidth = c.width;
    screenHeight = c.height;
    bar.extra = c.extra;
    // Each case starts from 100 % with a freshly opened menu. After a pick the menu is closed and
    // its selection and hover are cleared, so no case inherits the last one's row.
    button->setZoomDisplay(1.0);
    openMenu();
    pick(c.position);
    EXPECT_NEAR(applied(), c.expected, 1e-12) << c.label;
    EXPECT_STREQ(button->getLabel(), c.label);
    EXPECT_FALSE(handler->isOpen()) << c.label;
    EXPECT_EQ(button->getValue(), 0.0);
    EXPECT_EQ(menu()->getSelectedIndex(), -1);
    EXPECT_EQ(menu()->getHoverIndex(), -1);
  }
}

TEST_F(ZoomMenuFixture, WithoutAScreenOrABarThePickStands)
{
  // With no screen size the pick is not limited, so 250 % stands.
  screenKnown = false;
  openMenu();
  pick(k250);
  EXPECT_NEAR(applied(), 2.5, 1e-12);

  screenKnown = true;
  screenWidth = 640;
  screenHeight = 480;
  // With the bar removed, a 640 x 480 screen, which would hold 200 % down to 70 %, no longer
  // limits the pick.
  handler->setBar(nullptr);
  reports.clear();
  openMenu();
  pick(k200);
  EXPECT_NEAR(applied(), 2.0, 1e-12);
}

TEST_F(ZoomMenuFixture, FivePerCentStepsAreClampedButNotLimitedByTheScreen)
{
  screenWidth = 400;  // would limit a percentage to 98 %
  screenHeight = 2000;
  const struct { double start; int position; double expected; } cases[] = {
    {0.97, kIncrease, 1.02}, {0.72, kDecrease, 0.7}, {1.0, kIncrease, 1.05}, {3.98, kIncrease, 4.0}};
  for (const auto& c : cases)
  {
    button->setZoomDisplay(c.start);
    if (!handler->isOpen())
      openMenu();
    reports.clear();
    pick(c.position);
    EXPECT_NEAR(applied(), c.expected, 1e-12) << c.start;
    // The menu keeps its open look until the bar's zoom command closes it.
    EXPECT_EQ(button->getValue(), 1.0);
  }
  // The menu is still open from the loop. The label follows the step to 102 % even though this
  // 400-wide screen would hold a percentage pick to 98 %.
  button->setZoomDisplay(0.97);
  pick(kIncrease);
  EXPECT_STREQ(button->getLabel(), "102%");
}

TEST_F(ZoomMenuFixture, CloseOrAClickBesideTheItemsClosesWithoutAZoom)
{
  button->setZoomDisplay(1.25);
  openMenu();
  // Close has id 0: it shuts the menu, asks for no zoom and keeps 125 %.
  pick(kClose);
  EXPECT_FALSE(handler->isOpen());
  EXPECT_EQ(applied(), -1.0);
  EXPECT_EQ(button->getZoom(), 1.25);
  EXPECT_EQ(button->getValue(), 0.0);

  openMenu();
  MouseDriver list(menu());
  // Rows end at 4 + 11 * 20 = 224, so y 226 falls inside the 228-high menu but on no item.
  list.press(117, 226);  // inside the menu, beside the last item
  EXPECT_FALSE(handler->isOpen());
  EXPECT_EQ(applied(), -1.0);
  EXPECT_EQ(button->getZoom(), 1.25);
}

TEST_F(ZoomMenuFixture, MenuDrawsItsPanelItemsAndSeparatorsAboveTheStepsAndClose)
{
  openMenu();
  RecordingDrawContext dc;
  menu()->draw(&dc);
  // Separators sit at 4 + 8 * 20 = 164, under the 250% row, and at 4 + 10 * 20 = 204, above Close.
  const auto rects = dc.calls("drawRect");
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects[0].rect, (ZEMRect{0, 0, 120, 228}));
  EXPECT_EQ(rects[0].style, kZEMDrawFilledAndStroked);
  EXPECT_TRUE(rects[0].fillColour.sameRGBA(ColourRecord::make(22, 23, 26, 200)));
  EXPECT_EQ(dc.strings().size(), 11u);
  const auto lines = dc.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].from, (ZEMPoint{0, 164}));
  EXPECT_EQ(lines[0].to, (ZEMPoint{120, 164}));
  EXPECT_EQ(lines[1].from, (ZEMPoint{0, 204}));
  EXPECT_TRUE(lines[1].frameColour.sameRGBA(ColourRecord::make(184, 184, 184, 200)));
  EXPECT_EQ(lines[1].lineWidth, 1.0);
}

TEST_F(ZoomMenuFixture, OpenMenuDrawsAHaloAroundTheLabel)
{
  RecordingDrawContext closed;
  button->draw(&closed);
  ASSERT_EQ(closed.strings().size(), 1u);
  EXPECT_TRUE(closed.strings()[0].fontColour.sameRGBA(ColourRecord::make(184, 184, 184, 255)));

  // The open look draws 18 strings where the closed look draws one. String 0 sits two points right
  // of the view rect and string 15 one point up and left, both offset copies around the label.
  // String 17 is drawn in the button's own rect.
  openMenu();
  RecordingDrawContext open;
  button->draw(&open);
  const auto strings = open.strings();
  ASSERT_EQ(strings.size(), 18u);
  EXPECT_EQ(strings[0].rect, (ZEMRect{2, -1, 62, 27}));
  EXPECT_EQ(strings[15].rect, (ZEMRect{1, -2, 61, 26}));
  EXPECT_TRUE(strings[0].fontColour.sameRGBA(ColourRecord::make(208, 224, 238, 30)));
  EXPECT_TRUE(strings[16].fontColour.sameRGBA(ColourRecord::make(250, 250, 250, 255)));
  EXPECT_EQ(strings[17].rect, button->getViewSize());
}

TEST(ResizeCorner, DrawsAShadedTriangleWithSixGripLinesAndTakesNoMouse)
{
  // The corner is 20 x 20 at the panel's bottom right. Press, drag and wheel are all taken, but
  // none produces a report or changes its zoom.
  auto* corner = new PresetBarScaleCornerControl({385, 540, 405, 560});
  MouseDriver mouse(corner);
  EXPECT_EQ(corner->getTag(), 76);
  EXPECT_EQ(corner->getZoom(), 1.0);
  EXPECT_EQ(mouse.press(395, 550), kMouseHandled);
  mouse.move(396, 551);
  mouse.release(396, 551);
  EXPECT_TRUE(mouse.wheel(395, 550, 1.0f));
  EXPECT_TRUE(mouse.reports.empty());
  EXPECT_EQ(corner->getZoom(), 1.0);

  RecordingDrawContext dc;
  corner->draw(&dc);
  const auto triangle = dc.calls("drawPolygon").at(0);
  EXPECT_EQ(triangle.points, (std::vector<ZEMPoint>{{385, 560}, {405, 560}, {405, 540}, {385, 560}}));
  EXPECT_EQ(triangle.style, kZEMDrawFilled);
  EXPECT_TRUE(triangle.fillColour.sameRGBA(ColourRecord::make(0, 0, 0, 50)));
  const auto lines = dc.lines();
  ASSERT_EQ(lines.size(), 6u);
  for (int k = 0; k < 6; ++k)
  {
    EXPECT_EQ(lines[k].from, (ZEMPoint{385.0 + 4 * k, 560}));
    EXPECT_EQ(lines[k].to, (ZEMPoint{405, 540.0 + 4 * k}));
    EXPECT_EQ(lines[k].lineWidth, 2.0);
    EXPECT_TRUE(lines[k].frameColour.sameRGBA(ColourRecord::make(255, 255, 255, 100)));
  }
}

TEST(ZoomRange, FactorsAreBroughtIntoSeventyToFourHundredPerCent)
{
  // Factors of 0.01 and below, negatives included, come back as 1.0. The others are held to
  // 0.7..4.0, so 0.5 gives 0.7 and 5.0 gives 4.0.
  const struct { double in, out; } cases[] = {{0.0, 1.0}, {0.005, 1.0}, {0.01, 1.0}, {0.5, 0.7}, {0.7, 0.7},
                                              {1.33, 1.33}, {4.0, 4.0}, {5.0, 4.0}, {-2.0, 1.0}};
  for (const auto& c : cases)
    EXPECT_EQ(PresetBarScaleMenuButton::clampedZoom(c.in), c.out) << c.in;
}

TEST(ZoomMenuWithoutButton, APickStillClosesTheMenu)
{
  FakeGraphicalEngine engine;
  auto* container = new PeeringContainer({0, 0, 405, 52}, &engine);
  auto* handler = new PresetBarScaleOptionMenuHandler({61, -1, 62, 27});
  // The handler has neither a button nor a bar. A press at its own left edge still opens it, and
  // the k150 row at y 94 still closes it and empties the engine's frame list.
  handler->setUp(nullptr, nullptr);
  container->addControl(handler);
  {
    MouseDriver press(handler);
    press.press(61, 13);
    ASSERT_TRUE(handler->isOpen());
    MouseDriver list(handler->getOptionMenu());
    list.press(50, 4 + 20 * k150 + 10);
    EXPECT_FALSE(handler->isOpen());
    EXPECT_TRUE(engine.inFrame.empty());
  }
  delete container;
}
