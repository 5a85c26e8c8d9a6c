// A preset bar control whose shapes follow its view rectangle.
#include "presetbar/controls/PresetBarShapedControl.h"

#include "gui/interfaces/ZEMEngineView.h"

PresetBarShapedControl::PresetBarShapedControl(const ZEMRect& rect, int tag) : PresetBarBasicControl(rect, tag) {}

void PresetBarShapedControl::setViewSize(const ZEMRect& rect)
{
  viewRect = rect;
  computeGeometry();
  if (peer)
    peer->setViewSize(rect);
  setMouseableArea(rect);
}
