// Rounded button: toggle, momentary and double-click-only presses, wheel, drawing.
#include "gui/controls/cLCDvectorRoundedButton.h"

#include <algorithm>
#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMGraphicsPath.h"

cLCDvectorRoundedButton::cLCDvectorRoundedButton(const ZEMRect& rect, int tag_) : cLCDvectorBASE(rect, tag_, nullptr) {}

cLCDvectorRoundedButton::~cLCDvectorRoundedButton()
{
  delete[] onText;
  delete[] offText;
}

void cLCDvectorRoundedButton::setDoubleClickOnly(bool only) { doubleClickOnly = only; }

ZEMRect cLCDvectorRoundedButton::outlineRect() const
{
  return ZEMRect{bodyRect.left + 1.0, bodyRect.top + 1.0, bodyRect.right - 1.0, bodyRect.bottom - 1.0};
}

double cLCDvectorRoundedButton::outlineRadius() const
{
  const ZEMRect r = outlineRect();
  // Example: a 30×20 outline gives half of 20, which is 10, capped to 4 by the default
  // maximumCornerRadius.
  return std::min(std::min(r.getHeight(), r.getWidth()) * 0.5, maximumCornerRadius);
}

void cLCDvectorRoundedButton::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawCaption(context);
  const ZEMRect r = outlineRect();
  const double radius = outlineRadius();
  // The 0.5 set by a ctrl double click counts as on.
  const bool on = value >= 0.5;

  if (on)
  {
    context->setFontColor(shown(activeTextColour, activeTextTwin));
    context->setFillColor(shown(accentColour, accentTwin));
    if (ZEMGraphicsPath* path = context->createGraphicsPath())
    {
      path->addRoundRect(r, radius);
      context->drawGraphicsPath(path, kZEMPathFilled);
      path->release();
    }
  }
  else
  {
    context->setFontColor(shown(textColour, textTwin));
  }

  // A non-negative hoverState outlines in the accent colour.
  if (hoverState >= 0)
    context->setFrameColor(shown(accentColour, accentTwin));
  else
    context->setFrameColor(shown(frameColour, frameTwin));
  context->setLineWidth(lineWidth);
  if (ZEMGraphicsPath* path = context->createGraphicsPath())
  {
    path->addRoundRect(r, radius);
    context->drawGraphicsPath(path, kZEMPathStroked);
    path->release();
  }

  context->setFont(valueFont);
  // The text box is shifted down by cornerRadius and keeps the outline's height.
  const ZEMRect textRect{r.left, r.top + cornerRadius, r.right, r.bottom + cornerRadius};
  // With offText null, the label shows in both states. With offText set but onText null, the on
  // state draws no text.
  const char* text = offText ? (on ? onText : offText) : label;
  if (text)
    context->drawStringInRect(text, textRect, kZEMAlignCentre);
}

MouseResult cLCDvectorRoundedButton::onMouseDown(ZEMPoint&, int& buttons)
{
  if (!(buttons & kButtonLeft))
    return kMouseNotHandled;
  // In double-click-only mode, single clicks are consumed without changing the value.
  if (doubleClickOnly && !(buttons & kButtonDoubleClick))
    return kMouseHandledNoTracking;
  // A toggle rounds its value before flipping. For example, 0.5 rounds to 1 and turns off; 0.4
  // rounds to 0 and turns on.
  if (momentary)
    value = (doubleClickOnly && (buttons & kButtonCtrl)) ? 0.5 : 1.0;
  else
    value = static_cast<int>(value + 0.5) != 0 ? 0.0 : 1.0;
  valueChanged();
  invalidate();
  return kMouseHandled;
}

MouseResult cLCDvectorRoundedButton::onMouseUp(ZEMPoint&, int&)
{
  // A momentary button drops to 0 and reports it; a toggle only redraws.
  if (momentary)
  {
    value = 0.0;
    valueChanged();
  }
  invalidate();
  return kMouseHandled;
}

bool cLCDvectorRoundedButton::onWheel(ZEMPoint&, const float& distance, int&)
{
  // A non-finite distance is ignored but still reported as handled.
  if (!std::isfinite(distance))
    return true;
  if (!momentary)
  {
    // A turn above 0.1 switches an on toggle off, and one below -0.1 switches an off toggle on.
    // Smaller turns, and any turn on a momentary button, keep the value.
    if (value >= 0.5 && distance > 0.1f)
      value = 0.0;
    else if (value < 0.5 && distance < -0.1f)
      value = 1.0;
  }
  // This is reported even when nothing changed.
  valueChanged();
  invalidate();
  return true;
}
