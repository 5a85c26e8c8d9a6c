// Preset bar undo/redo arrows: two halves, two round arrows drawn through three clips.
#include "presetbar/controls/PresetBarUndoRedoControl.h"

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/kit/ZEMGuiGlobals.h"

namespace
{
bool inside(const ZEMRect& r, const ZEMPoint& p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }
}  // namespace

PresetBarUndoRedoControl::PresetBarUndoRedoControl(const ZEMRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
  computeGeometry();
}

void PresetBarUndoRedoControl::computeGeometry()
{
  const double L = viewRect.left, T = viewRect.top, R = viewRect.right, B = viewRect.bottom;
  const double half = (R - L) / 2.0;
  leftHalf = ZEMRect{L - 1.0, T, L + half - 1.0, B};
  rightHalf = ZEMRect{R - half + 1.0, T, R + 1.0, B};
  undoIconRect = ZEMRect{L - 7.0, T + 4.0, L + 45.0, T + 24.0};
  redoIconRect = ZEMRect{L + half - 15.0, T + 4.0, L + half + 37.0, T + 24.0};
}

void PresetBarUndoRedoControl::setViewSize(const ZEMRect& rect)
{
  viewRect = rect;
  computeGeometry();
  if (peer)
    peer->setViewSize(rect);
  setMouseableArea(rect);
}

void PresetBarUndoRedoControl::hoverHalvesFrom(const ZEMPoint& where)
{
  leftHovered = inside(leftHalf, where);
  rightHovered = inside(rightHalf, where);
}

MouseResult PresetBarUndoRedoControl::onMouseDown(ZEMPoint& where, int& buttons)
{
  if (!(buttons & (kButtonLeft | kButtonDoubleClick)))
    return kMouseHandled;
  highlightCountdown = kHighlightTicks;
  leftPressed = false;
  rightPressed = false;
  if (inside(leftHalf, where))
  {
    leftPressed = true;
    value = 0.0;
  }
  if (inside(rightHalf, where))
  {
    rightPressed = true;
    value = 1.0;
  }
  invalidate();
  // A press in the gap between the halves reports the last value again.
  valueChanged();
  return kMouseHandled;
}

MouseResult PresetBarUndoRedoControl::onMouseMoved(ZEMPoint& where, int&)
{
  pressed = false;
  hovered = true;
  invalidate();
  hoverHalvesFrom(where);
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarUndoRedoControl::onMouseUp(ZEMPoint&, int&)
{
  pressed = false;
  leftPressed = false;
  rightPressed = false;
  invalidate();
  invalidate();
  return kMouseHandled;
}

MouseResult PresetBarUndoRedoControl::onMouseEntered(ZEMPoint& where, int&)
{
  hovered = true;
  highlightCountdown = 0;
  invalidate();
  hoverHalvesFrom(where);
  return kMouseHandled;
}

MouseResult PresetBarUndoRedoControl::onMouseExited(ZEMPoint&, int&)
{
  pressed = false;
  hovered = false;
  highlightCountdown = kHighlightTicks;
  leftPressed = rightPressed = leftHovered = rightHovered = false;
  invalidate();
  return kMouseHandled;
}

void PresetBarUndoRedoControl::drawRoundArrow(ZEMDrawContext* context, const ZEMRect& rect, bool redo)
{
  if (!context)
    return;
  ZEMRect saved;
  context->getClipRect(saved);
  const double cx = static_cast<int>((rect.left + rect.right) / 2.0 + 0.5);
  const double cy = static_cast<int>((rect.top + rect.bottom) / 2.0 + 0.5);
  const ZEMRect ring{cx - 6.0, cy - 6.0, cx + 6.0, cy + 6.0};
  context->setClipRect(ZEMRect{rect.left, cy + 3.0, rect.right, rect.bottom});
  context->drawEllipse(ring, kZEMDrawStroked);
  context->setClipRect(redo ? ZEMRect{rect.left, cy, cx, cy + 3.0} : ZEMRect{cx, cy, rect.right, cy + 3.0});
  context->drawEllipse(ring, kZEMDrawStroked);
  context->setClipRect(ZEMRect{rect.left, rect.top, rect.right, cy});
  context->drawEllipse(ring, kZEMDrawStroked);
  context->setClipRect(saved);
  const double side = redo ? 1.0 : -1.0;
  const ZEMPoint head[4] = {{cx + side * 7.0, cy}, {cx + side * 7.0, cy - 4.0}, {cx + side * 3.0, cy}, {cx + side * 7.0, cy}};
  context->drawPolygon(head, 4, kZEMDrawFilledAndStroked);
}

void PresetBarUndoRedoControl::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawHoverBackground(context);
  context->setLineWidth(1.5);
  context->setFrameColor(leftHovered ? globalGrey219 : globalGrey184);
  context->setFillColor(leftHovered ? globalGrey219 : globalGrey184);
  drawRoundArrow(context, undoIconRect, false);
  context->setFrameColor(rightHovered ? globalGrey219 : globalGrey184);
  context->setFillColor(rightHovered ? globalGrey219 : globalGrey184);
  drawRoundArrow(context, redoIconRect, true);
}
