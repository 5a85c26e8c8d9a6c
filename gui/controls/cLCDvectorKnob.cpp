// Vector knob: arcs by draw style, pointer, drag and wheel.
#include "gui/controls/cLCDvectorKnob.h"

#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/kit/ZEMGuiGlobals.h"

namespace
{
const double kDegreesToRadians = 3.14159265358979323846 / 180.0;

// Narrows the degree angles to float and always strokes, never fills.
void drawStrokedArc(ZEMDrawContext* context, const ZEMRect& rect, double from, double to)
{
  context->drawArc(rect, static_cast<float>(from), static_cast<float>(to), kZEMDrawStroked);
}
}  // namespace

// Style 0 is the default track-and-value-arc look; setupRangeForTag then fills the drag state from
// the tag passed in.
cLCDvectorKnob::cLCDvectorKnob(const ZEMRect& rect, int tag_) : cLCDvectorBASE(rect, tag_, nullptr)
{
  drawStyle = 0;
  setupRangeForTag(range);
}

ZEMRect cLCDvectorKnob::valueTextRect() const
{
  // A body with top 10 and height 40 gives m = 30 and a strip from 24 to 36.
  const double m = bodyRect.top + bodyRect.getHeight() * 0.5;
  return ZEMRect{bodyRect.left + 1.0, m - 6.0, bodyRect.right - 1.0, m + 6.0};
}

void cLCDvectorKnob::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawCaption(context);
  drawKnobBody(context);
  drawKnobValueText(context);
}

void cLCDvectorKnob::drawKnobBody(ZEMDrawContext* context)
{
  const double L = bodyRect.left, T = bodyRect.top, R = bodyRect.right, B = bodyRect.bottom;
  const double w = kRingWidth;
  // theta counts counter-clockwise from three o'clock; arcs take clockwise screen angles.
  const double theta = ((1.0 - value) * kSweep - kStartOffset) * kDegreesToRadians;
  // The same points as clockwise screen angles: -240, -90 and 60 for values 0, 0.5 and 1.
  const double phi = value * kSweep - 240.0;
  const double r = (R - L) * 0.5;
  // Horizontal radius with the vertical middle, half a point up and left; the pointer runs from
  // radius r in to r - 4.5.
  const ZEMPoint c{L + r - 0.5, T + (B - T) * 0.5 - 0.5};
  const ZEMPoint outerEnd{c.x + r * std::cos(theta), c.y - r * std::sin(theta)};
  const double ri = r - 1.5 * w;
  const ZEMPoint innerEnd{c.x + ri * std::cos(theta), c.y - ri * std::sin(theta)};
  const ZEMRect outer{L + 1.0, T + 1.0, R - 1.0, B - 1.0};
  const ZEMRect inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
  const ColourRecord& frame = shown(frameColour, frameTwin);
  const ColourRecord& accent = shown(accentColour, accentTwin);

  switch (drawStyle)
  {
    case 1:
      context->setFrameColor(accent);
      context->setLineWidth(1.5);
      // Style 1 marks the part not yet reached, from just behind the pointer to the track's end at
      // 61.
      drawStrokedArc(context, inner, phi - 1.0, 61.0);
      context->setFrameColor(frame);
      drawStrokedArc(context, outer, -240.0, 60.0);
      break;
    case 2:  // centre-based: the value arc grows from the top
      context->setFrameColor(frame);
      context->setLineWidth(2.0);
      drawStrokedArc(context, outer, -240.0, 60.0);
      context->setFrameColor(accent);
      context->setLineWidth(1.5);
      // The arc runs from the top to the pointer on whichever side of the middle the value lies.
      if (value > 0.5)
        drawStrokedArc(context, inner, -91.0, phi + 1.0);
      else
        drawStrokedArc(context, inner, phi, -88.5);
      break;
    case 3:  // track only, in the line width already in force
      context->setFrameColor(frame);
      drawStrokedArc(context, outer, -240.0, 60.0);
      break;
    default:
      context->setFrameColor(frame);
      context->setLineWidth(2.0);
      drawStrokedArc(context, outer, -240.0, 60.0);
      context->setFrameColor(accent);
      context->setLineWidth(w * 0.5);
      // From one degree before the start to one past the pointer, in half the ring width.
      drawStrokedArc(context, inner, -241.0, phi + 1.0);
      break;
  }

  context->setLineWidth(3.0);
  context->setFrameColor(accent);
  context->moveTo(outerEnd);
  context->lineTo(innerEnd);
  if (drawStyle == 3)
  {
    context->setLineWidth(1.0);
    context->moveTo(outerEnd);
    context->lineTo(innerEnd);
  }
}

// The context is not checked here; draw returns on null before calling it.
void cLCDvectorKnob::drawKnobValueText(ZEMDrawContext* context)
{
  if (!valueTextVisible)
    return;
  context->setFontColor(shown(textColour, textTwin));
  context->setFont(valueFont);
  context->drawStringInRect(valueText, valueTextRect(), kZEMAlignCentre);
}

MouseResult cLCDvectorKnob::onMouseDown(ZEMPoint& where, int& buttons)
{
  return sharedPress(range, where, buttons);
}

MouseResult cLCDvectorKnob::onMouseMoved(ZEMPoint& where, int& buttons) { return knobDragStep(where, buttons); }

MouseResult cLCDvectorKnob::knobDragStep(ZEMPoint& where, int& buttons)
{
  if (!(buttons & kButtonLeft))
    return kMouseNotHandled;
  // Same rule as the fader: a global knob mode other than 0 selects the angular step, otherwise a
  // linear one at speed 1.
  if (globalKnobMode != 0)
    angularDragStep(range, where);
  else
    linearDragStep(range, where, buttons, 1.0);
  valueChanged();
  invalidate();
  return kMouseHandled;
}

bool cLCDvectorKnob::onWheel(ZEMPoint&, const float& distance, int& buttons)
{
  return sharedWheel(range, distance, buttons);
}
