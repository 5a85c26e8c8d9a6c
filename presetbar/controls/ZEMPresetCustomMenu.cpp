// Scrolling column menu: layout of list, scrollbar and cells; drawing; picking, hovering,
// thumb dragging, Ctrl-click jumps and wheel scrolling.
#include "presetbar/controls/ZEMPresetCustomMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/BarDrawing.h"

namespace
{
// Edges count as inside. Neighbouring item rects share an edge, so in itemAt a point on a shared
// edge goes to the lower index.
bool insideEdgesIncluded(const ZEMRect& r, const ZEMPoint& p)
{
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

ZEMRect moved(const ZEMRect& r, double dx, double dy) { return ZEMRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

const ColourRecord kPale = ColourRecord::make(208, 224, 238, 200);
}  // namespace

ZEMPresetCustomMenu::ZEMPresetCustomMenu(const ZEMRect& rect, int tag) : ZEMCustomControl(rect, tag)
{
  setDefaultValue(0.5);
  // Only this class's own operations are in place here; a subclass lays out again once made.
  layoutMenu();
}

ZEMPresetCustomMenu::~ZEMPresetCustomMenu() {}

// Clamped to 0..kMaxItems: -3 gives 0 and 600 gives 512.
void ZEMPresetCustomMenu::setItemCount(int count) { itemCount = std::max(0, std::min(count, kMaxItems)); }

const ZEMPresetCustomMenu::Item* ZEMPresetCustomMenu::getItem(int index) const
{
  // Bounded by kMaxItems rather than the item count, so an item past the count is still returned.
  return index >= 0 && index < kMaxItems ? &items[index] : nullptr;
}

void ZEMPresetCustomMenu::setItemValue(int index, int itemValue)
{
  if (index >= 0 && index < kMaxItems)
    items[index].value = itemValue;
}

void ZEMPresetCustomMenu::setViewSize(const ZEMRect& rect)
{
  // Stored first because layoutMenu reads viewRect.
  viewRect = rect;
  layoutMenu();
  ZEMBaseControl::setViewSize(rect);
  invalidate();
}

void ZEMPresetCustomMenu::layoutMenu()
{
  listRect = viewRect;
  if (showScrollbar)
  {
    // The track runs along the right edge. For a view spanning x 0..400, the track is 384..400 and
    // the list ends at 381, after the 3-pixel gap.
    trackRect = ZEMRect{viewRect.right - kScrollbarWidth, viewRect.top, viewRect.right, viewRect.bottom};
    thumbRect = ZEMRect{trackRect.left, trackRect.top, trackRect.right, trackRect.top + kInitialThumbHeight};
    listRect.right -= kScrollbarWidth + kScrollbarGap;
  }
  rowHeight = 20;
  const double listWidth = listRect.getWidth();
  // Columns are 200 wide, or the whole list width when the list is narrower; a negative width
  // gives 0.
  columnWidth = listWidth < 200.0 ? static_cast<int>(std::max(listWidth, 0.0)) : 200;
  // A list too narrow for a column still shows one, as it shows at least one row.
  columnsThatFit = columnWidth > 0 ? std::max(1, static_cast<int>(listWidth / columnWidth)) : 1;
  // Whole rows only: a list 204 high with 20-pixel rows fits 10.
  rowsThatFit = std::max(1, static_cast<int>(std::max(listRect.getHeight(), 0.0) / rowHeight));
  // Layout always starts scrolled to the top, with no horizontal offset.
  scrollPosition = 0.0;
  contentOffsetX = 0.0;
  contentOffsetY = 0.0;
  rebuildItems();
}

void ZEMPresetCustomMenu::rebuildItems()
{
  // By default every slot is shown, with a value equal to its index.
  for (int k = 0; k < kMaxItems; ++k)
    items[k].value = k;
  itemCount = kMaxItems;
  // The order matters: layoutItems sets rowsNeeded, measureScrollbar uses it for the thumb and the
  // offset limits, and applyScrollPosition uses those.
  layoutItems();
  measureScrollbar();
  applyScrollPosition();
}

void ZEMPresetCustomMenu::getItemText(int index, char* out, size_t outSize)
{
  if (!out || outSize == 0)
    return;
  std::snprintf(out, outSize, index < 10 ? "0%d. Cell txt" : "%d. Cell txt", index);
}

void ZEMPresetCustomMenu::layoutItems()
{
  const int count = std::max(0, std::min(itemCount, kMaxItems));
  // Ceiling division: 25 items in 3 columns need 9 rows.
  const int rowsForCount = (count + columnsThatFit - 1) / columnsThatFit;
  // At least one row fewer than fits. With 10 rows fitting and 3 items, rowsNeeded is 9, so all 3
  // items sit in the first column.
  rowsNeeded = std::max(rowsForCount, rowsThatFit - 1);
  for (int k = 0; k < kMaxItems; ++k)
  {
    // Slots past the count get an empty rect. rowsNeeded is 0 only with no items and a single
    // fitting row, and the guard keeps the division below from dividing by it.
    if (k >= count || rowsNeeded <= 0)
    {
      items[k].rect = ZEMRect{};
      continue;
    }
    // Items fill each column top to bottom before moving on: with rowsNeeded 9, item 20 sits at
    // column 2, row 2.
    const int column = k / rowsNeeded;
    const int row = k % rowsNeeded;
    const double left = listRect.left + paddingLeft + column * columnWidth;
    const double top = listRect.top + paddingTop + row * rowHeight;
    items[k].rect = ZEMRect{left, top, left + columnWidth, top + rowHeight};
  }
}

void ZEMPresetCustomMenu::measureScrollbar()
{
  const double trackHeight = trackRect.getHeight();
  // With no rows needed everything fits: a full thumb.
  const double share = rowsNeeded > 0 ? clamp01(static_cast<double>(rowsThatFit) / rowsNeeded) : 1.0;
  const double thumbHeight = share * trackHeight;
  thumbRect = ZEMRect{trackRect.left, trackRect.top, trackRect.right, trackRect.top + thumbHeight};
  thumbTravel = std::fabs(trackHeight - thumbHeight);
  // With no selection, the list goes back to the top.
  scrollPosition = selectedItem < 0 ? 0.0 : clamp01(scrollPosition);
  const double lowest = static_cast<double>(rowsThatFit - rowsNeeded) * rowHeight;
  // The lowest offset is (10 - 40) * 20 = -600 in that example. When fewer rows are needed than
  // fit, the value is positive and is replaced by 0, so nothing scrolls.
  lowestOffset = lowest <= 0.0 ? lowest : 0.0;
  highestOffset = 0.0;
}

void ZEMPresetCustomMenu::applyScrollPosition()
{
  scrollPosition = clamp01(scrollPosition);
  const double thumbHeight = thumbRect.getHeight();
  thumbRect.top = trackRect.top + scrollPosition * thumbTravel;
  thumbRect.bottom = thumbRect.top + thumbHeight;
  // The thumb keeps its height and moves within its travel. At position 0.5 with 150 of travel and
  // a -600..0 range, the thumb top sits 75 below the track top and the content shifts up by 300.
  contentOffsetY = -std::fabs((highestOffset - lowestOffset) * scrollPosition);
  contentOffsetY = std::max(lowestOffset, std::min(highestOffset, contentOffsetY));
}

bool ZEMPresetCustomMenu::insideList(const ZEMPoint& where) const { return insideEdgesIncluded(listRect, where); }

bool ZEMPresetCustomMenu::insideTrack(const ZEMPoint& where) const
{
  return showScrollbar && insideEdgesIncluded(trackRect, where);
}

ZEMRect ZEMPresetCustomMenu::shownRect(const Item& item) const { return moved(item.rect, contentOffsetX, contentOffsetY); }

bool ZEMPresetCustomMenu::reachesIntoList(const ZEMRect& shown) const
{
  // Partly visible rows count, so rows cut by the list edges are still drawn.
  return shown.bottom > listRect.top && shown.top < listRect.bottom;
}

int ZEMPresetCustomMenu::itemAt(const ZEMPoint& where) const
{
  // The point is moved back into unscrolled content coordinates; items with value -1 are skipped.
  const ZEMPoint inContent{where.x - contentOffsetX, where.y - contentOffsetY};
  for (int k = 0; k < itemCount && k < kMaxItems; ++k)
  {
    if (items[k].value != -1 && insideEdgesIncluded(items[k].rect, inContent))
      return k;
  }
  return -1;
}

void ZEMPresetCustomMenu::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  context->setLineWidth(2.0);
  context->setFillColor(ColourRecord::make(22, 23, 26, 150));
  context->setFrameColor(kPale);
  // Background first, then items, then the shadow on top.
  context->drawRect(viewRect, kZEMDrawFilledAndStroked);
  drawItems(context);
  drawInnerShadow(context);
}

void ZEMPresetCustomMenu::drawItems(ZEMDrawContext* context)
{
  if (!context)
    return;
  context->setFont(globalFontArial14);
  context->setFontColor(globalGrey184);
  char text[kItemTextSize];
  const int count = std::min(itemCount, kMaxItems);
  for (int k = 0; k < count; ++k)
  {
    const ZEMRect shown = shownRect(items[k]);
    // Hidden items and rows scrolled out of the list are skipped.
    if (items[k].value == -1 || !reachesIntoList(shown))
      continue;
    // The buffer is cleared before the virtual call and terminated after it, so an override that
    // writes nothing or fills every byte still leaves a terminated string.
    text[0] = '\0';
    getItemText(k, text, sizeof text);
    text[sizeof text - 1] = '\0';
    fitTextToWidth(text, columnWidth);
    context->drawStringInRect(text, moved(shown, textShiftRight, textShiftDown), kZEMAlignLeft);
  }
  // The selected item is drawn after every other item, so its highlight and white text cover the
  // grey text from the first pass.
  if (selectedItem >= 0 && selectedItem < count)
  {
    const ZEMRect shown = shownRect(items[selectedItem]);
    if (reachesIntoList(shown))
    {
      context->setFillColor(highlightColour);
      addRoundedRectPath(shown, kZEMDrawFilled, context, 4.0);
      text[0] = '\0';
      getItemText(selectedItem, text, sizeof text);
      text[sizeof text - 1] = '\0';
      fitTextToWidth(text, columnWidth);
      context->setFontColor(ColourRecord::make(245, 246, 249, 255));
      context->drawStringInRect(text, moved(shown, textShiftRight, textShiftDown), kZEMAlignLeft);
    }
  }
  // The hover outline comes last, on top of the highlight.
  if (hoveredItem >= 0 && hoveredItem < kMaxItems)
  {
    context->setFrameColor(kPale);
    addRoundedRectPath(shownRect(items[hoveredItem]), kZEMDrawStroked, context, 4.0);
  }
}

void ZEMPresetCustomMenu::drawInnerShadow(ZEMDrawContext* context)
{
  if (!context)
    return;
  const double L = viewRect.left, T = viewRect.top, R = viewRect.right, B = viewRect.bottom;
  const uint8_t alphas[5] = {225, 175, 125, 75, 25};
  context->setLineWidth(1.5);
  // Five 1-pixel lines at each of the top and bottom edges, fading inward from alpha 225 to 25.
  for (int i = 0; i < 5; ++i)
  {
    context->setFrameColor(ColourRecord::make(0, 0, 0, alphas[i]));
    context->drawLineXY(L + 1.0, T + 0.5 + i, R - 1.0, T + 0.5 + i);
  }
  for (int i = 0; i < 5; ++i)
  {
    context->setFrameColor(ColourRecord::make(0, 0, 0, alphas[i]));
    context->drawLineXY(L + 1.0, B - 0.5 - i, R - 1.0, B - 0.5 - i);
  }
  context->setLineWidth(2.0);
  context->setFrameColor(globalGrey184);
  context->drawRect(viewRect, kZEMDrawStroked);
  if (!showScrollbar)
    return;
  // The track gets a dark inset fill; the thumb is brighter while scrollbarHovered is set.
  context->setFillColor(ColourRecord::make(0, 0, 0, 60));
  context->drawRect(ZEMRect{trackRect.left + 1.0, trackRect.top + 2.0, trackRect.right - 1.0, trackRect.bottom - 2.0},
                    kZEMDrawFilled);
  context->setFrameColor(kPale);
  context->setFillColor(scrollbarHovered ? kPale : ColourRecord::make(208, 224, 238, 100));
  addRoundedRectPath(ZEMRect{thumbRect.left + 3.0, thumbRect.top + 2.0, thumbRect.right - 3.0, thumbRect.bottom - 2.0},
                     kZEMDrawFilledAndStroked, context, 4.0);
}

MouseResult ZEMPresetCustomMenu::onMouseDown(ZEMPoint& where, int& buttons)
{
  // Only the left button acts.
  if (!(buttons & kButtonLeft))
    return kMouseHandledNoTracking;
  emptyClick = false;
  if (insideList(where))
  {
    emptyClick = true;
    const int hit = itemAt(where);
    // A press in the list that hits no item reports an empty click and asks for no tracking.
    if (hit < 0)
    {
      valueChanged();
      invalidate();
      dragging = false;
      return kMouseHandledNoTracking;
    }
    // A hit selects the item, clears the empty-click flag and reports value 0.
    selectedItem = hit;
    emptyClick = false;
    value = 0.0;
    valueChanged();
  }
  else if (insideTrack(where))
  {
    // The press position is kept for the thumb test and the drag steps in onMouseMoved.
    lastY = where.y;
    if (buttons & kButtonCtrl)
    {
      // Ctrl-click centres the thumb on the pointer. a and b bound the thumb centre: on a track
      // 0..200 with a 50-pixel thumb, a is 25 and b is 175, so a click at y 100 gives (100 - 25) /
      // 150 = 0.5.
      const double half = thumbRect.getHeight() / 2.0;
      const double a = static_cast<float>(trackRect.top + half);
      const double b = static_cast<float>(trackRect.bottom - half);
      if (where.y <= a)
        scrollPosition = 0.0;
      else if (where.y >= b)
        scrollPosition = 1.0;
      else
        scrollPosition = b - a != 0.0 ? std::fabs((where.y - a) / (b - a)) : 0.0;
      applyScrollPosition();
    }
    else
    {
      // A plain press is handled as a move, which starts a drag when the press lies on the thumb.
      buttonsAtDown = buttons;
      onMouseMoved(where, buttons);
    }
  }
  else
  {
    // A press outside both the list and the track reports an empty click.
    emptyClick = true;
    valueChanged();
  }
  invalidate();
  return kMouseHandled;
}

MouseResult ZEMPresetCustomMenu::onMouseMoved(ZEMPoint& where, int& buttons)
{
  hoveredItem = -1;
  // Away from the scrollbar with no drag running, the move only updates hover; scrollbarHovered is
  // cleared only over the list.
  if (!insideTrack(where) && !dragging)
  {
    if (insideList(where))
    {
      hoveredItem = itemAt(where);
      scrollbarHovered = false;
    }
    invalidate();
    return kMouseHandled;
  }
  scrollbarHovered = true;
  // Moves act on the scrollbar only while the left button was down at the press and still is.
  if (!((buttonsAtDown & kButtonLeft) && (buttons & kButtonLeft)))
  {
    invalidate();
    return kMouseHandled;
  }
  const bool shift = (buttons & kButtonShift) != 0;
  // lastY is the previous pointer position; on the first move after a press it is the press point.
  const bool onThumb = lastY >= thumbRect.top && lastY <= thumbRect.bottom;
  if (onThumb || (shift && dragging))
  {
    dragging = true;
    double dy = where.y - lastY;
    // Shift scales the drag by fineFactor. Dragging 30 pixels over 150 of travel moves the
    // position by 0.2, or by 0.02 with Shift.
    if (shift)
      dy *= fineFactor;
    if (thumbTravel > 0.0)
    {
      const double next = scrollPosition + dy / thumbTravel;
      if (next <= 0.0)
        scrollPosition = 0.0;  // held at the end; the pointer must come back first
      else if (next >= 1.0)
        scrollPosition = 1.0;
      else
      {
        scrollPosition = next;
        lastY = where.y;
      }
    }
    else
    {
      // With no travel, the thumb fills the track, so the list stays at the top.
      scrollPosition = 0.0;
      lastY = where.y;
    }
  }
  else if (!shift && dragging)
  {
    // The thumb's centre follows the pointer.
    if (lastY <= trackRect.top)
      scrollPosition = 0.0;
    else if (lastY >= trackRect.top + thumbTravel)
      scrollPosition = 1.0;
    else
      scrollPosition = thumbTravel > 0.0 ? (lastY - trackRect.top - thumbRect.getHeight() / 2.0) / thumbTravel : 0.0;
    lastY = where.y;
  }
  scrollPosition = clamp01(scrollPosition);
  applyScrollPosition();
  invalidate();
  return kMouseHandled;
}

MouseResult ZEMPresetCustomMenu::onMouseUp(ZEMPoint&, int&)
{
  // Releasing the button ends any drag.
  dragging = false;
  invalidate();
  return kMouseHandled;
}

MouseResult ZEMPresetCustomMenu::onMouseEntered(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult ZEMPresetCustomMenu::onMouseExited(ZEMPoint&, int&)
{
  // Leaving the control clears both kinds of hover.
  hoveredItem = -1;
  scrollbarHovered = false;
  invalidate();
  return kMouseHandled;
}

bool ZEMPresetCustomMenu::onWheel(ZEMPoint& where, const float& distance, int& buttons)
{
  scrollbarHovered = false;
  // A wheel turn ends any running drag.
  dragging = false;
  if (insideList(where) && (buttons & kButtonShift))
  {
    if (itemCount > 0)
    {
      // Shift and the wheel over the list step the selection, with a dead zone of ±0.1: up selects
      // the previous item and down the next. The result is clamped to 0..count-1, so from no
      // selection (-1) either direction gives 0.
      int next = selectedItem;
      if (distance > 0.1f)
        --next;
      else if (distance < -0.1f)
        ++next;
      selectedItem = std::max(0, std::min(next, itemCount - 1));
      value = 0.0;
      valueChanged();
      // Bring the selected item into the list.
      const ZEMRect& r = items[selectedItem].rect;
      // The offset moves just enough to bring the selected row's rect inside the list, first at
      // the bottom edge, then at the top.
      if (r.bottom + contentOffsetY >= listRect.bottom)
        contentOffsetY -= r.bottom + contentOffsetY - listRect.bottom;
      if (r.top + contentOffsetY <= listRect.top)
        contentOffsetY += listRect.top - (r.top + contentOffsetY);
      contentOffsetY = std::max(lowestOffset, std::min(highestOffset, contentOffsetY));
      const double range = highestOffset - lowestOffset;
      // The scroll position is derived back from the offset: an offset of -300 over a range of 600
      // gives 0.5.
      scrollPosition = range != 0.0 ? clamp01(std::fabs(contentOffsetY / range)) : 0.0;
      applyScrollPosition();
    }
  }
  else if ((insideTrack(where) || insideList(where)) && showScrollbar)
  {
    // A plain wheel step moves the position by kWheelStep, a fraction of the whole range: from
    // 0.5, one step up gives 0.42.
    if (distance > 0.1f)
      scrollPosition -= kWheelStep;
    else if (distance < -0.1f)
      scrollPosition += kWheelStep;
    applyScrollPosition();
    scrollbarHovered = true;
  }
  invalidate();
  // The wheel is reported handled in every case.
  return true;
}
