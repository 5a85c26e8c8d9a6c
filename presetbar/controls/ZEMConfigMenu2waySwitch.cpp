// Configuration page two-way switch row.
#include "presetbar/controls/ZEMConfigMenu2waySwitch.h"

#include <cmath>
#include <cstdio>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "presetbar/BarDrawing.h"
#include "presetbar/controls/ConfigRowDrawing.h"
#include "presetbar/controls/GroupSwitchDrawing.h"

ZEMConfigMenu2waySwitch::ZEMConfigMenu2waySwitch(const ZEMRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
  // The switch starts on option A.
  value = 0.0;
  computeGeometry();
}

void ZEMConfigMenu2waySwitch::setTexts(const char* newCaption, const char* optionA, const char* optionB)
{
  // With "%s", snprintf keeps at most 63 characters and always terminates; a null text becomes
  // empty.
  std::snprintf(caption, sizeof caption, "%s", newCaption ? newCaption : "");
  std::snprintf(optionAText, sizeof optionAText, "%s", optionA ? optionA : "");
  std::snprintf(optionBText, sizeof optionBText, "%s", optionB ? optionB : "");
}

void ZEMConfigMenu2waySwitch::computeGeometry()
{
  const ZEMRect& v = viewRect;
  // Width 300 at left 0 gives half = 149: caption 20..149, switch 151..300, option A 151..225.5
  // and option B 225.5..300.
  const double half = std::floor(v.getWidth() / 2.0 - 1.0);
  captionRect = ZEMRect{v.left + 20.0, v.top, v.left + half, v.bottom};
  switchRect = ZEMRect{v.right - half, v.top, v.right, v.bottom};
  const double middle = (switchRect.left + switchRect.right) / 2.0;
  optionARect = ZEMRect{switchRect.left, v.top, middle, v.bottom};
  optionBRect = ZEMRect{middle, v.top, switchRect.right, v.bottom};
}

void ZEMConfigMenu2waySwitch::setViewSize(const ZEMRect& rect)
{
  // The rect is stored and the parts are laid out before the base handles the new size.
  viewRect = rect;
  computeGeometry();
  PresetBarBasicControl::setViewSize(rect);
}

void ZEMConfigMenu2waySwitch::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawConfigRowAndCaption(context, viewRect, caption, captionRect);
  drawConfigRowButton(context, switchRect);
  context->drawStringInRect(optionAText, optionARect, kZEMAlignCentre);
  context->drawStringInRect(optionBText, optionBRect, kZEMAlignCentre);
  // The hover highlight falls on the option under the pointer, before the selection is painted.
  if (hovered)
  {
    if (hoveredPart == 1)
      drawHoveredSegment(context, optionARect, optionAText);
    else if (hoveredPart == 2)
      drawHoveredSegment(context, optionBRect, optionBText);
  }
  // Values above 0.5 select option B. The selected option is drawn last, as a filled rounded
  // rectangle with light text, so it covers its plain label and any hover highlight.
  const bool showSelected = value > 0.5;
  const ZEMRect& selected = showSelected ? optionBRect : optionARect;
  context->setFillColor(ColourRecord::make(101, 101, 107, 255));
  context->setFontColor(ColourRecord::make(245, 246, 249, 255));
  addRoundedRectPath(selected, kZEMDrawFilled, context, 4.0);
  context->drawStringInRect(showSelected ? optionBText : optionAText, selected, kZEMAlignCentre);
}

MouseResult ZEMConfigMenu2waySwitch::onMouseDown(ZEMPoint& where, int& buttons)
{
  // A non-left press is still answered as handled, but changes nothing.
  if (!(buttons & kButtonLeft))
    return kMouseHandledNoTracking;
  // pressed is true only while this call runs; highlightCountdown starts the press highlight.
  pressed = true;
  highlightCountdown = kHighlightTicks;
  invalidate();
  // A press outside both options changes no value and reports nothing.
  if (segmentContains(optionBRect, where))
  {
    value = 1.0;
    valueChanged();
  }
  else if (segmentContains(optionARect, where))
  {
    value = 0.0;
    valueChanged();
  }
  pressed = false;
  return kMouseHandledNoTracking;
}

MouseResult ZEMConfigMenu2waySwitch::onMouseMoved(ZEMPoint& where, int&)
{
  // Each move sets hovered and recomputes the part: 1 for A, 2 for B, 0 for neither.
  if (segmentContains(optionARect, where))
    hoveredPart = 1;
  else if (segmentContains(optionBRect, where))
    hoveredPart = 2;
  else
    hoveredPart = 0;
  pressed = false;
  hovered = true;
  invalidate();
  return kMouseHandled;
}
