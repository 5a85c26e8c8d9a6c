// Scaling of a text control's font: the first scaling takes the control's font as the base
// (one reference held from then on), and every scaling makes a font of base size x factor, so
// repeated scaling never compounds.
#pragma once

class ZEMFont;

// Replaces font by a font of the base's name at base size x factor, holding one reference of
// it; takes the base from font on first use. Returns false (font unchanged) when there is no
// base font, it has no name, or no font could be made.
bool scaleControlFont(ZEMFont*& font, ZEMFont*& scalingBase, double factor);
