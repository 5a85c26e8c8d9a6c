// Draw contexts on cairo: over any cairo surface (a window's), or over an image surface of
// its own (offscreen rendering, PNG output, pixel tests).
#pragma once

#include "vstgui/lib/coffscreencontext.h"

#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace VSTGUI {
namespace Cairo {

// A context drawing onto a surface the caller owns (e.g. an X11 window's) whose device pixels
// are scaleFactor per point; surfaceRect is in points. The surface must outlive the context.
SharedPointer<CDrawContext> createDrawContext (cairo_surface_t* surface, const CRect& surfaceRect,
                                               double scaleFactor);

// A context over a new transparent image of width × height points at scaleFactor pixels per
// point (pixel size rounded up). Null below 1 point, for a scale below 0.01, or without memory.
SharedPointer<COffscreenContext> createOffscreenContext (CCoord width, CCoord height, double scaleFactor);

// The bitmap's pixels as a PNG file; false when it has no pixels or the file cannot be written.
bool writePNGFile (CBitmap* bitmap, const std::string& path);

// A bitmap from a PNG file, its pixels at scaleFactor per point; null when the file cannot be
// read or holds no PNG image.
SharedPointer<CBitmap> readPNGFile (const std::string& path, double scaleFactor = 1.);

} // namespace Cairo
} // namespace VSTGUI
