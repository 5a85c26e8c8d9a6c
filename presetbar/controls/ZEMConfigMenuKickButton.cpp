// Configuration page push-button row.
#include "presetbar/controls/ZEMConfigMenuKickButton.h"

#include <cmath>
#include <cstdio>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "presetbar/controls/ConfigRowDrawing.h"
#include "presetbar/controls/GroupSwitchDrawing.h"

ZEMConfigMenuKickButton::ZEMConfigMenuKickButton(const ZEMRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
  // The button rests at value 0.
  value = 0.0;
  computeGeometry();
}

void ZEMConfigMenuKickButton::setCaption(const char* newCaption)
{
  // The caption is cut to 63 characters; null becomes empty.
  std::snprintf(caption, sizeof caption, "%s", newCaption ? newCaption : "");
}

void ZEMConfigMenuKickButton::setText(const char* newText)
{
  std::snprintf(text, sizeof text, "%s", newText ? newText : "");
}

void ZEMConfigMenuKickButton::computeGeometry()
{
  const ZEMRect& v = viewRect;
  // The split matches the two-way switch row: width 300 at left 0 gives caption 20..149 and button
  // 151..300.
  const double half = std::floor(v.getWidth() / 2.0 - 1.0);
  captionRect = ZEMRect{v.left + 20.0, v.top, v.left + half, v.bottom};
  buttonRect = ZEMRect{v.right - half, v.top, v.right, v.bottom};
}

void ZEMConfigMenuKickButton::setViewSize(const ZEMRect& rect)
{
  viewRect = rect;
  computeGeometry();
  PresetBarBasicControl::setViewSize(rect);
}

void ZEMConfigMenuKickButton::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawConfigRowAndCaption(context, viewRect, caption, captionRect);
  drawConfigRowButton(context, buttonRect);
  context->drawStringInRect(text, buttonRect, kZEMAlignCentre);
  // The hover highlight is drawn over the button's text.
  if (hovered)
    drawHoveredSegment(context, buttonRect, text);
}

MouseResult ZEMConfigMenuKickButton::onMouseDown(ZEMPoint& where, int& buttons)
{
  if (!(buttons & kButtonLeft))
    return kMouseHandledNoTracking;
  pressed = true;
  highlightCountdown = kHighlightTicks;
  invalidate();
  // Only a press inside the button reports. Value is 1 only while valueChanged runs and is reset
  // to 0 right after, so later reads always see 0.
  if (segmentContains(buttonRect, where))
  {
    value = 1.0;
    valueChanged();
  }
  pressed = false;
  value = 0.0;
  invalidate();
  return kMouseHandledNoTracking;
}

MouseResult ZEMConfigMenuKickButton::onMouseMoved(ZEMPoint& where, int&)
{
  pressed = false;
  invalidate();
  // Hover tracks the button rect alone; the caption never lights.
  hovered = segmentContains(buttonRect, where);
  return kMouseHandled;
}
