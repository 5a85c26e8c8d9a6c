// What the two group switches (the preset browser's groups and the configuration page's tabs)
// share: hit tests of their segments, and the look of a hovered and of the selected segment.
#pragma once

#include "gui/interfaces/ColourRecord.h"
#include "gui/interfaces/ZEMGeometry.h"

class ZEMDrawContext;

// The point lies in the rectangle, edges included.
bool segmentContains(const ZEMRect& segment, const ZEMPoint& point);

// The index of the first of count segments that contains the point, -1 when none.
int segmentIndexAt(const ZEMRect* segments, int count, const ZEMPoint& point);

// A hovered segment: a translucent rounded highlight and its label in the bright text colour.
void drawHoveredSegment(ZEMDrawContext* context, const ZEMRect& segment, const char* label);

// The selected segment: an opaque rounded highlight, a 3-point accent bar along its lower edge
// in the accent colour, and its label in the bright text colour.
void drawSelectedSegment(ZEMDrawContext* context, const ZEMRect& segment, const char* label,
                         const ColourRecord& accent);
