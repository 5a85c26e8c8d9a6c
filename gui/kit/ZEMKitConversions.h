// Conversions between the GUI code's neutral values and the kit's.
#pragma once

#include "gui/interfaces/ColourRecord.h"
#include "gui/interfaces/ZEMGeometry.h"
#include "vstgui/lib/ccolor.h"
#include "vstgui/lib/cgraphicstransform.h"
#include "vstgui/lib/crect.h"

namespace Corvelind
{

// Record fields go straight into the kit colour's components, with no scaling or range check.
inline VSTGUI::CColor kitColour(const ColourRecord& c) { return VSTGUI::CColor(c.red, c.green, c.blue, c.alpha); }
inline VSTGUI::CPoint kitPoint(const ZEMPoint& p) { return VSTGUI::CPoint(p.x, p.y); }
inline VSTGUI::CRect kitRect(const ZEMRect& r) { return VSTGUI::CRect(r.left, r.top, r.right, r.bottom); }
// The reverse of kitRect: the same four edges, copied in the same order.
inline ZEMRect neutralRect(const VSTGUI::CRect& r) { return ZEMRect{r.left, r.top, r.right, r.bottom}; }
inline VSTGUI::CGraphicsTransform kitTransform(const ZEMTransform& m)
{
  // Fields map in order m11, m12, m21, m22, then the dx and dy translation.
  return VSTGUI::CGraphicsTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy);
}

}  // namespace Corvelind
