// Preset bar undo/redo arrows: two halves, two round arrows drawn through three clips.
#include "presetbar/controls/PresetBarUndoRedoControl.h"

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/kit/ZEMGuiGlobals.h"

PresetBarUndoRedoControl::PresetBarUndoRedoControl(const ZEMRect& rect, int tag) : PresetBarHalvesControl(rect, tag)
{
  // A virtual call made from a base constructor would not reach this override, so the shapes are
  // computed here, before the first draw.
  computeGeometry();
}

void PresetBarUndoRedoControl::computeGeometry()
{
  // Each half is moved one point outward, leaving a two-point gap in the middle. For L = 0 and R =
  // 100: half is 50, leftHalf is -1..49 and rightHalf is 51..101. Both icons are 52 by 20 points:
  // undo at -7..45, redo at 35..87.
  const double L = viewRect.left, T = viewRect.top, R = viewRect.right, B = viewRect.bottom;
  const double half = (R - L) / 2.0;
  leftHalf = ZEMRect{L - 1.0, T, L + half - 1.0, B};
  rightHalf = ZEMRect{R - half + 1.0, T, R + 1.0, B};
  undoIconRect = ZEMRect{L - 7.0, T + 4.0, L + 45.0, T + 24.0};
  redoIconRect = ZEMRect{L + half - 15.0, T + 4.0, L + half + 37.0, T + 24.0};
}

void PresetBarUndoRedoControl::drawRoundArrow(ZEMDrawContext* context, const ZEMRect& rect, bool redo)
{
  if (!context)
    return;
  // The clip in force is kept so it can be put back after the three clipped strokes.
  ZEMRect saved;
  context->getClipRect(saved);
  // The centre is rounded to whole points. For rect -7..45: (38 / 2) + 0.5 = 19.5, which becomes
  // 19.
  const double cx = static_cast<int>((rect.left + rect.right) / 2.0 + 0.5);
  const double cy = static_cast<int>((rect.top + rect.bottom) / 2.0 + 0.5);
  const ZEMRect ring{cx - 6.0, cy - 6.0, cx + 6.0, cy + 6.0};
  // Three clips draw the ring everywhere except a 3-point band just below cy, on one side: below
  // the band, then the band's other half, then above cy.
  context->setClipRect(ZEMRect{rect.left, cy + 3.0, rect.right, rect.bottom});
  context->drawEllipse(ring, kZEMDrawStroked);
  context->setClipRect(redo ? ZEMRect{rect.left, cy, cx, cy + 3.0} : ZEMRect{cx, cy, rect.right, cy + 3.0});
  context->drawEllipse(ring, kZEMDrawStroked);
  context->setClipRect(ZEMRect{rect.left, rect.top, rect.right, cy});
  context->drawEllipse(ring, kZEMDrawStroked);
  context->setClipRect(saved);
  // The head is a triangle at the ring's edge beside the gap. For redo with cx = 19, its corners
  // are (26, cy), (26, cy - 4) and (22, cy).
  const double side = redo ? 1.0 : -1.0;
  const ZEMPoint head[4] = {{cx + side * 7.0, cy}, {cx + side * 7.0, cy - 4.0}, {cx + side * 3.0, cy}, {cx + side * 7.0, cy}};
  context->drawPolygon(head, 4, kZEMDrawFilledAndStroked);
}

void PresetBarUndoRedoControl::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawHoverBackground(context);
  // Frame and fill colours are both set because the ring is stroked while the head is filled and
  // stroked.
  context->setLineWidth(1.5);
  context->setFrameColor(leftHovered ? globalGrey219 : globalGrey184);
  context->setFillColor(leftHovered ? globalGrey219 : globalGrey184);
  drawRoundArrow(context, undoIconRect, false);
  context->setFrameColor(rightHovered ? globalGrey219 : globalGrey184);
  context->setFillColor(rightHovered ? globalGrey219 : globalGrey184);
  drawRoundArrow(context, redoIconRect, true);
}
