// Process-wide GUI objects made when the library loads and released when it unloads: the
// shared fonts, the panel background, three shared greys and the knob drag mode. The hints and
// zoom settings and the designer picture handle belong to the settings store in core/.
#pragma once

#include <cstdint>

#include "gui/interfaces/ColourRecord.h"

class ZEMBitmap;
class ZEMFont;

// Shared fonts, style plain. Readers that keep one remember it and forget it again.
extern ZEMFont* globalFontVerdana12;
extern ZEMFont* globalFontArial14;
extern ZEMFont* globalFontArial12;
extern ZEMFont* globalFontArial10;
extern ZEMFont* globalFontComicSans32;

// The analyser panel's background (embedded image 12100); decoded when first drawn.
ZEMBitmap* globalPanelBackground();

extern ColourRecord globalGrey184;
extern ColourRecord globalGrey219;
extern ColourRecord globalGrey250;

// Knob drag mode read by the vector knobs; set by the graphical engine.
extern int32_t globalKnobMode;
