// The size of the primary display in pixels, which the zoom menu uses to keep a picked zoom on
// the screen. Tests replace the system's answer with their own source.
#pragma once

namespace ZEMPlatform {

// Writes width and height and answers true; false (outputs untouched) when no display can be
// opened or it reports no size.
using ScreenSizeSource = bool (*)(int& width, int& height);

bool getPrimaryScreenSize(int& width, int& height);

// Replaces the system's answer; null restores it.
void setPrimaryScreenSizeSource(ScreenSizeSource source);

}  // namespace ZEMPlatform
