// The kit font description the GUI code's fonts are made of (style 0 plain, 2 bold).
#pragma once

#include "vstgui/lib/cfont.h"

class CZEMFontDesc : public VSTGUI::CFontDesc
{
public:
  CZEMFontDesc(const char* name, double size, int32_t style) : VSTGUI::CFontDesc(name, size, style) {}
};
