// Zoom menu list: framed panel, items, two separators.
#include "presetbar/controls/PresetBarScaleOptionMenu.h"

#include <initializer_list>

#include "gui/interfaces/ZEMDrawContext.h"

PresetBarScaleOptionMenu::PresetBarScaleOptionMenu(const ZEMRect& rect, int tag) : ZEMCustomizableOptionMenu(rect, tag) {}

void PresetBarScaleOptionMenu::clearChoice()
{
  // -1 in both means no item is hovered or selected.
  hoverIndex = -1;
  selectedIndex = -1;
}

void PresetBarScaleOptionMenu::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  // The base draws the panel and the items first, so the separators land on top of them.
  ZEMCustomizableOptionMenu::draw(context);
  context->setLineWidth(1.0);
  context->setFrameColor(ColourRecord::make(184, 184, 184, 200));
  for (int index : {kFirstStepItem, kCloseItem})
  {
    // An index with no item draws no line. Each line runs the full view width along the top edge
    // of item 8 and of item 10.
    if (const OptionMenuItem* item = getItem(index))
      context->drawLineXY(viewRect.left, item->rect.top, viewRect.right, item->rect.top);
  }
}
