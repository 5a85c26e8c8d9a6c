// Replays a CGraphicsPath into cairo, and the path queries answered through cairo.
#pragma once

#include "vstgui/lib/cgraphicspath.h"

typedef struct _cairo cairo_t;

namespace VSTGUI {
namespace Cairo {

// Appends the path's elements to cr's current path, in cr's current user space.
void appendPath (cairo_t* cr, const CGraphicsPath& path);

bool pathContains (const CGraphicsPath& path, const CPoint& p, bool evenOdd, const CGraphicsTransform* transformation);
CPoint pathCurrentPoint (const CGraphicsPath& path);
CRect pathExtents (const CGraphicsPath& path);

} // namespace Cairo
} // namespace VSTGUI
