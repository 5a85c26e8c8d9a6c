// Configuration page rows: background and caption.
#include "presetbar/controls/ConfigRowDrawing.h"

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/BarDrawing.h"

void drawConfigRowAndCaption(ZEMDrawContext* context, const ZEMRect& row, const char* caption,
                             const ZEMRect& captionRect)
{
  if (!context)
    return;
  // Alpha 100 lets the page show through the row, while drawConfigRowButton paints the same colour
  // opaque so the active part stands out.
  context->setFillColor(ColourRecord::make(44, 44, 47, 100));
  addRoundedRectPath(row, kZEMDrawFilled, context, 4.0);
  context->setFrameColor(ColourRecord::make(255, 255, 255, 255));
  context->setFontColor(globalGrey184);
  context->setFont(globalFontArial14);
  // The caption is aligned only within captionRect, so the caller decides where in the row it
  // sits.
  context->drawStringInRect(caption, captionRect, kZEMAlignLeft);
}

void drawConfigRowButton(ZEMDrawContext* context, const ZEMRect& button)
{
  if (!context)
    return;
  context->setFillColor(ColourRecord::make(44, 44, 47, 255));
  addRoundedRectPath(button, kZEMDrawFilled, context, 4.0);
}
