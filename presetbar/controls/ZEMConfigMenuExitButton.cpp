// Configuration page exit area.
#include "presetbar/controls/ZEMConfigMenuExitButton.h"

ZEMConfigMenuExitButton::ZEMConfigMenuExitButton(const ZEMRect& rect, int tag) : PresetBarConfigMenuButton(rect, tag) {}

// Empty, so the area stays invisible while its presses work as the base's do.
void ZEMConfigMenuExitButton::draw(ZEMDrawContext*) {}
