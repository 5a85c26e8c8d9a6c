// Zoom clamping and whole-pixel snapping.
#include "gui/host/ZEMZoomSnapping.h"

#include "core/ZoomFactor.h"

ZEMZoomSnap snapZoomToFramePixels(double factor, int panelWidth, int frameHeight)
{
  ZEMZoomSnap snap;
  snap.requested = clampZoomFactor(factor);
  snap.frameWidth = static_cast<int>(panelWidth * snap.requested);
  snap.frameHeight = static_cast<int>(frameHeight * snap.requested);
  snap.current = frameHeight > 0 ? clampZoomFactor(static_cast<double>(snap.frameHeight) / frameHeight)
                                 : snap.requested;
  return snap;
}
