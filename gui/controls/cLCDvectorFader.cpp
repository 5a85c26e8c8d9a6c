// Vector fader: drawing, drag and wheel.
#include "gui/controls/cLCDvectorFader.h"

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/kit/ZEMGuiGlobals.h"

namespace
{
// The handle needs 36 points of the body; below that there is no travel to draw.
const double kHandleSpan = 36.0;
}  // namespace

// The base stores tag 9; setupRangeForTag then fills the drag state from it.
cLCDvectorFader::cLCDvectorFader(const ZEMRect& rect) : cLCDvectorBASE(rect, 9, nullptr)
{
  setupRangeForTag(range);
  // A one-point rect just inside the top-left corner until setCaption lays out the strip at the
  // foot of the body.
  valueTextRect = ZEMRect{rect.left + 1.0, rect.top + 1.0, rect.left + 2.0, rect.top + 2.0};
}

void cLCDvectorFader::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawCaption(context);
  drawFader(context);
  drawValueText(context);
}

MouseResult cLCDvectorFader::onMouseDown(ZEMPoint& where, int& buttons)
{
  return sharedPress(range, where, buttons);
}

MouseResult cLCDvectorFader::onMouseMoved(ZEMPoint& where, int& buttons)
{
  if (!(buttons & kButtonLeft))
    return kMouseNotHandled;
  // Any global knob mode other than 0 makes the fader follow the angle around the view's centre;
  // otherwise it drags at speed 2, twice the knob's.
  if (globalKnobMode != 0)
    angularDragStep(range, where);
  else
    linearDragStep(range, where, buttons, 2.0);
  valueChanged();
  invalidate();
  return kMouseHandled;
}

bool cLCDvectorFader::onWheel(ZEMPoint&, const float& distance, int& buttons)
{
  return sharedWheel(range, distance, buttons);
}

void cLCDvectorFader::setCaption(const char* text, ZEMFont* font, const ColourRecord& colour, int gap)
{
  cLCDvectorBASE::setCaption(text, font, colour, gap);
  // Taken after the base call, from the body as it now stands: a body of {0, 20, 30, 200} gives
  // {1, 188, 29, 200}.
  valueTextRect = ZEMRect{bodyRect.left + 1.0, bodyRect.bottom - 12.0, bodyRect.right - 1.0, bodyRect.bottom};
}

void cLCDvectorFader::drawFader(ZEMDrawContext* context)
{
  if (!context)
    return;
  const double L = bodyRect.left, T = bodyRect.top, R = bodyRect.right, B = bodyRect.bottom;
  // A body 136 points high leaves 100 points of travel; 1 or less draws nothing.
  const double travel = (B - T) - kHandleSpan;
  if (travel <= 1.0)
    return;
  // Value 0.25 with travel 100 gives 75.5, cut to 75 points below the top.
  const double pos = static_cast<int>(travel * (1.0 - value) + 0.5);  // 0 at the top for value 1
  const double cx = L + (R - L) * 0.5;

  context->setFrameColor(shown(frameColour, frameTwin));
  context->setLineWidth(2.0);
  // The track breaks around the handle, which spans pos + 3 to pos + 21; at value 0 the lower
  // piece starts and ends at B - 13.
  context->moveTo(ZEMPoint{cx, T + 1.0});
  context->lineTo(ZEMPoint{cx, T + pos + 1.0});
  context->moveTo(ZEMPoint{cx, T + pos + 23.0});
  context->lineTo(ZEMPoint{cx, B - 13.0});
  context->moveTo(ZEMPoint{L + 6.0, T + pos + 3.0});
  context->lineTo(ZEMPoint{R - 6.0, T + pos + 3.0});
  context->lineTo(ZEMPoint{R - 6.0, T + pos + 21.0});
  context->lineTo(ZEMPoint{L + 6.0, T + pos + 21.0});
  context->lineTo(ZEMPoint{L + 6.0, T + pos + 3.0});

  context->setFrameColor(shown(accentColour, accentTwin));
  context->setLineWidth(3.0);
  context->moveTo(ZEMPoint{L + 9.0, T + pos + 12.0});
  context->lineTo(ZEMPoint{R - 9.0, T + pos + 12.0});
}

void cLCDvectorFader::drawValueText(ZEMDrawContext* context)
{
  if (!context || !valueTextVisible)
    return;
  context->setFontColor(shown(textColour, textTwin));
  context->setFont(valueFont);
  context->drawStringInRect(valueText, valueTextRect, kZEMAlignCentre);
}
