// Configuration page tab strip.
#include "presetbar/controls/ZEMConfigMenuGroupSwitch.h"

#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/BarDrawing.h"
#include "presetbar/controls/GroupSwitchDrawing.h"

namespace
{
// Indexed by tab: 0 is global settings, 1 is plugin settings.
const char* const kTabLabels[ZEMConfigMenuGroupSwitch::kTabCount] = {"Global settings", "Plugin settings"};
}

ZEMConfigMenuGroupSwitch::ZEMConfigMenuGroupSwitch(const ZEMRect& rect, int tag) : PresetBarGroupSwitch(rect, tag)
{
  value = 0.0;
  computeGeometry();
}

// Rounding sends value 0.7 to 1, so tab 1. Any other result, such as 2 or a negative, gives tab 0.
int ZEMConfigMenuGroupSwitch::getSelectedTab() const { return static_cast<int>(value + 0.5) == 1 ? 1 : 0; }

void ZEMConfigMenuGroupSwitch::computeGeometry()
{
  const ZEMRect& v = viewRect;
  const double h = v.getHeight();
  // Width 300 at left 0 gives half = 146: tab 0 spans 4..150 and tab 1 spans 151..297, with a
  // 1-point gap. The tabs are inset 4 points top and bottom, while the hit rects run the full view
  // height from top + 4.
  const int half = static_cast<int>(std::floor((v.getWidth() - 8.0) / 2.0));
  tabRects[0] = ZEMRect{v.left + 4.0, v.top + 4.0, v.left + 4.0 + half, v.bottom - 4.0};
  tabRects[1] = ZEMRect{v.left + 5.0 + half, v.top + 4.0, v.left + 5.0 + 2.0 * half, v.bottom - 4.0};
  for (int i = 0; i < kTabCount; ++i)
    hitRects[i] = ZEMRect{tabRects[i].left, v.top + 4.0, tabRects[i].right, v.top + 4.0 + h};
}

// The lookup uses the taller hit rects, not the drawn tabs.
int ZEMConfigMenuGroupSwitch::segmentAt(const ZEMPoint& where) const { return segmentIndexAt(hitRects, kTabCount, where); }

void ZEMConfigMenuGroupSwitch::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  context->setFrameColor(ColourRecord::make(33, 32, 31, 255));
  context->setFillColor(ColourRecord::make(44, 44, 47, 255));
  addRoundedRectPath(viewRect, kZEMDrawFilledAndStroked, context, 4.0);
  context->setFrameColor(ColourRecord::make(255, 255, 255, 255));
  context->setFontColor(globalGrey184);
  context->setFont(globalFontArial14);
  for (int i = 0; i < kTabCount; ++i)
    context->drawStringInRect(kTabLabels[i], tabRects[i], kZEMAlignCentre);
  // Only 0 or 1 may index the arrays; any other hovered value draws no hover highlight.
  if (hovered == 0 || hovered == 1)
    drawHoveredSegment(context, tabRects[hovered], kTabLabels[hovered]);
  const int selected = getSelectedTab();
  // The selected tab is drawn last in blue, on top of its label and any hover highlight.
  drawSelectedSegment(context, tabRects[selected], kTabLabels[selected], ColourRecord::make(50, 88, 141, 255));
}

MouseResult ZEMConfigMenuGroupSwitch::onMouseDown(ZEMPoint& where, int& buttons)
{
  // A non-left press is not handled.
  if (!(buttons & kButtonLeft))
    return kMouseNotHandled;
  if (segmentContains(hitRects[0], where))
  {
    value = 0.0;
    valueChanged();
  }
  else if (segmentContains(hitRects[1], where))
  {
    value = 1.0;
    valueChanged();
  }
  // The edit is ended and the strip redrawn even when the press missed both tabs and nothing was
  // reported.
  endEdit();
  invalidate();
  return kMouseHandledNoTracking;
}
