// The viewer's second frame: the analyser panel's background with a few controls of the GUI
// framework on it (labels, text fields, the web link), built through the framework's own view
// container and peers.
#pragma once

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/icontrollistener.h"

namespace ZemViewer {

// A new frame (not open) of 405 x 560 points; the listener hears the controls.
VSTGUI::CFrame* makeFrameworkFrame (VSTGUI::IControlListener* listener);

} // namespace ZemViewer
