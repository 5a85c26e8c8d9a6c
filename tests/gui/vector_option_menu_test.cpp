// The self-drawn option menu: item layout, value to item, picking and reporting, clicks beside
// the items and outside the pop-up, the handler's pop-up containers through the engine of its
// container, placement and catchers, the tag kept in step without a loop, and the pop-up freed.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "gui/controls/ZEMCustomizableOptionMenu.h"
#include "gui/controls/ZEMCustomizableOptionMenuMouseCatcher.h"
#include "gui/controls/ZEMCustomizableOptionMenuPackageHandler.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "tests/gui/support/FakeGraphicalEngine.h"
#include "tests/gui/support/MouseDriver.h"
#include "tests/gui/support/PeeringContainer.h"
#include "tests/gui/support/ShapeRecordingContext.h"

using zemtest::FakeGraphicalEngine;
using zemtest::MouseDriver;
using zemtest::PeeringContainer;
using zemtest::ShapeRecordingContext;

namespace
{
// Five item texts; each test pairs them with its own ids.
const char* const kZooms[] = {"70 %", "100 %", "150 %", "200 %", "400 %"};

// A handler at (300, 10, 360, 34) in a panel of the fake editor, with a five-item menu.
struct OptionMenuFixture : ::testing::Test
{
  FakeGraphicalEngine engine;
  PeeringContainer* panel = nullptr;
  ZEMCustomizableOptionMenuPackageHandler* handler = nullptr;
  MouseDriver* button = nullptr;

  void SetUp() override
  {
    // The panel knows the engine, which is what lets the handler get pop-up containers.
    panel = new PeeringContainer({0, 0, 800, 600}, &engine);
    handler = new ZEMCustomizableOptionMenuPackageHandler({300, 10, 360, 34});
    panel->addControl(handler);
    button = new MouseDriver(handler);
    for (int i = 0; i < 5; ++i)
      handler->getOptionMenu()->addItem(kZooms[i], 0, 100 + i);
  }
  void TearDown() override
  {
    // The driver goes first, since deleting the panel also deletes the handler it drives.
    delete button;
    delete panel;  // takes the handler and with it the pop-up
  }

  ZEMCustomizableOptionMenu* menu() const { return handler->getOptionMenu(); }
  // Opens the pop-up with a click at the button's centre (the engine reports the mouse there).
  void open()
  {
    engine.mouse = ZEMPoint{330, 22};
    button->press(330, 22);
    button->release(330, 22);
  }
};
}  // namespace

TEST(OptionMenu, ItemsAreStackedOneItemHeightApartAndLayoutFitsThem)
{
  ZEMCustomizableOptionMenu* menu = new ZEMCustomizableOptionMenu({0, 0, 200, 340}, 75);
  MouseDriver driver(menu);
  for (int i = 0; i < 5; ++i)
    menu->addItem(kZooms[i], 0, i);
  for (int i = 0; i < 5; ++i)
  {
    const OptionMenuItem* item = menu->getItem(i);
    ASSERT_NE(item, nullptr);
    // Each item is inset 4 points from the sides and 20 high: item 2 is {4, 44, 196, 64}.
    EXPECT_EQ(item->rect, (ZEMRect{4, 4.0 + 20 * i, 196, 24.0 + 20 * i})) << i;
    EXPECT_FALSE(item->notSelectable);
    EXPECT_EQ(item->id, i);
  }
  EXPECT_TRUE(menu->isLayoutNeeded());
  menu->layoutIfNeeded();
  // Layout shrinks the menu to fit its items: 4 + 5 * 20 + 4 = 108.
  EXPECT_EQ(menu->getViewSize(), (ZEMRect{0, 0, 200, 108}));
  EXPECT_EQ(menu->getMenuRect(), (ZEMRect{0, 0, 200, 108}));
  EXPECT_FALSE(menu->isLayoutNeeded());
  EXPECT_FALSE(menu->getReportMouseDown());
}

TEST(OptionMenu, ItemTextsAreCutToSixtyThreeCharacters)
{
  ZEMCustomizableOptionMenu menu({0, 0, 200, 340}, 75);
  menu.addItem(std::string(100, 'z').c_str(), 0, 1);
  menu.addItem(nullptr, 0, 2);
  // A 100-character text is kept as its first 63 characters, and a null text becomes empty.
  EXPECT_EQ(std::string(menu.getItem(0)->text).size(), 63u);
  EXPECT_STREQ(menu.getItem(1)->text, "");
}

TEST(OptionMenu, ValueSelectsTheNearestItem)
{
  ZEMCustomizableOptionMenu menu({0, 0, 200, 340}, 75);
  for (int i = 0; i < 5; ++i)
    menu.addItem(kZooms[i], 0, i);
  // The index is the value times (count - 1) rounded to the nearest: 0.13 * 4 = 0.52 picks 1 and
  // 0.1 * 4 = 0.4 picks 0. Values past 1, such as 1.7, select nothing (-1).
  const struct { double value; int selected; } cases[] = {{0.5, 2}, {1.0, 4}, {0.0, 0}, {0.1, 0}, {0.13, 1}, {1.7, -1}};
  for (const auto& c : cases)
  {
    menu.setValue(c.value);
    EXPECT_EQ(menu.getSelectedIndex(), c.selected) << c.value;
  }
  menu.setValue(0.75);
  // NaN is ignored: both the selection and the value from 0.75 stay.
  menu.setValue(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(menu.getSelectedIndex(), 3);
  EXPECT_DOUBLE_EQ(menu.getValue(), 0.75);
}

TEST_F(OptionMenuFixture, PickingTheFourthOfFiveReportsThreeQuartersOnceAndCloses)
{
  open();
  ASSERT_TRUE(handler->isOpen());
  MouseDriver list(menu());
  // y 74 lies in item 3 (64..84); the pick is reported under the handler's tag 76 as 3 / 4.
  EXPECT_EQ(list.press(50, 4 + 3 * 20 + 10), kMouseHandledNoTracking);
  ASSERT_EQ(list.reports.size(), 1u);
  EXPECT_EQ(list.reports[0].tag, 76);
  EXPECT_FLOAT_EQ(list.reports[0].value, 0.75f);
  EXPECT_EQ(menu()->getSelectedIndex(), 3);
  EXPECT_FALSE(handler->isOpen());
  // Once the pop-up closes it is taken out of the frame.
  EXPECT_TRUE(engine.inFrame.empty());
}

TEST_F(OptionMenuFixture, APickRedrawsTheButtonThatShowsTheChoice)
{
  open();
  MouseDriver list(menu());
  // The handler's button shows the current choice, so a pick must invalidate it.
  const int before = button->peer()->invalidations;
  list.press(50, 4 + 1 * 20 + 10);
  EXPECT_GT(button->peer()->invalidations, before);
}

TEST_F(OptionMenuFixture, ButtonOpensThePopupThroughItsContainersEngineAndClosesItAgain)
{
  EXPECT_FALSE(handler->getReportMouseDown());
  // The handler starts with tag 76 and does not report mouse-downs itself.
  EXPECT_EQ(handler->getTag(), 76);
  open();
  ASSERT_TRUE(handler->isOpen());
  ASSERT_EQ(engine.inFrame.size(), 1u);
  EXPECT_EQ(engine.inFrame[0], handler->getPopupContainer());
  auto* popup = dynamic_cast<PeeringContainer*>(handler->getPopupContainer());
  auto* list = dynamic_cast<PeeringContainer*>(handler->getMenuContainer());
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(popup->containsViewContainer(list, false));
  EXPECT_TRUE(list->containsControl(menu(), false));
  EXPECT_EQ(popup->shown.size(), 4u);
  // The pop-up covers a 1920 by 1080 area, and both it and the list get a fully transparent
  // background.
  EXPECT_EQ(popup->size, (ZEMRect{0, 0, 1920, 1080}));
  EXPECT_EQ(popup->backgroundColours.at(0).alpha, 0);
  EXPECT_EQ(list->backgroundColours.at(0).alpha, 0);
  // Below the button, right edges aligned for a 200-wide list.
  EXPECT_EQ(handler->getMenuRect(), (ZEMRect{160, 35, 360, 143}));
  EXPECT_EQ(list->viewSizes.back(), (ZEMRect{160, 35, 360, 143}));

  // A second click on the button closes the pop-up.
  open();
  EXPECT_FALSE(handler->isOpen());
  EXPECT_TRUE(engine.inFrame.empty());
  // A third click opens the same pop-up again.
  open();
  // Reopening reuses the same containers, so the engine has still made only two, the pop-up and
  // the list.
  EXPECT_EQ(engine.inFrame.at(0), popup);
  EXPECT_EQ(engine.made.size(), 2u);
}

TEST_F(OptionMenuFixture, PlacementFollowsTheModeFromTheButtonsFrameCorner)
{
  // The editor reports the mouse at (340, 20) for a press 10 points into a button at the
  // panel's (300, 10): the button's corner is then at (330, 10) in frame coordinates.
  const struct { int mode; ZEMRect placed; } cases[] = {
    {8, {330, 35, 530, 143}},
    {4, {330, -99, 530, 9}},
    {1, {190, 35, 390, 143}},
  };
  // The anchor is the engine's mouse minus the press point's offset in the button: (340, 20) -
  // (10, 10) = (330, 10).
  for (const auto& c : cases)
  {
    handler->setPlacementMode(c.mode);
    engine.mouse = ZEMPoint{340, 20};
    button->press(310, 20);
    ASSERT_TRUE(handler->isOpen()) << c.mode;
    EXPECT_EQ(handler->getAnchor(), (ZEMPoint{330, 10}));
    // Mode 8 puts the list below at the anchor's x (35 = 10 + 24 + 1). Mode 4 puts its bottom at
    // 9, one above the anchor, so its top is 9 - 108 = -99. Mode 1 puts its right edge on the
    // button's right edge 390.
    EXPECT_EQ(handler->getMenuRect(), c.placed) << c.mode;
    button->press(310, 20);  // closes
  }
  handler->setPlacementMode(8);
  // The offset moves the placed list by (5, -2): from (330, 35) to (335, 33).
  handler->setPlacementOffset(5, -2);
  engine.mouse = ZEMPoint{340, 20};
  button->press(310, 20);
  EXPECT_EQ(handler->getMenuRect(), (ZEMRect{335, 33, 535, 141}));
}

TEST_F(OptionMenuFixture, CatchersCoverTheRestOfThePopupArea)
{
  struct Case
  {
    int mode;
    ZEMRect placed;
    ZEMRect catchers[4];
  };
  // The four catchers cover the area left of, above, right of and below the list, with a one-point
  // gap around it.
  const Case cases[] = {
    {8, {300, 35, 500, 143}, {{0, 0, 299, 143}, {300, 0, 1920, 34}, {501, 35, 1920, 1080}, {0, 144, 500, 1080}}},
    // Above a button near the top the list starts above the area; the strip above it turns
    // round so that its top stays above its bottom.
    {4, {300, -99, 500, 9}, {{0, 0, 299, 9}, {300, -100, 1920, 0}, {501, -99, 1920, 1080}, {0, 10, 500, 1080}}},
  };
  for (const Case& c : cases)
  {
    handler->setPlacementMode(c.mode);
    // A press at (310, 20) with the mouse at the same point gives anchor (300, 10), so the list
    // starts at x 300.
    engine.mouse = ZEMPoint{310, 20};
    button->press(310, 20);
    ASSERT_TRUE(handler->isOpen()) << c.mode;
    ASSERT_EQ(handler->getMenuRect(), c.placed) << c.mode;
    for (int i = 0; i < 4; ++i)
    {
      ASSERT_NE(handler->getCatcher(i), nullptr);
      EXPECT_EQ(handler->getCatcher(i)->getViewSize(), c.catchers[i]) << c.mode << ", catcher " << i;
      // Every catcher refers to the handler's menu and does not report mouse-downs itself.
      EXPECT_EQ(handler->getCatcher(i)->getMenu(), menu());
      EXPECT_FALSE(handler->getCatcher(i)->getReportMouseDown());
    }
    button->press(310, 20);  // closes
  }
}

TEST_F(OptionMenuFixture, ClickOutsideTheListClosesWithoutAPick)
{
  // 0.25 selects item 1 before the pop-up opens.
  menu()->setValue(0.25);
  open();
  MouseDriver list(menu());
  // Catcher 2 covers the area above the list; its points are in the pop-up's coordinates and
  // (50, 20) would lie on item 0 in the list's.
  MouseDriver catcher(handler->getCatcher(1));
  // The catcher takes the press and closes the pop-up; the selection stays at 1, and the list
  // reports once with the unchanged 0.25.
  EXPECT_EQ(catcher.press(50, 20), kMouseHandled);
  EXPECT_FALSE(handler->isOpen());
  EXPECT_EQ(menu()->getSelectedIndex(), 1);
  ASSERT_EQ(list.reports.size(), 1u);
  EXPECT_FLOAT_EQ(list.reports[0].value, 0.25f);
}

TEST_F(OptionMenuFixture, RightClickAnywhereLeavesThePopupOpen)
{
  open();
  MouseDriver list(menu());
  MouseDriver catcher(handler->getCatcher(0));
  // Right presses on the list and on a catcher are both handled but neither closes anything or
  // reports.
  EXPECT_EQ(list.press(50, 30, kButtonRight), kMouseHandled);
  EXPECT_EQ(catcher.press(5, 5, kButtonRight), kMouseHandled);
  EXPECT_TRUE(handler->isOpen());
  EXPECT_TRUE(list.reports.empty());
}

TEST_F(OptionMenuFixture, NotSelectableItemsAreNeverHoveredOrPicked)
{
  menu()->getItem(2)->notSelectable = true;
  menu()->setValue(0.0);
  open();
  MouseDriver list(menu());
  // y 54 lies in item 2 (44..64), y 34 in item 1.
  list.move(50, 54, 0);  // on item 2
  EXPECT_EQ(menu()->getHoverIndex(), -1);
  list.move(50, 34, 0);  // on item 1
  EXPECT_EQ(menu()->getHoverIndex(), 1);
  // Pressing the heading still closes the pop-up, and reports the old value 0 without changing the
  // selection. The hover is cleared as well.
  list.press(50, 54);
  EXPECT_FALSE(handler->isOpen());
  EXPECT_EQ(menu()->getSelectedIndex(), 0);
  ASSERT_EQ(list.reports.size(), 1u);
  EXPECT_FLOAT_EQ(list.reports[0].value, 0.0f);
  EXPECT_EQ(menu()->getHoverIndex(), -1);
}

TEST(OptionMenu, OnlyPointsInsideTheMenuRectangleHoverOrPick)
{
  // Twenty items in a list of 340 points: item 16 straddles the bottom edge, item 17 lies
  // wholly below it.
  ZEMCustomizableOptionMenu* menu = new ZEMCustomizableOptionMenu({0, 0, 200, 340}, 75);
  MouseDriver list(menu);
  for (int i = 0; i < 20; ++i)
    menu->addItem("item", 0, i);
  // Item 17 starts at 4 + 17 * 20 = 344, below the menu's bottom at 340; item 16 (324..344)
  // crosses it.
  ASSERT_EQ(menu->getItem(17)->rect, (ZEMRect{4, 344, 196, 364}));
  list.move(50, 330, 0);
  EXPECT_EQ(menu->getHoverIndex(), 16);
  list.move(50, 350, 0);
  EXPECT_EQ(menu->getHoverIndex(), -1);
  menu->setValue(0.0);
  // A press below the rectangle picks nothing but still reports the current value 0 once.
  list.press(50, 350);
  EXPECT_EQ(menu->getSelectedIndex(), 0);
  ASSERT_EQ(list.reports.size(), 1u);
  EXPECT_FLOAT_EQ(list.reports[0].value, 0.0f);
}

TEST(OptionMenu, TheSelectionIsHighlightedOnlyWhereItMeetsTheMenuRectangle)
{
  // Item 16 crosses the bottom edge and gets one highlight; item 18 (364..384) lies wholly outside
  // and gets none.
  const struct { int selected; size_t highlights; } cases[] = {{16, 1u}, {18, 0u}};
  for (const auto& c : cases)
  {
    ZEMCustomizableOptionMenu menu({0, 0, 200, 340}, 75);
    for (int i = 0; i < 20; ++i)
      menu.addItem("item", 0, i);
    // Dividing by 19 = 20 - 1 maps each index onto the value that selects it.
    menu.setValue(c.selected / 19.0);
    ASSERT_EQ(menu.getSelectedIndex(), c.selected);
    ShapeRecordingContext ctx;
    menu.draw(&ctx);
    EXPECT_EQ(ctx.roundRects.size(), c.highlights) << c.selected;
  }
}

TEST(OptionMenu, AValueThatSelectsAnItemRedrawsTheList)
{
  ZEMCustomizableOptionMenu* menu = new ZEMCustomizableOptionMenu({0, 0, 200, 340}, 75);
  MouseDriver list(menu);
  for (int i = 0; i < 5; ++i)
    menu->addItem(kZooms[i], 0, i);
  int before = list.peer()->invalidations;
  menu->setValue(0.5);
  EXPECT_GT(list.peer()->invalidations, before);
  before = list.peer()->invalidations;
  // A value that selects nothing leaves the list without a redraw.
  menu->setValue(1.7);
  EXPECT_EQ(menu->getSelectedIndex(), -1);
  EXPECT_EQ(list.peer()->invalidations, before);
}

TEST(OptionMenu, AOneItemMenuReportsZero)
{
  ZEMCustomizableOptionMenu* menu = new ZEMCustomizableOptionMenu({0, 0, 200, 340}, 75);
  MouseDriver list(menu);
  menu->addItem("only", 0, 1);
  // With one item the pick reports 0.
  list.press(50, 10);
  ASSERT_EQ(list.reports.size(), 1u);
  EXPECT_FLOAT_EQ(list.reports[0].value, 0.0f);
  EXPECT_EQ(menu->getSelectedIndex(), 0);
}

TEST_F(OptionMenuFixture, TagChangesReachMenuAndCatchersOnceWithoutLoopingAndNeverNegative)
{
  open();
  MouseDriver list(menu());
  // A tag set on the handler reaches the menu and all four catchers, and each peer sees it just
  // once, so no change echoes back.
  handler->setTag(75);
  EXPECT_EQ(handler->getTag(), 75);
  EXPECT_EQ(menu()->getTag(), 75);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(handler->getCatcher(i)->getTag(), 75);
  EXPECT_EQ(button->peer()->tags, (std::vector<int>{75}));
  EXPECT_EQ(list.peer()->tags, (std::vector<int>{75}));

  // A tag set on the menu comes back to the handler.
  menu()->setTag(80);
  EXPECT_EQ(handler->getTag(), 80);
  EXPECT_EQ(button->peer()->tags, (std::vector<int>{75, 80}));
  EXPECT_EQ(list.peer()->tags, (std::vector<int>{75, 80}));

  // A negative tag still reaches the controls, but no peer is offered it: the offered lists stay
  // at 75 and 80.
  handler->setTag(-4);
  EXPECT_EQ(menu()->getTag(), -4);
  EXPECT_EQ(button->peer()->offeredTags, (std::vector<int>{75, 80}));
  EXPECT_EQ(list.peer()->offeredTags, (std::vector<int>{75, 80}));
  menu()->setTag(-7);
  EXPECT_EQ(handler->getTag(), -7);
  EXPECT_EQ(button->peer()->offeredTags, (std::vector<int>{75, 80}));
  EXPECT_EQ(list.peer()->offeredTags, (std::vector<int>{75, 80}));
}

TEST_F(OptionMenuFixture, HandlerValueSelectsTheMenuItemShownOnTheButton)
{
  // 0.5 selects item 2, whose text the button draws across its whole view.
  handler->setValue(0.5);
  EXPECT_EQ(menu()->getSelectedIndex(), 2);
  ShapeRecordingContext ctx;
  handler->draw(&ctx);
  ASSERT_EQ(ctx.strings().size(), 1u);
  EXPECT_EQ(ctx.strings()[0].text, "150 %");
  EXPECT_EQ(ctx.strings()[0].rect, handler->getViewSize());
  EXPECT_EQ(ctx.calls("drawEllipse").size(), 4u);
  const auto glyph = ctx.lines();
  ASSERT_EQ(glyph.size(), 3u);
  // The glyph is three short lines at x 346..356; the middle one lies at y 22, halfway down the
  // 24-high button.
  EXPECT_EQ(glyph[1].from, (ZEMPoint{346, 22}));
  EXPECT_EQ(glyph[1].to, (ZEMPoint{356, 22}));
}

TEST_F(OptionMenuFixture, ListPaintsItemsSelectionAndHover)
{
  // 0.25 selects item 1; item 4 is marked not selectable.
  menu()->setValue(0.25);
  menu()->getItem(4)->notSelectable = true;  // a heading
  open();
  MouseDriver list(menu());
  list.move(50, 70, 0);  // item 3
  ShapeRecordingContext ctx;
  menu()->draw(&ctx);
  const auto rects = ctx.calls("drawRect");
  ASSERT_EQ(rects.size(), 1u);
  // One drawRect with style 2 covers the laid-out menu rectangle.
  EXPECT_EQ(rects[0].rect, (ZEMRect{0, 0, 200, 108}));
  EXPECT_EQ(rects[0].style, 2);
  const auto texts = ctx.strings();
  // Six strings: one for each of the five items, then the selected item's text again.
  ASSERT_EQ(texts.size(), 6u);
  // Ordinary items are drawn with style 0 in grey, in a rect shifted 5 right and 1 up from the
  // item's rect.
  EXPECT_EQ(texts[0].rect, (ZEMRect{9, 3, 201, 23}));
  EXPECT_EQ(texts[0].style, 0);
  EXPECT_TRUE(texts[0].fontColour.sameRGBA(ColourRecord::make(184, 184, 184, 255)));
  // The heading is drawn with style 1 in a lighter grey, in its item rect moved up by one point.
  EXPECT_EQ(texts[4].rect, (ZEMRect{4, 83, 196, 103}));
  EXPECT_EQ(texts[4].style, 1);
  EXPECT_TRUE(texts[4].fontColour.sameRGBA(ColourRecord::make(210, 210, 210, 255)));
  for (const auto& text : texts)
    EXPECT_EQ(text.font, globalFontArial12);
  EXPECT_EQ(texts[5].text, "100 %");
  // The selected text is drawn again, over the highlight, in near-white.
  EXPECT_TRUE(texts[5].fontColour.sameRGBA(ColourRecord::make(245, 246, 249, 255)));
  ASSERT_EQ(ctx.roundRects.size(), 2u);
  // The selection is a filled rounded rect (mode 0, radius 4) on item 1, and the hover an outline
  // (mode 2, width 2) on item 3.
  EXPECT_EQ(ctx.roundRects[0].rect, (ZEMRect{4, 24, 196, 44}));
  EXPECT_EQ(ctx.roundRects[0].mode, 0);
  EXPECT_DOUBLE_EQ(ctx.roundRects[0].radius, 4.0);
  EXPECT_EQ(ctx.roundRects[1].rect, (ZEMRect{4, 64, 196, 84}));
  EXPECT_EQ(ctx.roundRects[1].mode, 2);
  EXPECT_DOUBLE_EQ(ctx.roundRects[1].lineWidth, 2.0);
}

TEST_F(OptionMenuFixture, ADoubleClickOnlyButtonOpensOnDoubleClicksAlone)
{
  handler->setDoubleClickOnly(true);
  engine.mouse = ZEMPoint{330, 22};
  // A single press is handled without tracking and opens nothing; only the press with the
  // double-click bit opens the pop-up.
  EXPECT_EQ(button->press(330, 22), kMouseHandledNoTracking);
  EXPECT_FALSE(handler->isOpen());
  EXPECT_EQ(button->press(330, 22, kButtonLeft | kButtonDoubleClick), kMouseHandled);
  EXPECT_TRUE(handler->isOpen());
}

TEST(OptionMenuHandler, ButtonGlyphSitsAtTheRoundedUpMiddleAndLightensWhileHovered)
{
  auto* handler = new ZEMCustomizableOptionMenuPackageHandler({0, 10, 60, 35});  // 25 high
  MouseDriver button(handler);
  const struct { bool hovered; ColourRecord ink; } cases[] = {
    {false, ColourRecord::make(210, 210, 210, 255)},
    {true, ColourRecord::make(240, 240, 240, 255)},
  };
  for (const auto& c : cases)
  {
    if (c.hovered)
      button.enter(30, 20);
    ShapeRecordingContext ctx;
    handler->draw(&ctx);
    const auto glyph = ctx.lines();
    ASSERT_EQ(glyph.size(), 3u);
    const double middle = 10 + 13;  // ceil(12.5)
    for (int i = 0; i < 3; ++i)
    {
      // The lines lie 3 points apart around the middle, at y 20, 23 and 26.
      EXPECT_EQ(glyph[i].from, (ZEMPoint{46, middle + 3 * (i - 1)})) << i;
      EXPECT_EQ(glyph[i].to, (ZEMPoint{56, middle + 3 * (i - 1)})) << i;
      // They are light grey normally and lighter while the button is hovered.
      EXPECT_TRUE(glyph[i].frameColour.sameRGBA(c.ink)) << c.hovered;
      EXPECT_DOUBLE_EQ(glyph[i].lineWidth, 1.0);
    }
  }
}

TEST(OptionMenuHandler, WithoutAnEngineThePressOpensNothing)
{
  PeeringContainer panel;  // knows no engine
  auto* handler = new ZEMCustomizableOptionMenuPackageHandler({0, 0, 60, 24});
  panel.addControl(handler);
  MouseDriver button(handler);
  // Without an engine the left press is still handled but opens nothing and makes no pop-up
  // container; a right press is handled without tracking.
  EXPECT_EQ(button.press(10, 10), kMouseHandled);
  EXPECT_FALSE(handler->isOpen());
  EXPECT_EQ(handler->getPopupContainer(), nullptr);
  EXPECT_EQ(button.press(10, 10, kButtonRight), kMouseHandledNoTracking);
}

TEST(OptionMenuHandler, AClosedEditorGivesNoContainersAndThePressOpensNothing)
{
  FakeGraphicalEngine engine;
  // A closed editor gives out no containers, so the menu never gets a peer.
  engine.editorOpen = false;
  PeeringContainer panel({0, 0, 800, 600}, &engine);
  auto* handler = new ZEMCustomizableOptionMenuPackageHandler({0, 0, 60, 24});
  panel.addControl(handler);
  MouseDriver button(handler);
  button.press(10, 10);
  EXPECT_FALSE(handler->isOpen());
  EXPECT_NE(handler->getOptionMenu(), nullptr);
  EXPECT_EQ(handler->getOptionMenu()->getPeer(), nullptr);
  // The menu never reached a container; the handler frees it (the leak checker watches).
}

TEST(OptionMenuHandler, GoingWhileOpenTakesThePopupOutOfTheEditorAndFreesIt)
{
  FakeGraphicalEngine engine;
  {
    PeeringContainer panel({0, 0, 800, 600}, &engine);
    auto* handler = new ZEMCustomizableOptionMenuPackageHandler({0, 0, 60, 24});
    panel.addControl(handler);
    handler->getOptionMenu()->addItem("a", 0, 0);
    handler->getOptionMenu()->addItem("b", 0, 1);
    MouseDriver button(handler);
    button.press(10, 10);
    // The panel leaves the scope while the pop-up is still open.
    ASSERT_EQ(engine.inFrame.size(), 1u);
  }
  // The panel took the handler, the handler its pop-up (the leak checker watches the rest).
  EXPECT_TRUE(engine.inFrame.empty());
}
