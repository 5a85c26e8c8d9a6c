// The scrolling column menu: columns and rows from its size, the scrollbar's thumb and travel,
// scrolling by position, wheel, Ctrl-click and thumb drags (a tenth as fast with Shift),
// picking and empty clicks, Shift and the wheel stepping the selection, and what it draws.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "presetbar/controls/ZEMPresetCustomMenu.h"
#include "tests/gui/support/MouseDriver.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::MouseDriver;
using zemtest::RecordingDrawContext;

namespace
{
// A column of count items named "Preset k", as the browser's columns supply them.
class Column : public ZEMPresetCustomMenu
{
public:
  // items is set in the initialiser list and layoutMenu runs from this body, so any virtual call
  // it makes already reaches this class's overrides and sees the count.
  Column(const ZEMRect& rect, int count) : ZEMPresetCustomMenu(rect, 93), items(count)
  {
    layoutMenu();
  }
  // The stored position is applied last, after the items are laid out and the scrollbar is
  // measured. ScrollPositionMovesContentAndThumbTogether shows that the offset it gives is the
  // position times the lowest offset that the measured rows allow.
  void rebuildItems() override
  {
    setItemCount(items);
    // Every slot up to kMaxItems gets a value: its own index inside the count, -1 past it.
    // AHiddenItemIsNeitherDrawnNorPicked shows that a -1 slot is neither drawn nor picked.
    for (int k = 0; k < kMaxItems; ++k)
      setItemValue(k, k < items ? k : -1);
    layoutItems();
    measureScrollbar();
    applyScrollPosition();
  }
  void getItemText(int index, char* out, size_t size) override { std::snprintf(out, size, "Preset %d", index); }
  // Rebuilds at once with the new count. Without a selection, that rebuild returns the list to the
  // top, as RebuildScrollsToTheTop... checks.
  void setCount(int count)
  {
    items = count;
    rebuildItems();
  }

private:
  int items;
};

// The preset columns of a 405 x 560 page: a 186 x 500 list beside the 16-point scrollbar.
const ZEMRect kPageColumn{0, 0, 205, 500};

// Rows start 4 points down and are 20 tall, so item 3's middle is 4 + 60 + 10 = 74; offset moves
// the point with scrolled content.
double itemMiddleY(int k, double offset = 0.0) { return 4 + 20 * k + 10 + offset; }
}  // namespace

TEST(ColumnMenu, LaysOutColumnsRowsAndTheScrollbarFromItsSize)
{
  // Each case's numbers follow one another. For kPageColumn the list is 205 - 19 = 186 wide and
  // 500 / 20 = 25 rows fit. Forty items need 40 rows, so the thumb is 500 * 25 / 40 = 312.5, its
  // travel 500 - 312.5 = 187.5, and the content may move up (40 - 25) * 20 = 300.
  const struct { ZEMRect rect; int count; int columnWidth, columns, rows, rowsNeeded; double thumb, travel, lowest; } cases[] = {
    {kPageColumn, 40, 186, 1, 25, 40, 312.5, 187.5, -300},
    {kPageColumn, 10, 186, 1, 25, 24, 500, 0, 0},     // rows needed never below rows that fit - 1
    {kPageColumn, 0, 186, 1, 25, 24, 500, 0, 0},
    {{0, 0, 619, 200}, 40, 200, 3, 10, 14, 142.857142857142857, 57.142857142857143, -80},
    {{0, 0, 10, 10}, 3, 0, 1, 1, 3, 10.0 / 3.0, 20.0 / 3.0, -40},  // no room for a column: still one
    {{0, 0, 30, 10}, 0, 11, 1, 1, 0, 10, 0, 0},                   // nothing needed: a full thumb
  };
  for (const auto& c : cases)
  {
    Column menu(c.rect, c.count);
    SCOPED_TRACE(c.rect.right);
    SCOPED_TRACE(c.count);
    // The list gives up 19 points on the right and the track takes the rightmost 16, so a 3-point
    // gap stays between them (x 186..189 for kPageColumn).
    EXPECT_EQ(menu.getListRect(), (ZEMRect{c.rect.left, c.rect.top, c.rect.right - 19, c.rect.bottom}));
    EXPECT_EQ(menu.getTrackRect(), (ZEMRect{c.rect.right - 16, c.rect.top, c.rect.right, c.rect.bottom}));
    EXPECT_EQ(menu.getColumnWidth(), c.columnWidth);
    EXPECT_EQ(menu.getColumnsThatFit(), c.columns);
    EXPECT_EQ(menu.getRowsThatFit(), c.rows);
    EXPECT_EQ(menu.getRowsNeeded(), c.rowsNeeded);
    EXPECT_NEAR(menu.getThumbRect().getHeight(), c.thumb, 1e-9);
    // Nothing has scrolled yet, so every thumb starts at the top of its track.
    EXPECT_EQ(menu.getThumbRect().top, c.rect.top);
    EXPECT_NEAR(menu.getThumbTravel(), c.travel, 1e-9);
    EXPECT_EQ(menu.getLowestOffset(), c.lowest);
    EXPECT_EQ(menu.getHighestOffset(), 0.0);
  }
}

TEST(ColumnMenu, ItemsRunDownEachColumnThenIntoTheNext)
{
  // The 600-point list splits into three 200-point columns, 10 rows tall and needing ceil(40 / 3)
  // = 14 rows. Item 14 therefore opens the second column at x 4 + 200, and item 39 is row 11 of
  // the third: x 404, y 4 + 220.
  Column menu({0, 0, 619, 200}, 40);  // three columns of 14 rows
  const struct { int k; ZEMRect rect; } cases[] = {
    {0, {4, 4, 204, 24}}, {13, {4, 264, 204, 284}}, {14, {204, 4, 404, 24}}, {39, {404, 224, 604, 244}}, {40, {}}};
  for (const auto& c : cases)
    EXPECT_EQ(menu.getItem(c.k)->rect, c.rect) << c.k;
  // Item 40 lies past the count, so its rect stays empty and its value is -1.
  EXPECT_EQ(menu.getItem(40)->value, -1);
}

TEST(ColumnMenu, BaseListsFiveHundredTwelveNumberedCells)
{
  // The base class, with no override, fills 512 numbered cells.
  ZEMPresetCustomMenu menu({0, 0, 205, 500}, 93);
  EXPECT_EQ(menu.getItemCount(), 512);
  EXPECT_EQ(menu.getItem(511)->value, 511);
  EXPECT_EQ(menu.getDefaultValue(), 0.5);
  char text[ZEMPresetCustomMenu::kItemTextSize];
  menu.getItemText(3, text, sizeof text);
  EXPECT_STREQ(text, "03. Cell txt");
  menu.getItemText(12, text, sizeof text);
  EXPECT_STREQ(text, "12. Cell txt");
  char small[6];
  menu.getItemText(123, small, sizeof small);
  // A 6-byte buffer keeps five characters and the terminator.
  EXPECT_STREQ(small, "123. ");  // bounded by the buffer
}

TEST(ColumnMenu, ScrollPositionMovesContentAndThumbTogether)
{
  Column menu(kPageColumn, 40);
  // The mapping is linear: offset = -300 * position and thumb top = 187.5 * position. 1.7 and -1
  // are clamped to 1 and 0, and the thumb height never changes.
  const struct { double position, offset, thumbTop; } cases[] = {{0.5, -150, 93.75}, {1.0, -300, 187.5}, {0.0, 0, 0}, {1.7, -300, 187.5}, {-1, 0, 0}};
  for (const auto& c : cases)
  {
    menu.setScrollPosition(c.position);
    menu.applyScrollPosition();
    EXPECT_EQ(menu.getContentOffset().y, c.offset) << c.position;
    EXPECT_EQ(menu.getThumbRect().top, c.thumbTop) << c.position;
    EXPECT_EQ(menu.getThumbRect().getHeight(), 312.5);
  }
}

TEST(ColumnMenu, PressPicksTheItemUnderThePointerAndReportsValueZero)
{
  auto* menu = new Column(kPageColumn, 40);
  MouseDriver mouse(menu);
  EXPECT_EQ(mouse.press(50, itemMiddleY(3)), kMouseHandled);
  mouse.release(50, itemMiddleY(3));
  EXPECT_EQ(menu->getSelectedItem(), 3);
  EXPECT_FALSE(menu->isEmptyClick());
  ASSERT_EQ(mouse.reports.size(), 1u);
  EXPECT_EQ(mouse.reports[0].tag, 93);
  // A pick reports tag 93 with value 0, whichever item was chosen.
  EXPECT_EQ(mouse.reports[0].value, 0.0f);

  // Scrolled by 150 points, the spot of item 3 shows item 10.5.
  menu->setScrollPosition(0.5);
  menu->applyScrollPosition();
  // With the content moved up 150, y 70 is content y 220; (220 - 4) / 20 = 10.8 falls in item 10.
  mouse.press(50, 70);
  mouse.release(50, 70);
  EXPECT_EQ(menu->getSelectedItem(), 10);
  // Edges belong to the first item that has them.
  mouse.press(4, 4 + 20 * 12 - 150);
  // Content y 244 is both the bottom of item 11 and the top of item 12; it goes to 11.
  EXPECT_EQ(menu->getSelectedItem(), 11);
  mouse.release(0, 0);

  mouse.reports.clear();
  // The right button is handled without tracking and picks or reports nothing.
  EXPECT_EQ(mouse.press(50, itemMiddleY(5), kButtonRight), kMouseHandledNoTracking);
  EXPECT_TRUE(mouse.reports.empty());
}

TEST(ColumnMenu, PressOnNoItemReportsAnEmptyClickAndSelectsNothing)
{
  // Both points miss every item. The first lies below the ten rows, which end at 4 + 200 = 204.
  // The second lies in the 3-point gap.
  const struct { double x, y; int expectedResult; } cases[] = {
    {50, 300, kMouseHandledNoTracking},  // below the ten items, inside the list
    {188, 100, kMouseHandled},           // between list and scrollbar
  };
  for (const auto& c : cases)
  {
    auto* menu = new Column(kPageColumn, 10);
    MouseDriver mouse(menu);
    menu->setSelectedItem(4);
    EXPECT_EQ(mouse.press(c.x, c.y), c.expectedResult) << c.x;
    EXPECT_TRUE(menu->isEmptyClick()) << c.x;
    EXPECT_EQ(menu->getSelectedItem(), 4);
    // An empty click still reports once and keeps the selection as it was.
    EXPECT_EQ(mouse.reports.size(), 1u);
    mouse.release(c.x, c.y);
    mouse.press(50, itemMiddleY(1));
    // The next press on an item clears the empty-click flag.
    EXPECT_FALSE(menu->isEmptyClick());
  }
}

TEST(ColumnMenu, CtrlClickInTheTrackCentresTheThumbUnderThePointer)
{
  auto* menu = new Column(kPageColumn, 40);
  MouseDriver mouse(menu);
  // The press centres the 312.5-point thumb on y, so position = (y - 156.25) / 187.5 clamped to
  // 0..1. For example, 250 gives 93.75 / 187.5 = 0.5, and 203.125 gives 0.25.
  const struct { double y, position; } cases[] = {{250, 0.5}, {100, 0.0}, {156.25, 0.0}, {400, 1.0}, {343.75, 1.0}, {203.125, 0.25}};
  for (const auto& c : cases)
  {
    mouse.press(197, c.y, kButtonLeft | kButtonCtrl);
    mouse.release(197, c.y);
    EXPECT_DOUBLE_EQ(menu->getScrollPosition(), c.position) << c.y;
    EXPECT_DOUBLE_EQ(menu->getThumbRect().top, c.position * 187.5) << c.y;
    EXPECT_FALSE(menu->isDragging());
  }
  EXPECT_TRUE(mouse.reports.empty());
}

TEST(ColumnMenu, DraggingTheThumbScrollsAndShiftDragsATenthAsFast)
{
  auto* menu = new Column(kPageColumn, 40);
  MouseDriver mouse(menu);
  // y 100 lies on the thumb (0..312.5), so the press starts a drag.
  EXPECT_EQ(mouse.press(197, 100), kMouseHandled);
  EXPECT_TRUE(menu->isDragging());
  // 93.75 points of drag over the 187.5-point travel is half the range.
  mouse.move(197, 193.75);
  EXPECT_DOUBLE_EQ(menu->getScrollPosition(), 0.5);
  EXPECT_EQ(menu->getContentOffset().y, -150);
  // With Shift, 93.75 points count as 9.375, which adds 9.375 / 187.5 = 0.05.
  mouse.move(197, 287.5, kButtonLeft | kButtonShift);  // 93.75 points with Shift move 9.375
  EXPECT_DOUBLE_EQ(menu->getScrollPosition(), 0.55);
  mouse.move(197, 900);  // past the end: held at 1 until the pointer comes back
  EXPECT_DOUBLE_EQ(menu->getScrollPosition(), 1.0);
  mouse.release(197, 900);
  EXPECT_FALSE(menu->isDragging());
  EXPECT_TRUE(mouse.reports.empty());

  // Moving over the track without a button only lights the scrollbar.
  mouse.move(197, 50, 0);
  // Hovering the track lights the scrollbar without moving the position.
  EXPECT_TRUE(menu->isScrollbarHovered());
  EXPECT_DOUBLE_EQ(menu->getScrollPosition(), 1.0);
}

TEST(ColumnMenu, WheelScrollsByEightHundredthsOfTheRange)
{
  auto* menu = new Column(kPageColumn, 40);
  MouseDriver mouse(menu);
  // Each wheel event moves the position by one 0.08 step, whatever its size: -3 over the track
  // adds the same as -1. Upward steps stop at 0. At x 300, outside the 205-point view, the driver
  // still returns true but the position stays.
  const struct { double x, y; float distance; double position; } steps[] = {
    {50, 100, -1.0f, 0.08}, {197, 100, -3.0f, 0.16}, {50, 100, 1.0f, 0.08}, {50, 100, 1.0f, 0.0},
    {50, 100, 1.0f, 0.0}, {50, 100, 0.05f, 0.0}, {300, 100, -1.0f, 0.0}};
  for (const auto& s : steps)
  {
    EXPECT_TRUE(mouse.wheel(s.x, s.y, s.distance));
    EXPECT_NEAR(menu->getScrollPosition(), s.position, 1e-12) << s.x << " " << s.distance;
  }
  mouse.wheel(50, 100, -1.0f);
  // 0.08 of the 300-point range is 24 points.
  EXPECT_NEAR(menu->getContentOffset().y, -24.0, 1e-9);
  EXPECT_TRUE(menu->isScrollbarHovered());
  EXPECT_TRUE(mouse.reports.empty());

  menu->setScrollbarShown(false);
  mouse.wheel(50, 100, -1.0f);
  // With the scrollbar hidden, the wheel no longer scrolls.
  EXPECT_NEAR(menu->getScrollPosition(), 0.08, 1e-12);
}

TEST(ColumnMenu, ShiftWheelOverTheListStepsTheSelectionAndKeepsItInView)
{
  auto* menu = new Column(kPageColumn, 40);
  MouseDriver mouse(menu);
  // From no selection, a step down selects item 0; a step up at item 0 stays there; the next step
  // down selects item 1. The list never needs to move.
  const struct { float distance; int selected; double offset; } steps[] = {
    {-1.0f, 0, 0}, {1.0f, 0, 0}, {-1.0f, 1, 0}};
  for (const auto& s : steps)
  {
    mouse.wheel(50, 100, s.distance, kButtonShift);
    EXPECT_EQ(menu->getSelectedItem(), s.selected);
    EXPECT_EQ(menu->getContentOffset().y, s.offset);
  }
  EXPECT_EQ(mouse.reports.size(), 3u);  // every step reports a pick, also at the first item

  menu->setSelectedItem(24);
  mouse.wheel(50, 100, -1.0f, kButtonShift);  // item 25 lies below the list: 504..524
  EXPECT_EQ(menu->getSelectedItem(), 25);
  // Item 25 spans 504..524. The content moves up just enough to show its bottom at 500, so the
  // position is 24 / 300 = 0.08 and the thumb top is 0.08 * 187.5 = 15.
  EXPECT_DOUBLE_EQ(menu->getContentOffset().y, -24);
  EXPECT_DOUBLE_EQ(menu->getScrollPosition(), 0.08);
  EXPECT_DOUBLE_EQ(menu->getThumbRect().top, 15);

  menu->setSelectedItem(39);
  mouse.wheel(50, 100, -1.0f, kButtonShift);
  EXPECT_EQ(menu->getSelectedItem(), 39);
  // Item 39 would need an offset of -(804 - 500) = -304, but the offset stops at the lowest, -300.
  EXPECT_DOUBLE_EQ(menu->getContentOffset().y, -300);
  EXPECT_DOUBLE_EQ(menu->getScrollPosition(), 1.0);

  // Back to the top: item 0 above the list brings the content down until its top shows.
  menu->setSelectedItem(1);
  mouse.wheel(50, 100, 1.0f, kButtonShift);
  EXPECT_EQ(menu->getSelectedItem(), 0);
  // Item 0's top at content y 4 then sits on the list's top edge.
  EXPECT_DOUBLE_EQ(menu->getContentOffset().y, -4);
}

TEST(ColumnMenu, RebuildScrollsToTheTopWithoutASelectionAndKeepsThePositionWithOne)
{
  Column menu(kPageColumn, 40);
  menu.setScrollPosition(0.5);
  menu.setSelectedItem(12);
  menu.rebuildItems();
  // With a selection, the rebuild keeps the half-way position.
  EXPECT_DOUBLE_EQ(menu.getContentOffset().y, -150);
  menu.setSelectedItem(-1);
  menu.setCount(30);
  EXPECT_EQ(menu.getScrollPosition(), 0.0);
  EXPECT_EQ(menu.getContentOffset().y, 0.0);
  // Thirty items need 30 rows, so the lowest offset is -(30 - 25) * 20 = -100.
  EXPECT_EQ(menu.getLowestOffset(), -100);

  menu.setSelectedItem(3);
  menu.setScrollPosition(0.5);
  menu.applyScrollPosition();
  menu.setViewSize(kPageColumn);  // a new size scrolls back to the top
  EXPECT_EQ(menu.getScrollPosition(), 0.0);
}

TEST(ColumnMenu, HoverFollowsThePointerOverTheListAndLeavesWithIt)
{
  auto* menu = new Column(kPageColumn, 40);
  MouseDriver mouse(menu);
  // Entering alone is not handled; hover starts with the first move.
  EXPECT_EQ(mouse.enter(50, itemMiddleY(2)), kMouseNotHandled);
  mouse.move(50, itemMiddleY(2), 0);
  EXPECT_EQ(menu->getHoveredItem(), 2);
  EXPECT_FALSE(menu->isScrollbarHovered());
  // Over the track, the scrollbar takes the hover and no item keeps it.
  mouse.move(197, 50, 0);
  EXPECT_EQ(menu->getHoveredItem(), -1);
  EXPECT_TRUE(menu->isScrollbarHovered());
  mouse.move(50, itemMiddleY(7), 0);
  // Leaving the view clears both hovers.
  mouse.exit(300, 300);
  EXPECT_EQ(menu->getHoveredItem(), -1);
  EXPECT_FALSE(menu->isScrollbarHovered());
}

TEST(ColumnMenu, DrawsTheVisibleItemsTheSelectionTheShadowAndTheScrollbar)
{
  auto* menu = new Column(kPageColumn, 40);
  MouseDriver mouse(menu);
  menu->setSelectedItem(2);
  mouse.move(50, itemMiddleY(5), 0);
  RecordingDrawContext dc;
  menu->draw(&dc);

  const auto strings = dc.strings();
  ASSERT_EQ(strings.size(), 26u);  // items 0..24 reach into the list; the selection again
  EXPECT_EQ(strings[0].text, "Preset 0");
  // The text rect is item 0's rect (4, 4, 190, 24) moved 5 points right and 1 up.
  EXPECT_EQ(strings[0].rect, (ZEMRect{9, 3, 195, 23}));
  EXPECT_EQ(strings[0].style, kZEMAlignLeft);
  EXPECT_TRUE(strings[0].fontColour.sameRGBA(ColourRecord::make(184, 184, 184, 255)));
  EXPECT_EQ(strings[24].text, "Preset 24");
  EXPECT_EQ(strings[25].text, "Preset 2");
  // The selected item is drawn again last, in the brighter ink.
  EXPECT_TRUE(strings[25].fontColour.sameRGBA(ColourRecord::make(245, 246, 249, 255)));

  const auto polygons = dc.calls("drawPolygon");
  ASSERT_EQ(polygons.size(), 3u);  // selection, hover outline, thumb
  EXPECT_EQ(polygons[0].style, kZEMDrawFilled);
  EXPECT_TRUE(polygons[0].fillColour.sameRGBA(ColourRecord::make(50, 88, 141, 255)));
  EXPECT_EQ(polygons[0].points.front(), (ZEMPoint{8, 44}));  // item 2 (4, 44, 190, 64), radius 4
  EXPECT_EQ(polygons[1].style, kZEMDrawStroked);
  // The hover outline starts at the top of item 5, 4 + 100 = 104.
  EXPECT_EQ(polygons[1].points.front(), (ZEMPoint{8, 104}));
  EXPECT_EQ(polygons[2].style, kZEMDrawFilledAndStroked);
  EXPECT_EQ(polygons[2].points.front(), (ZEMPoint{196, 2}));  // thumb inset 3 and 2
  EXPECT_TRUE(polygons[2].fillColour.sameRGBA(ColourRecord::make(208, 224, 238, 100)));

  const auto lines = dc.lines();
  ASSERT_EQ(lines.size(), 10u);
  // The shadow fades by 50 alpha a line, five lines down from the top edge and five up from the
  // bottom.
  const int alphas[5] = {225, 175, 125, 75, 25};
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(lines[i].from, (ZEMPoint{1, 0.5 + i}));
    EXPECT_EQ(lines[i].to, (ZEMPoint{204, 0.5 + i}));
    EXPECT_EQ(lines[i].frameColour.alpha, alphas[i]);
    EXPECT_EQ(lines[5 + i].from.y, 499.5 - i);
    EXPECT_EQ(lines[5 + i].frameColour.alpha, alphas[i]);
    EXPECT_EQ(lines[i].lineWidth, 1.5);
  }
  const auto rects = dc.calls("drawRect");
  ASSERT_EQ(rects.size(), 3u);  // body, outline, track
  EXPECT_TRUE(rects[0].fillColour.sameRGBA(ColourRecord::make(22, 23, 26, 150)));
  EXPECT_TRUE(rects[1].frameColour.sameRGBA(ColourRecord::make(184, 184, 184, 255)));
  // The track is drawn 1 point inside its 189..205 column and 2 points from top and bottom.
  EXPECT_EQ(rects[2].rect, (ZEMRect{190, 2, 204, 498}));
  EXPECT_TRUE(rects[2].fillColour.sameRGBA(ColourRecord::make(0, 0, 0, 60)));
}

TEST(ColumnMenu, LongItemTextsAreShortenedToTheColumnWidth)
{
  class LongNames : public Column
  {
  public:
    LongNames() : Column({0, 0, 120, 100}, 3) {}  // a 101-point column
    void getItemText(int, char* out, size_t size) override
    {
      std::snprintf(out, size, "Nonlinear Scope 100%% with a much longer name than fits");
    }
  };
  LongNames menu;
  RecordingDrawContext dc;
  menu.draw(&dc);
  ASSERT_FALSE(dc.strings().empty());
  // The shortened text keeps the start and the end and puts "..." between them.
  EXPECT_EQ(dc.strings()[0].text, "Nonl...than fits");
}

TEST(ColumnMenu, AHiddenItemIsNeitherDrawnNorPicked)
{
  auto* menu = new Column(kPageColumn, 10);
  MouseDriver mouse(menu);
  // A slot set to -1 inside the count hides that one item.
  menu->setItemValue(3, -1);
  mouse.press(50, itemMiddleY(3));
  EXPECT_TRUE(menu->isEmptyClick());
  EXPECT_EQ(menu->getSelectedItem(), -1);
  RecordingDrawContext dc;
  menu->draw(&dc);
  // Only the nine remaining items are drawn.
  EXPECT_EQ(dc.strings().size(), 9u);
}
