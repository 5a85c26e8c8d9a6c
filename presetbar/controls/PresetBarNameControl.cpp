// Preset bar name field: rounded field, shortened name, open/closed triangle.
#include "presetbar/controls/PresetBarNameControl.h"

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/interfaces/ZEMTextBuffer.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/BarDrawing.h"

PresetBarNameControl::PresetBarNameControl(const ZEMRect& rect, int tag) : PresetBarBasicControl(rect, tag)
{
  // The name starts as "Default". The geometry is built here because draw uses textRect and the
  // triangles before any resize.
  copyTextBounded(name, sizeof name, "Default");
  computeGeometry();
}

void PresetBarNameControl::computeGeometry()
{
  const double L = viewRect.left, T = viewRect.top, R = viewRect.right, B = viewRect.bottom;
  // Text is inset 15 points on each side: a view from 0 to 200 gives a text rect from 15 to 185,
  // clear of the triangle between R-14 and R-5.
  textRect = ZEMRect{L + 15.0, T, R - 15.0, B};
  // Each triangle repeats its first point to close, giving four points for three corners. The down
  // triangle has its base at T+8 and its tip at T+14; the up triangle has its base at T+12 and its
  // tip at T+6.
  const ZEMPoint down[kTrianglePointCount] = {{R - 14.0, T + 8.0}, {R - 5.0, T + 8.0}, {R - 9.0, T + 14.0}, {R - 14.0, T + 8.0}};
  const ZEMPoint up[kTrianglePointCount] = {{R - 14.0, T + 12.0}, {R - 5.0, T + 12.0}, {R - 9.0, T + 6.0}, {R - 14.0, T + 12.0}};
  for (int i = 0; i < kTrianglePointCount; ++i)
  {
    downTriangle[i] = down[i];
    upTriangle[i] = up[i];
  }
}

void PresetBarNameControl::setViewSize(const ZEMRect& rect)
{
  // viewRect is set directly and the geometry recomputed before the peer and the mouseable area
  // take the new size.
  viewRect = rect;
  computeGeometry();
  // The peer is resized only when there is one.
  if (peer)
    peer->setViewSize(rect);
  setMouseableArea(rect);
}

void PresetBarNameControl::setEntryLabel(const char* text) { copyTextBounded(entryLabel, sizeof entryLabel, text); }

void PresetBarNameControl::setName(const char* text) { copyTextBounded(name, sizeof name, text); }

MouseResult PresetBarNameControl::onMouseDown(ZEMPoint&, int& buttons)
{
  if (buttons & kButtonLeft)
  {
    // Same round-and-toggle as the label button: a value that rounds to 1 becomes 0, any other
    // value becomes 1.
    value = static_cast<int>(value + 0.5) != 0 ? 0.0 : 1.0;
    reportPress(true);
  }
  // No tracking, so this press brings no move or release events.
  return kMouseHandledNoTracking;
}

void PresetBarNameControl::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  const ColourRecord field = ColourRecord::make(223, 223, 223, 255);
  context->setFrameColor(field);
  context->setFillColor(field);
  context->setLineWidth(1.0);
  addRoundedRectPath(viewRect, kZEMDrawFilledAndStroked, context, 3.0);
  // A view exactly 50 wide draws only the field and the triangle.
  if (viewRect.getWidth() > kMinimumNameWidth)
  {
    // Shortens the name buffer itself, so the cut text stays until setName writes a new one.
    fitTextToWidth(name, textRect.getWidth());
    context->setFontColor(modified ? ColourRecord::make(100, 60, 60, 255) : ColourRecord::make(0, 0, 0, 255));
    context->setFont(globalFontArial14);
    context->drawStringInRect(name, textRect, kZEMAlignCentre);
  }
  const ColourRecord black = ColourRecord::make(0, 0, 0, 255);
  // A value below 0.5 picks the down triangle.
  const ZEMPoint* triangle = value < 0.5 ? downTriangle : upTriangle;
  context->setLineWidth(1.0);
  context->setFrameColor(black);
  context->setFillColor(black);
  context->drawPolygon(triangle, kTrianglePointCount, kZEMDrawFilledAndStroked);
  // Hover refills the same triangle in white over the black one; the black frame stays.
  if (hovered)
  {
    context->setFillColor(ColourRecord::make(255, 255, 255, 255));
    context->drawPolygon(triangle, kTrianglePointCount, kZEMDrawFilledAndStroked);
  }
}
