// The editor frame: mouse records for the idle tick, and the zoom as a transform.
#include "gui/host/ZEMFrame.h"

#include <cmath>

namespace Corvelind
{

ZEMFrame::ZEMFrame(const VSTGUI::CRect& size, VSTGUI::VSTGUIEditorInterface* editor) : VSTGUI::CFrame(size, editor) {}

// Examples: 0.005 gives 1.0, 0.5 gives 0.7, 5 gives 4.0, and NaN gives 1.0.
double ZEMFrame::limitZoom(double factor)
{
  if (!std::isfinite(factor) || factor <= kNoZoomBelow)
    return 1.0;
  if (factor < kMinZoom)
    return kMinZoom;
  if (factor > kMaxZoom)
    return kMaxZoom;
  return factor;
}

VSTGUI::CMouseEventResult ZEMFrame::onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons)
{
  // The press is recorded for the idle tick's polling, and the observer hears it before any view.
  recordedButtons = buttons();
  mouseInside = true;
  if (pressObserver)
    pressObserver(where);
  return VSTGUI::kMouseEventNotImplemented;
}

VSTGUI::CMouseEventResult ZEMFrame::onMouseUp(VSTGUI::CPoint&, const VSTGUI::CButtonState&)
{
  // A release clears the buttons but leaves the mouse counted as inside.
  recordedButtons = 0;
  mouseInside = true;
  return VSTGUI::kMouseEventNotImplemented;
}

VSTGUI::CMouseEventResult ZEMFrame::onMouseMoved(VSTGUI::CPoint&, const VSTGUI::CButtonState& buttons)
{
  recordedButtons = buttons();
  mouseInside = true;
  return VSTGUI::kMouseEventNotImplemented;
}

VSTGUI::CMouseEventResult ZEMFrame::onMouseExited(VSTGUI::CPoint&, const VSTGUI::CButtonState&)
{
  // Leaving clears both the buttons and the inside flag.
  recordedButtons = 0;
  mouseInside = false;
  return VSTGUI::kMouseEventNotImplemented;
}

bool ZEMFrame::onWheel(const VSTGUI::CPoint&, const float&, const VSTGUI::CButtonState&)
{
  // The turn is only flagged; false leaves the wheel to the views.
  wheelSeen = true;
  return false;
}

// -1 answers that the key was not handled here.
int32_t ZEMFrame::onKeyDown(VSTGUI::VstKeyCode&) { return -1; }

int32_t ZEMFrame::onKeyUp(VSTGUI::VstKeyCode&) { return -1; }

bool ZEMFrame::takeWheelSeen()
{
  const bool seen = wheelSeen;
  wheelSeen = false;
  return seen;
}

bool ZEMFrame::setZoom(double factor)
{
  // Only exactly 0 is refused. Negative and tiny factors become 1.0 through limitZoom and return
  // true.
  if (factor == 0.0)
    return false;
  const double z = limitZoom(factor);
  // Autosizing is switched back on afterwards even if it was off before the call.
  setAutosizingEnabled(false);
  setTransform(VSTGUI::CGraphicsTransform().scale(z, z));
  invalid();
  setAutosizingEnabled(true);
  return true;
}

}  // namespace Corvelind
