// The process-wide settings read once when a deliverable loads: whether hints are shown and the
// GUI zoom in percent, plus the designer picture that the GUI resources provide.
#pragma once

#include <cstdint>

// 1 when the editors' hints are shown, 0 when hidden; written back to the settings store when a
// PresetState is released.
extern int32_t globalHintsShown;
// The GUI zoom in percent, 70..400; read by every new PresetState, changed by storeZoomFactor.
extern int32_t globalZoomPercent;
// The designer's picture as the GUI resources hold it; core treats it as an opaque handle and
// only passes it on (null until the GUI sets it).
extern void* globalDesignerPicture;

// The values the two settings take at load, from the settings store (defaults: 1 and 100).
int32_t readHintsShownAtLoad();
int32_t readZoomPercentAtLoad();
