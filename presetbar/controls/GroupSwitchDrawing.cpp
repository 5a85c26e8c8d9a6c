// Group switch segments: hit tests, hover and selection looks.
#include "presetbar/controls/GroupSwitchDrawing.h"

#include <algorithm>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "presetbar/BarDrawing.h"

namespace
{
const ColourRecord kBrightText = ColourRecord::make(245, 246, 249, 255);
constexpr double kAccentHeight = 3.0;
constexpr double kRadius = 4.0;
}  // namespace

bool segmentContains(const ZEMRect& segment, const ZEMPoint& point)
{
  // Edges count as inside, so a point on the border shared by two adjacent segments matches both.
  return point.x >= segment.left && point.x <= segment.right && point.y >= segment.top && point.y <= segment.bottom;
}

int segmentIndexAt(const ZEMRect* segments, int count, const ZEMPoint& point)
{
  // The first match wins: on a shared border the lower index is returned.
  for (int i = 0; i < count; ++i)
  {
    if (segmentContains(segments[i], point))
      return i;
  }
  // Also the answer when count is zero or negative.
  return -1;
}

void drawHoveredSegment(ZEMDrawContext* context, const ZEMRect& segment, const char* label)
{
  if (!context)
    return;
  // Alpha 100 against the selected segment's 255 keeps a hovered segment fainter than the selected
  // one.
  context->setFillColor(ColourRecord::make(101, 101, 107, 100));
  context->setFontColor(kBrightText);
  addRoundedRectPath(segment, kZEMDrawFilled, context, kRadius);
  context->drawStringInRect(label, segment, kZEMAlignCentre);
}

void drawSelectedSegment(ZEMDrawContext* context, const ZEMRect& segment, const char* label,
                         const ColourRecord& accent)
{
  if (!context)
    return;
  context->setFillColor(ColourRecord::make(101, 101, 107, 255));
  context->setFontColor(kBrightText);
  addRoundedRectPath(segment, kZEMDrawFilled, context, kRadius);

  // The accent: the same rounded shape, seen only through its lowest three points.
  ZEMRect saved;
  context->getClipRect(saved);
  ZEMRect accentClip = saved;
  // The strip starts three points above the segment's bottom but never above the clip already in
  // force: a segment whose bottom is at 30 shows its rounded shape only from 27 to 30.
  accentClip.top = std::max(saved.top, segment.bottom - kAccentHeight);
  // Never above the strip's top, so a clip ending above the strip becomes empty instead of
  // inverted.
  accentClip.bottom = std::max(accentClip.top, saved.bottom);
  context->setFillColor(accent);
  context->setFrameColor(accent);
  context->setClipRect(accentClip);
  addRoundedRectPath(segment, kZEMDrawFilled, context, kRadius);
  // Restored before the label, which then lies on top of the accent and is not cut to the strip.
  context->setClipRect(saved);

  context->drawStringInRect(label, segment, kZEMAlignCentre);
}
