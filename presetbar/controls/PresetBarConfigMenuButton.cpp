// Preset bar configuration button: three lines, lit while the page is shown.
#include "presetbar/controls/PresetBarConfigMenuButton.h"

#include <cmath>
#include <initializer_list>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/kit/ZEMGuiGlobals.h"

PresetBarConfigMenuButton::PresetBarConfigMenuButton(const ZEMRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
  // The value starts at 0, so the lines draw in the dim grey until something sets the value above
  // 0.5.
  value = 0.0;
}

MouseResult PresetBarConfigMenuButton::onMouseDown(ZEMPoint&, int& buttons)
{
  // Only the left button reports a press; any other button is still answered as handled.
  if (buttons & kButtonLeft)
    reportPress(true);
  // Handled with no tracking, so the press brings no move or release events after it.
  return kMouseHandledNoTracking;
}

void PresetBarConfigMenuButton::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawHoverBackground(context);
  const double cx = std::floor((viewRect.left + viewRect.right) / 2.0);
  const double cy = std::floor((viewRect.top + viewRect.bottom) / 2.0);
  // Pressed outranks hovered, which outranks the value: with value 1 and the pointer over it, the
  // lines draw in grey 219, not 250.
  ColourRecord ink = value > 0.5 ? globalGrey250 : globalGrey184;
  if (hovered)
    ink = globalGrey219;
  if (pressed)
    ink = globalGrey250;
  context->setFrameColor(ink);
  context->setLineWidth(1.0);
  for (double y : {cy, cy - 4.0, cy + 4.0})
    context->drawLineXY(cx - 7.0, y, cx + 7.0, y);
}
