// Preset browser group switch.
#include "presetbar/controls/ZEMPresetMenuGroupSwitch.h"

#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/BarDrawing.h"
#include "presetbar/controls/GroupSwitchDrawing.h"

namespace
{
// Labels in segment order; segment 2 is the user group and gets the user accent when drawing.
const char* const kLabels[ZEMPresetMenuGroupSwitch::kSegmentCount] = {"Application", "Designer", "My presets"};
const ColourRecord kFactoryAccent = ColourRecord::make(50, 88, 141, 255);
const ColourRecord kUserAccent = ColourRecord::make(49, 139, 119, 255);
}  // namespace

ZEMPresetMenuGroupSwitch::ZEMPresetMenuGroupSwitch(const ZEMRect& rect, int tag) : PresetBarGroupSwitch(rect, tag)
{
  // Starts on segment 0.
  value = 0.0;
  layoutSegments();
}

int ZEMPresetMenuGroupSwitch::getSelectedSegment() const
{
  // Values 0, 0.5 and 1 map to segments 0, 1 and 2, rounding to the nearest: 0.3 gives 1.1, which
  // becomes 1. The result is clamped to 0..2.
  const int selected = static_cast<int>(value * 2.0 + 0.5);
  return selected < 0 ? 0 : (selected > 2 ? 2 : selected);
}

const ZEMRect& ZEMPresetMenuGroupSwitch::getSegmentRect(int index) const
{
  return segments[index < 0 ? 0 : (index > 2 ? 2 : index)];
}

void ZEMPresetMenuGroupSwitch::layoutSegments()
{
  const ZEMRect& v = viewRect;
  // Three equal segments, inset 4 pixels and 1 pixel apart. A view 308 wide gives w = 99, with
  // segment lefts at 4, 104 and 204.
  const int h = static_cast<int>(v.getHeight() - 8.0);
  const int w = static_cast<int>(std::floor((v.getWidth() - 8.0) * 0.333));
  for (int i = 0; i < kSegmentCount; ++i)
  {
    const double left = v.left + 4.0 + i * (w + 1);
    segments[i] = ZEMRect{left, v.top + 4.0, left + w, v.top + 4.0 + h};
  }
}

int ZEMPresetMenuGroupSwitch::segmentAt(const ZEMPoint& where) const { return segmentIndexAt(segments, kSegmentCount, where); }

void ZEMPresetMenuGroupSwitch::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  context->setFillColor(ColourRecord::make(44, 44, 47, 255));
  context->setFrameColor(ColourRecord::make(33, 32, 31, 255));
  addRoundedRectPath(viewRect, kZEMDrawFilledAndStroked, context, 4.0);
  context->setFont(globalFontArial14);
  context->setFontColor(globalGrey184);
  for (int i = 0; i < kSegmentCount; ++i)
    context->drawStringInRect(kLabels[i], segments[i], kZEMAlignCentre);
  if (hovered >= 0 && hovered < kSegmentCount)
    drawHoveredSegment(context, segments[hovered], kLabels[hovered]);
  const int selected = getSelectedSegment();
  drawSelectedSegment(context, segments[selected], kLabels[selected], selected == 2 ? kUserAccent : kFactoryAccent);
  // A divider between the two unselected neighbours, unless one of them is hovered.
  const bool otherHovered = hovered >= 0 && hovered != selected;
  // With the middle segment selected, there is no divider. Otherwise the line goes at the right
  // edge of segment 0 when segment 2 is selected, or of segment 1 when segment 0 is selected.
  if (otherHovered || selected == 1)
    return;
  const ZEMRect& left = segments[selected == 0 ? 1 : 0];
  context->setFrameColor(ColourRecord::make(101, 101, 107, 255));
  context->drawLineXY(left.right, left.top + 3.0, left.right, left.bottom - 3.0);
}

MouseResult ZEMPresetMenuGroupSwitch::onMouseDown(ZEMPoint& where, int& buttons)
{
  if (!(buttons & kButtonLeft))
    return kMouseNotHandled;
  const int hit = segmentIndexAt(segments, kSegmentCount, where);
  if (hit >= 0)
  {
    // Segment i becomes value i * 0.5, which getSelectedSegment maps back to i.
    value = hit * 0.5;
    valueChanged();
  }
  else
  {
    // A press between segments only redraws.
    invalidate();
  }
  return kMouseHandled;
}
