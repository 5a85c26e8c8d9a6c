// Drives a control the way its kit peer does: button words masked with 0x7fe, mouse results
// mapped to the kit's (a press answers 1, 3 or else 2; the other events 1 or else 2), moves with
// a button and the release delivered only while a press answered 1, and every report to the
// editor host recorded as (tag, value as a 32-bit float), the precision the host sees.
#pragma once

#include <vector>

#include "gui/controls/ZEMBaseControl.h"
#include "tests/gui/support/EditingPeer.h"

namespace zemtest
{

struct HostReport
{
  int tag;
  float value;
};

class MouseDriver
{
public:
  // Uses the control's recording peer when it has one (the container owns it then); otherwise
  // attaches one that the driver owns, and deletes it, with the control, when it goes.
  explicit MouseDriver(ZEMBaseControl* control);
  ~MouseDriver();
  MouseDriver(const MouseDriver&) = delete;
  MouseDriver& operator=(const MouseDriver&) = delete;

  // Kit results: 1 handled, 2 not handled, 3 handled without moves or release.
  int press(double x, double y, int buttons = kButtonLeft);
  // A move: delivered while a press is tracked, or while no mouse button is held (hovering).
  // Answers 0 when the kit would not deliver it.
  int move(double x, double y, int buttons = kButtonLeft);
  // The release of a tracked press; 0 when there is none.
  int release(double x, double y, int buttons = 0);
  bool wheel(double x, double y, float distance, int buttons = 0);
  int enter(double x, double y);
  int exit(double x, double y);
  // A press at (x, y), then moves in steps of one point by (dx, dy), then the release.
  void drag(double x, double y, double dx, double dy, int buttons = kButtonLeft);

  ZEMBaseControl* control() const { return served; }
  EditingPeer* peer() const { return recorder; }
  bool isTracking() const { return tracking; }

  std::vector<HostReport> reports;

private:
  static int mapPress(int result);
  static int mapOther(int result);

  ZEMBaseControl* served;
  EditingPeer* recorder = nullptr;
  bool ownsPeer = false;
  bool tracking = false;
};

}  // namespace zemtest
