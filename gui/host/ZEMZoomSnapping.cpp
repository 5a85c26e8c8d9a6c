// Zoom clamping and whole-pixel snapping.
#include "gui/host/ZEMZoomSnapping.h"

#include <cmath>

#include "core/ZoomFactor.h"

namespace
{
// 429 / 612 x 612 is 428.99999999999994 in double precision: a product this close below a whole
// pixel is that pixel, so re-applying a snapped zoom never loses a row or a column.
constexpr double kPixelTolerance = 1e-6;

int wholePixels(double points, double factor)
{
  return static_cast<int>(std::floor(points * factor + kPixelTolerance));
}
}  // namespace

ZEMZoomSnap snapZoomToFramePixels(double factor, int panelWidth, int frameHeight)
{
  ZEMZoomSnap snap;
  snap.requested = clampZoomFactor(factor);
  snap.frameWidth = wholePixels(panelWidth, snap.requested);
  snap.frameHeight = wholePixels(frameHeight, snap.requested);
  snap.current = frameHeight > 0 ? clampZoomFactor(static_cast<double>(snap.frameHeight) / frameHeight)
                                 : snap.requested;
  return snap;
}
