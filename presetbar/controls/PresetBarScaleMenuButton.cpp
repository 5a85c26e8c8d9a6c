// Zoom button: wheel steps, reset click, the press that opens the zoom menu, the label halo.
#include "presetbar/controls/PresetBarScaleMenuButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/controls/PresetBarScaleOptionMenuHandler.h"

namespace
{
ZEMRect moved(const ZEMRect& r, double dx, double dy) { return ZEMRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// The halo around the label while the menu is open: two rings of offsets.
const double kHaloOffsets[16][2] = {{2, 0},  {2, 2},   {0, 2},  {-2, 2}, {-2, 0}, {-2, -2}, {0, -2}, {2, -2},
                                    {1, 0},  {1, 1},   {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
}  // namespace

PresetBarScaleMenuButton::PresetBarScaleMenuButton(const ZEMRect& rect) : PresetBarMenuButton(rect, kZoomTag)
{
  setLabel("100%");
  font = globalFontArial14;
  value = 0.0;
  setZoomDisplay(1.0);
}

double PresetBarScaleMenuButton::clampedZoom(double z)
{
  if (!(z > 0.01))  // also a value that is not a number
    return 1.0;
  if (z < kMinimumZoom)
    return kMinimumZoom;
  if (z > kMaximumZoom)
    return kMaximumZoom;
  return z;
}

void PresetBarScaleMenuButton::clampZoom() { zoom = clampedZoom(zoom); }

void PresetBarScaleMenuButton::setZoomDisplay(double newZoom)
{
  zoom = newZoom;
  // Kept within what an int holds before the conversion; the label buffer bounds the text.
  const double percent = std::isfinite(newZoom) ? std::max(-1.0e6, std::min(1.0e6, newZoom * 100.0 + 0.5)) : 0.0;
  std::snprintf(label, sizeof label, "%d%%", static_cast<int>(percent));
  userChange = false;
}

MouseResult PresetBarScaleMenuButton::onMouseDown(ZEMPoint& where, int& buttons)
{
  if (buttons & (kButtonCtrl | kButtonAlt | kButtonDoubleClick))
  {
    userChange = true;
    zoom = 1.0;
    value = 0.0;
    valueChanged();
    invalidate();
    if (handler)
      handler->closePopup();  // nothing is picked then, so it only closes the menu
    return kResetResult;
  }
  userChange = false;
  if (buttons & kButtonLeft)
  {
    toggleValue();
    reportPress();
  }
  if (handler)
    handler->onMouseDown(where, buttons);
  return kMouseHandled;
}

bool PresetBarScaleMenuButton::onWheel(ZEMPoint&, const float& distance, int& buttons)
{
  userChange = true;
  double notches = distance;
  if (distance > 0.1f)
    notches = 1.0;
  else if (distance < -0.1f)
    notches = -1.0;
  zoom += notches * ((buttons & kButtonShift) ? kFineWheelStep : kWheelStep);
  clampZoom();
  valueChanged();
  invalidate();
  return true;
}

void PresetBarScaleMenuButton::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawHoverBackground(context);
  context->setFont(font);
  if (value > 0.5)
  {
    context->setFontColor(ColourRecord::make(208, 224, 238, 30));
    for (const auto& offset : kHaloOffsets)
      context->drawStringInRect(label, moved(viewRect, offset[0], offset[1]), kZEMAlignCentre);
    context->setFontColor(ColourRecord::make(250, 250, 250, 255));
    context->drawStringInRect(label, viewRect, kZEMAlignCentre);
  }
  else
  {
    context->setFontColor(ColourRecord::make(184, 184, 184, 255));
  }
  if (hovered)
    context->setFontColor(ColourRecord::make(219, 219, 219, 255));
  if (pressed)
    context->setFontColor(ColourRecord::make(250, 250, 250, 255));
  context->drawStringInRect(label, viewRect, kZEMAlignCentre);
}
