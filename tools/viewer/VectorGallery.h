// The vector control library in one frame: knobs in their draw styles, the knob with its edit
// box, the fader, bar meters, rounded buttons, the dual band fader, the option menu's button
// and an open menu list, each set to a value that shows its parts.
#pragma once

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/icontrollistener.h"

class ZEMViewContainer;

namespace ZemViewer
{

constexpr double kVectorGalleryWidth = 580.0;
constexpr double kVectorGalleryHeight = 280.0;

// Adds one of every control to the container (controls in its coordinates, 580 x 280 points).
void addVectorControls(ZEMViewContainer* container);

// A new frame (not open) of the gallery; the listener hears the controls' changes.
VSTGUI::CFrame* makeVectorFrame(VSTGUI::IControlListener* listener);

}  // namespace ZemViewer
