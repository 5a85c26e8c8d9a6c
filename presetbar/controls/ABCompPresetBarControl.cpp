// Preset bar A/B switch: "A / B" letters, the active one bright.
#include "presetbar/controls/ABCompPresetBarControl.h"

#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/kit/ZEMGuiGlobals.h"

ABCompPresetBarControl::ABCompPresetBarControl(const ZEMRect& rect, int tag) : PresetBarToggleControl(rect, tag)
{
  computeGeometry();
}

void ABCompPresetBarControl::computeGeometry()
{
  const double cx = std::floor((viewRect.left + viewRect.right) / 2.0);
  const double cy = std::floor((viewRect.top + viewRect.bottom) / 2.0);
  frameRect = ZEMRect{cx - 26.0, cy - 9.0, cx + 26.0, cy + 9.0};
  aRect = ZEMRect{cx - 26.0, cy - 10.0, cx, cy + 8.0};
  dividerRect = ZEMRect{cx - 1.0, cy - 9.0, cx + 1.0, cy + 9.0};
  slashRect = ZEMRect{cx - kSlashHalfWidth, cy - 10.0, cx + kSlashHalfWidth, cy + 8.0};
  bRect = ZEMRect{cx + 1.0, cy - 10.0, cx + 26.0, cy + 8.0};
}

void ABCompPresetBarControl::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawHoverBackground(context);
  context->setLineWidth(1.0);
  context->setFont(globalFontArial14);
  context->setFontColor(hovered ? globalGrey219 : globalGrey184);
  context->drawStringInRect("A", aRect, kZEMAlignCentre);
  // The divider rectangle is 2 points wide, narrower than the glyph: the slash is centred on it
  // in a rectangle of its own, or the kit's clip leaves a sliver of it.
  context->drawStringInRect("/", slashRect, kZEMAlignCentre);
  context->drawStringInRect("B", bRect, kZEMAlignCentre);
  context->setFontColor(globalGrey250);
  if (value < 0.5)
    context->drawStringInRect("A", aRect, kZEMAlignCentre);
  else
    context->drawStringInRect("B", bRect, kZEMAlignCentre);
}
