// The look every row of the configuration page shares: a translucent rounded background over
// the whole row and the caption, left-aligned in grey, in the page's font.
#pragma once

#include "gui/interfaces/ZEMGeometry.h"

class ZEMDrawContext;

// Also leaves the frame colour white, the font colour grey and the font Arial 14 in force.
void drawConfigRowAndCaption(ZEMDrawContext* context, const ZEMRect& row, const char* caption,
                             const ZEMRect& captionRect);

// The opaque rounded background of a row's active part (a button or a switch).
void drawConfigRowButton(ZEMDrawContext* context, const ZEMRect& button);
