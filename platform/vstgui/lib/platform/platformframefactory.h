// Makes the window-system side of a frame opened on a parent window (the X11 backend).
#pragma once

#include "vstgui/lib/platform/iplatformframe.h"

namespace VSTGUI {

class CFrame;

// A child window of `parent` showing `frame`, or null when the window system refuses.
SharedPointer<IPlatformFrame> createPlatformFrame (CFrame* frame, const CRect& size, void* parent,
                                                   PlatformType platformType, IPlatformFrameConfig* config);

} // namespace VSTGUI
