// Kick button: a momentary press reported to the editor host.
#include "gui/controls/ZEMKickButton.h"

#include "gui/interfaces/ZEMDrawContext.h"

ZEMKickButton::ZEMKickButton(const ZEMRect& rect, int tag, void* reserved)
  : ZEMBaseControl(rect, tag, reserved, kControlKindKickButton), frameHeight(static_cast<int>(rect.getHeight()))
{
  value = 0.0;
}

void ZEMKickButton::draw(ZEMDrawContext* context)
{
  if (!context || !background)
    return;
  // Pressed wins over hovered; with a 20-point frame, pressed reads the strip at y 40.
  const int frame = pressed ? 2 : (hovered ? 1 : 0);
  context->drawBitmap(background, viewRect, ZEMPoint{0.0, static_cast<double>(frame * frameHeight)}, 1.0f);
}

MouseResult ZEMKickButton::onMouseDown(ZEMPoint&, int& buttons)
{
  // Other buttons change nothing and ask for no tracking.
  if (!(buttons & kButtonLeft))
    return kMouseHandledNoTracking;
  if (doubleClickOnly && !(buttons & kButtonDoubleClick))
    return kMouseHandledNoTracking;
  pressed = true;
  // With double-click only, holding Ctrl reports 0.5 instead of 1.0.
  value = (doubleClickOnly && (buttons & kButtonCtrl)) ? 0.5 : 1.0;
  valueChanged();
  invalidate();
  // The value and pressed state fall back before returning, so the kick lasts only through
  // valueChanged.
  value = 0.0;
  pressed = false;
  return kMouseHandledNoTracking;
}

MouseResult ZEMKickButton::onMouseUp(ZEMPoint&, int&)
{
  value = 0.0;
  pressed = false;
  invalidate();
  return kMouseHandled;
}

MouseResult ZEMKickButton::onMouseEntered(ZEMPoint&, int&)
{
  hovered = true;
  invalidate();
  return kMouseHandled;
}

MouseResult ZEMKickButton::onMouseExited(ZEMPoint&, int&)
{
  hovered = false;
  invalidate();
  return kMouseHandled;
}
