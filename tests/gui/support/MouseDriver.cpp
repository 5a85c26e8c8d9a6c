// Peer-like mouse driver for control tests.
#include "tests/gui/support/MouseDriver.h"

#include <cmath>

namespace zemtest
{

MouseDriver::MouseDriver(ZEMBaseControl* control) : served(control)
{
  // A peer the control already has is reused only when it is an EditingPeer, and the driver then
  // does not own it.
  recorder = dynamic_cast<EditingPeer*>(control->getPeer());
  if (!recorder)
  {
    recorder = new EditingPeer(control);
    ownsPeer = true;
  }
  EditingPeer* peer = recorder;
  // Every value notification becomes a report of the peer's current tag and the control's value
  // narrowed to float.
  recorder->onNotify = [this, peer]() {
    reports.push_back(HostReport{peer->tag, static_cast<float>(served->getValue())});
  };
}

MouseDriver::~MouseDriver()
{
  // The hook captures this driver, so it is cleared before the driver goes, because a
  // container-owned peer can outlive it.
  recorder->onNotify = nullptr;
  if (ownsPeer)
    delete recorder;
}

int MouseDriver::mapPress(int result)
{
  // Anything other than handled or handled-without-tracking reads as not handled.
  return result == kMouseHandled || result == kMouseHandledNoTracking ? result : kMouseNotHandled;
}

int MouseDriver::mapOther(int result) { return result == kMouseHandled ? kMouseHandled : kMouseNotHandled; }

int MouseDriver::press(double x, double y, int buttons)
{
  ZEMPoint where{x, y};
  int masked = buttons & kButtonMask;
  const int result = mapPress(served->onMouseDown(where, masked));
  // Only a plain handled press starts tracking. A press handled without tracking gets no moves or
  // release.
  tracking = result == kMouseHandled;
  return result;
}

int MouseDriver::move(double x, double y, int buttons)
{
  const bool buttonHeld = (buttons & (kButtonLeft | kButtonMiddle | kButtonRight)) != 0;
  // With a button held, a move reaches the control only during tracking. With no button held, it
  // always does.
  if (buttonHeld && !tracking)
    return 0;
  ZEMPoint where{x, y};
  int masked = buttons & kButtonMask;
  return mapOther(served->onMouseMoved(where, masked));
}

int MouseDriver::release(double x, double y, int buttons)
{
  if (!tracking)
    return 0;
  tracking = false;
  ZEMPoint where{x, y};
  int masked = buttons & kButtonMask;
  return mapOther(served->onMouseUp(where, masked));
}

bool MouseDriver::wheel(double x, double y, float distance, int buttons)
{
  ZEMPoint where{x, y};
  int masked = buttons & kButtonMask;
  return served->onWheel(where, distance, masked);
}

int MouseDriver::enter(double x, double y)
{
  ZEMPoint where{x, y};
  int buttons = 0;
  return mapOther(served->onMouseEntered(where, buttons));
}

int MouseDriver::exit(double x, double y)
{
  ZEMPoint where{x, y};
  int buttons = 0;
  return mapOther(served->onMouseExited(where, buttons));
}

void MouseDriver::drag(double x, double y, double dx, double dy, int buttons)
{
  if (press(x, y, buttons) != kMouseHandled)
    return;
  // Takes one step per point of the longer axis, rounded up: dx 2.5 and dy -1 give 3 steps, moving
  // x by about 0.833 each. With no distance there are no moves, only the release at the start
  // point.
  const int steps = static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
  for (int i = 1; i <= steps; ++i)
    move(x + dx * i / steps, y + dy * i / steps, buttons);
  // The release comes at the end point with no button held.
  release(x + dx, y + dy, 0);
}

}  // namespace zemtest
