// Self-drawn option menu list: items, layout, painting, hover and picking.
#include "gui/controls/ZEMCustomizableOptionMenu.h"

#include <algorithm>
#include <cmath>

#include "gui/controls/ZEMCustomizableOptionMenuPackageHandler.h"
#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/interfaces/ZEMGraphicsPath.h"
#include "gui/kit/ZEMGuiGlobals.h"

namespace
{
// Edges count as inside. A point on the shared edge of two items therefore matches the earlier one
// in itemAt.
bool insideEdgesIncluded(const ZEMRect& r, const ZEMPoint& p)
{
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

ZEMRect moved(const ZEMRect& r, double dx, double dy)
{
  return ZEMRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The path is created and released on every call. When the context gives no path, nothing is
// drawn.
void drawRoundRectPath(ZEMDrawContext* context, const ZEMRect& rect, double radius, int mode)
{
  ZEMGraphicsPath* path = context->createGraphicsPath();
  if (!path)
    return;
  path->addRoundRect(rect, radius);
  context->drawGraphicsPath(path, mode);
  path->release();
}
}  // namespace

ZEMCustomizableOptionMenu::ZEMCustomizableOptionMenu(const ZEMRect& rect, int tag_) : ZEMCustomControl(rect, tag_)
{
  reportMouseDown = false;
  menuRect = rect;
  // For example, a 120-wide rectangle with margins of 4 gives items 112 wide.
  itemWidth = rect.getWidth() - 2.0 * marginX;
  // The cursor starts one item height above the first slot, so the first addItem lands on marginY.
  // With top 0, the cursor is -16..4, and the first item becomes 4..24.
  layoutCursor = ZEMRect{rect.left + marginX, rect.top + marginY - itemHeight, rect.left + marginX + itemWidth,
                         rect.top + marginY};
}

// Telling the owner clears its pointer, so the handler neither deletes nor calls a list that is
// already gone.
ZEMCustomizableOptionMenu::~ZEMCustomizableOptionMenu()
{
  // The handler may outlive the list (the view tree frees them in any order).
  if (owner)
    owner->forgetMenu(this);
  owner = nullptr;
}

const OptionMenuItem* ZEMCustomizableOptionMenu::getItem(int index) const
{
  // The index is bounds-checked, so the -1 used for "none" yields null.
  return index >= 0 && index < getItemCount() ? &items[static_cast<size_t>(index)] : nullptr;
}

OptionMenuItem* ZEMCustomizableOptionMenu::getItem(int index)
{
  return index >= 0 && index < getItemCount() ? &items[static_cast<size_t>(index)] : nullptr;
}

void ZEMCustomizableOptionMenu::addItem(const char* text, int /*unused*/, int id)
{
  // Item rectangles are fixed when they are added. With the defaults, the third item spans 44..64,
  // measured from the top of the rectangle the menu was built with.
  layoutCursor.top += itemHeight;
  layoutCursor.bottom += itemHeight;
  items.emplace_back(text, layoutCursor, false, id);
  layoutNeeded = true;
}

void ZEMCustomizableOptionMenu::layoutIfNeeded()
{
  if (!layoutNeeded)
    return;
  // The layout sits at the origin. Three items 112 wide give a 120 by 68 menu.
  const ZEMRect r{0.0, 0.0, itemWidth + 2.0 * marginX, getItemCount() * itemHeight + 2.0 * marginY};
  setViewSize(r);
  menuRect = r;
  layoutNeeded = false;
}

void ZEMCustomizableOptionMenu::setValue(double v)
{
  if (!std::isfinite(v))
    return;
  // The base call may drop the value while editing or clamp it. The selection below is still
  // worked out from v as passed.
  ZEMCustomControl::setValue(v);
  const int count = getItemCount();
  // Truncated toward zero as an integer; kept within a range that converts safely first.
  const double position = std::max(-1.0, std::min(static_cast<double>(count), (count - 1) * v + 0.5));
  // With four items: v = 0.4 gives 3 * 0.4 + 0.5 = 1.7, so item 1. v = 1 gives 3.5, so item 3. v =
  // -2 gives -5.5, clamped to -1, so no selection.
  const int index = static_cast<int>(position);
  selectedIndex = index >= 0 && index < count ? index : -1;
  hoverIndex = -1;
  // Only a real selection triggers a redraw. Clearing it to -1 leaves the screen until the next
  // invalidate.
  if (selectedIndex >= 0)
    invalidate();
}

void ZEMCustomizableOptionMenu::setTag(int newTag)
{
  // Returning on an equal tag ends the exchange with the owner, which calls setTag on the list
  // again.
  if (newTag == tag)
    return;
  // Stored before the owner hears of it, so the owner's echo finds nothing to change.
  tag = newTag;
  if (newTag >= 0 && peer)
    peer->setTag(newTag);
  if (owner)
    owner->setTag(newTag);
}

// For example, items 112 wide and 20 high give min(10, 4) = 4.
double ZEMCustomizableOptionMenu::highlightRadius() const { return std::min(std::min(itemWidth, itemHeight) * 0.5, 4.0); }

void ZEMCustomizableOptionMenu::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  context->setLineWidth(2.0);
  context->setFrameColor(ColourRecord::make(208, 224, 238, 200));
  context->setFillColor(ColourRecord::make(22, 23, 26, 200));
  context->drawRect(viewRect, kZEMDrawFilledAndStroked);
  drawItems(context);
}

void ZEMCustomizableOptionMenu::drawItems(ZEMDrawContext* context)
{
  context->setFont(globalFontArial12);
  for (const OptionMenuItem& item : items)
  {
    if (item.notSelectable)
    {
      context->setFontColor(ColourRecord::make(210, 210, 210, 255));
      // Headings are centred without the text indent, and in a lighter grey than pickable items.
      context->drawStringInRect(item.text, moved(item.rect, 0.0, textRaise), kZEMAlignCentre);
    }
    else
    {
      context->setFontColor(ColourRecord::make(184, 184, 184, 255));
      context->drawStringInRect(item.text, moved(item.rect, textIndent, textRaise), kZEMAlignLeft);
    }
  }

  // The selected item is drawn a second time: first a filled highlight, then its text in a
  // brighter colour over it.
  if (const OptionMenuItem* selected = getItem(selectedIndex))
  {
    // The selection is drawn only when its rectangle overlaps the menu vertically.
    if (selected->rect.bottom >= menuRect.top && selected->rect.top <= menuRect.bottom)
    {
      context->setFillColor(ColourRecord::make(50, 88, 141, 255));
      drawRoundRectPath(context, selected->rect, highlightRadius(), kZEMPathFilled);
      context->setFontColor(ColourRecord::make(245, 246, 249, 255));
      context->drawStringInRect(selected->text, moved(selected->rect, textIndent, textRaise), kZEMAlignLeft);
    }
  }

  // The hover ring comes last, so it shows even on the selected item.
  if (const OptionMenuItem* hovered = getItem(hoverIndex))
  {
    context->setFrameColor(ColourRecord::make(208, 224, 238, 200));
    drawRoundRectPath(context, hovered->rect, highlightRadius(), kZEMPathStroked);
  }
}

int ZEMCustomizableOptionMenu::itemAt(const ZEMPoint& where) const
{
  if (!insideEdgesIncluded(menuRect, where))
    return -1;
  // Headings are passed over, and the first matching item wins.
  for (int i = 0; i < getItemCount(); ++i)
  {
    const OptionMenuItem& item = items[static_cast<size_t>(i)];
    if (!item.notSelectable && insideEdgesIncluded(item.rect, where))
      return i;
  }
  return -1;
}

MouseResult ZEMCustomizableOptionMenu::onMouseMoved(ZEMPoint& where, int&)
{
  const int index = itemAt(where);
  // The redraw happens only when the hovered item changes, not on every move.
  if (index != hoverIndex)
  {
    hoverIndex = index;
    invalidate();
  }
  return kMouseHandled;
}

MouseResult ZEMCustomizableOptionMenu::onMouseExited(ZEMPoint&, int&)
{
  hoverIndex = -1;
  invalidate();
  return kMouseHandled;
}

MouseResult ZEMCustomizableOptionMenu::onMouseUp(ZEMPoint&, int&) { return kMouseNotHandled; }

// Unlike the base class, entering sets no hover flag. Hover is tracked by item in onMouseMoved.
MouseResult ZEMCustomizableOptionMenu::onMouseEntered(ZEMPoint&, int&) { return kMouseHandled; }

void ZEMCustomizableOptionMenu::closeThroughOwner()
{
  if (!owner)
    return;
  owner->closePopup();
  owner->invalidate();
}

MouseResult ZEMCustomizableOptionMenu::onMouseDown(ZEMPoint& where, int& buttons)
{
  // Other buttons are swallowed without closing the pop-up.
  if (!(buttons & kButtonLeft))
    return kMouseHandled;
  const int index = itemAt(where);
  if (index >= 0)
  {
    selectedIndex = index;
    // A one-item menu has no spread of values; its only item stands for 0, as setValue reads it.
    const int count = getItemCount();
    // For example, with four items, index 2 gives 2/3. setValue reads that back as 3 * 2/3 + 0.5 =
    // 2.5, which is item 2 again.
    value = count > 1 ? static_cast<double>(index) / (count - 1) : 0.0;
    // The pop-up is closed before the value is reported, in both branches.
    closeThroughOwner();
    valueChanged();
  }
  else
  {
    // A click inside the menu but beside every item closes the pop-up. It reports the value
    // unchanged and leaves selectedIndex as it was.
    closeThroughOwner();
    valueChanged();
  }
  hoverIndex = -1;
  invalidate();
  return kMouseHandledNoTracking;
}

void ZEMCustomizableOptionMenu::dismiss()
{
  // This is the same sequence as a missed click, for clicks that land on a catcher.
  closeThroughOwner();
  valueChanged();
  hoverIndex = -1;
  invalidate();
}
