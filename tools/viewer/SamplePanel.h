// The viewer's frame: a grid of cells, one per drawing primitive, and a row of live controls.
#pragma once

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/icontrollistener.h"

namespace ZemViewer {

// A new frame (not open) of the sample panel; the listener hears the live controls.
VSTGUI::CFrame* makeSampleFrame (VSTGUI::IControlListener* listener);

} // namespace ZemViewer
