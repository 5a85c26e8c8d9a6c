// Resize corner: the grip drawing; the bar's idle tick does the dragging.
#include "presetbar/controls/PresetBarScaleCornerControl.h"

#include "gui/interfaces/ZEMDrawContext.h"

// Built on the zoom button, so it takes tag 76, the "100%" label, the font and the zoom state from
// that constructor.
PresetBarScaleCornerControl::PresetBarScaleCornerControl(const ZEMRect& rect) : PresetBarScaleMenuButton(rect) {}

void PresetBarScaleCornerControl::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  const double L = viewRect.left, T = viewRect.top, R = viewRect.right, B = viewRect.bottom;
  context->setLineWidth(1.0);
  const ColourRecord shade = ColourRecord::make(0, 0, 0, 50);
  context->setFillColor(shade);
  context->setFrameColor(shade);
  // Bottom-left, bottom-right, top-right, then bottom-left again to close; this fills the
  // lower-right half of the view.
  const ZEMPoint triangle[4] = {{L, B}, {R, B}, {R, T}, {L, B}};
  context->drawPolygon(triangle, 4, kZEMDrawFilled);
  context->setLineWidth(2.0);
  const ColourRecord grip = ColourRecord::make(255, 255, 255, 100);
  context->setFillColor(grip);
  context->setFrameColor(grip);
  // Six lines for k 0 to 5, from (L+4k, B) to (R, T+4k). k=0 is the full diagonal, and each later
  // line sits 4 points nearer the corner.
  for (int k = 0; k <= 5; ++k)
    context->drawLineXY(L + 4.0 * k, B, R, T + 4.0 * k);
}

// This replaces the zoom button's press, so a press on the corner never opens the zoom menu or
// resets the zoom.
MouseResult PresetBarScaleCornerControl::onMouseDown(ZEMPoint&, int&) { return kMouseHandled; }

MouseResult PresetBarScaleCornerControl::onMouseMoved(ZEMPoint&, int&) { return kMouseHandled; }

MouseResult PresetBarScaleCornerControl::onMouseUp(ZEMPoint&, int&) { return kMouseHandled; }

// Returns true without stepping the zoom, so the wheel does nothing here.
bool PresetBarScaleCornerControl::onWheel(ZEMPoint&, const float&, int&) { return true; }
