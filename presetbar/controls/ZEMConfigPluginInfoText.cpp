// Configuration page version row.
#include "presetbar/controls/ZEMConfigPluginInfoText.h"

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/controls/ConfigRowDrawing.h"

ZEMConfigPluginInfoText::ZEMConfigPluginInfoText(const ZEMRect& rect, int tag) : ZEMConfigMenuKickButton(rect, tag) {}

// No button frame and no hover highlight are drawn. The inherited button rect still takes presses.
void ZEMConfigPluginInfoText::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawConfigRowAndCaption(context, viewRect, caption, captionRect);
  // The version text uses the 10-point font, right-aligned in the button rect.
  context->setFont(globalFontArial10);
  context->drawStringInRect(text, buttonRect, kZEMAlignRight);
}
