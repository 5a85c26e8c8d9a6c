// Milliseconds since an arbitrary start as an unsigned 32-bit count that wraps after about 49.7
// days, like the Windows tick count. Differences taken as unsigned 32-bit values stay right
// across the wrap. Tests replace the clock with their own source.
#pragma once

#include <cstdint>

namespace ZEMPlatform {

using TickSource = uint32_t (*)();

uint32_t getTickCount();

// Replaces the clock; null restores the system's monotonic clock.
void setTickCountSource(TickSource source);

}  // namespace ZEMPlatform
