// Configuration page exit area.
#include "presetbar/controls/ZEMConfigMenuExitButton.h"

ZEMConfigMenuExitButton::ZEMConfigMenuExitButton(const ZEMRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
  value = 0.0;
}

void ZEMConfigMenuExitButton::draw(ZEMDrawContext*) {}

MouseResult ZEMConfigMenuExitButton::onMouseDown(ZEMPoint&, int& buttons)
{
  if (buttons & kButtonLeft)
  {
    pressed = true;
    highlightCountdown = kHighlightTicks;
    invalidate();
    valueChanged();
    pressed = false;
    invalidate();
  }
  return kMouseHandledNoTracking;
}
