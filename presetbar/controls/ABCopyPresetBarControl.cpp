// Preset bar A/B copy button: the arrow and the two letters in copy direction.
#include "presetbar/controls/ABCopyPresetBarControl.h"

#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/kit/ZEMGuiGlobals.h"

namespace
{
// Offsets from the floored middle, tip first, closed at the tip.
const double kArrowX[ABCopyPresetBarControl::kArrowPointCount] = {5.68, -1.136, -1.136, -4.544, -4.544, -1.136, -1.136, 5.68};
const double kArrowY[ABCopyPresetBarControl::kArrowPointCount] = {0.0, -5.76, -2.88, -2.88, 2.88, 2.88, 5.76, 0.0};
}  // namespace

ABCopyPresetBarControl::ABCopyPresetBarControl(const ZEMRect& rect, int tag) : PresetBarToggleControl(rect, tag)
{
  computeGeometry();
}

void ABCopyPresetBarControl::computeGeometry()
{
  // The arrow points are cached here, while draw places the letters from viewRect itself, so this
  // must run again whenever the view rectangle changes or the two drift apart.
  const double cx = std::floor((viewRect.left + viewRect.right) / 2.0);
  const double cy = std::floor((viewRect.top + viewRect.bottom) / 2.0);
  // A 52 by 18 frame around the centre, kept only for getFrameRect; draw never uses it.
  frameRect = ZEMRect{cx - 26.0, cy - 9.0, cx + 26.0, cy + 9.0};
  for (int i = 0; i < kArrowPointCount; ++i)
    arrow[i] = ZEMPoint{cx + kArrowX[i], cy + kArrowY[i]};
}

void ABCopyPresetBarControl::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawHoverBackground(context);
  context->setLineWidth(1.2);
  // The outline brightens while pressed; the fill turns reddish while hovered.
  context->setFrameColor(pressed ? ColourRecord::make(200, 200, 200, 200) : ColourRecord::make(127, 127, 124, 200));
  context->setFillColor(hovered ? ColourRecord::make(205, 138, 138, 255) : ColourRecord::make(127, 127, 124, 200));
  context->drawPolygon(arrow, kArrowPointCount, kZEMDrawFilledAndStroked);
  const double cx = std::floor((viewRect.left + viewRect.right) / 2.0);
  const double cy = std::floor((viewRect.top + viewRect.bottom) / 2.0);
  context->setFont(globalFontArial14);
  context->setFontColor(hovered ? globalGrey219 : globalGrey184);
  // Letter boxes 11 to 21 points either side of the centre stay clear of the arrow, which spans
  // -4.544 to 5.68.
  const ZEMRect leftLetter{cx - 21.0, cy - 10.0, cx - 11.0, cy + 8.0};
  const ZEMRect rightLetter{cx + 11.0, cy - 10.0, cx + 21.0, cy + 8.0};
  // The arrow never turns; the letters swap instead, so the left letter is the active setup: A
  // then B with A active, otherwise B then A.
  context->drawStringInRect(aActive ? "A" : "B", leftLetter, kZEMAlignCentre);
  context->drawStringInRect(aActive ? "B" : "A", rightLetter, kZEMAlignCentre);
}
