// Reads this product's meters back from the host meters, as the plug-in's GUI object polls
// them: custom meter i (entry 2 + i of the description's meter list) carries output parameter
// 10 + i as its reading plus 0.1; a value outside 0.1..1.1 is no reading.
#pragma once

#include "tools/common/MeterValues.h"

namespace aaxhost {

class HostInstance;

constexpr int kFirstCustomMeter = 2;
constexpr float kCustomMeterOffset = 0.1f;

// The reading of output parameter id (10..20) from the instance's host meter, false when the
// meter holds no reading.
bool pollOutputValue (const HostInstance& instance, int id, double& value);
// The goniometer slot the instance reports through output 20 ((s + 2) / 512, s = -1 for none),
// or -2 when the meter holds no reading.
int pollScopeSlot (const HostInstance& instance);
// Updates every meter value that holds a reading.
void pollMeters (const HostInstance& instance, zemtools::MeterValues& values);

} // namespace aaxhost
