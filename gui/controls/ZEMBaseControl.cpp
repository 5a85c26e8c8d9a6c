// Control base: value, tag, rectangles and the forwarding of every change to the peer.
#include "gui/controls/ZEMBaseControl.h"

#include <cmath>

#include "gui/interfaces/ZEMBitmap.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/interfaces/ZEMTextBuffer.h"
#include "core/FactoryPrograms.h"

namespace
{
// The value a control starts with: factory program 0 for the product's user parameters.
double initialValueForTag(int tag)
{
  // Only tags 0 to 7 have a factory value. Any other tag, negative ones included, starts at 0.
  if (tag < 0 || tag > 7)
    return 0.0;
  // Program 0 is fetched into defaultParameterValues each time, before the table is indexed by the
  // tag.
  getFactoryProgram(0, defaultParameterValues, nullptr, nullptr);
  return defaultParameterValues[tag];
}

// The value that reset gestures restore; the control library's own table, not the model's.
double defaultValueForTag(int tag)
{
  // This table is separate from the factory program. For example, tag 2 resets to 0.5 and tags 0
  // and 6 reset to 1.0, whatever program 0 holds for them.
  switch (tag)
  {
    case 0:
    case 6:
      return 1.0;
    case 2:
      return 0.5;
    default:
      return 0.0;
  }
}
}  // namespace

ZEMBaseControl::ZEMBaseControl(const ZEMRect& rect, int tag_, void* /*reserved*/, ControlKind kind_)
  : viewRect(rect), mouseableRect(rect), tag(tag_), kind(kind_), creationRect(rect)
{
  // value and defaultValue come from different tables. A control can therefore start at one value
  // and reset to another.
  value = initialValueForTag(tag_);
  defaultValue = defaultValueForTag(tag_);
}

ZEMBaseControl::~ZEMBaseControl()
{
  // delete[] on null does nothing, so a control that never got a tooltip needs no check.
  delete[] tooltipText;
  tooltipText = nullptr;
  if (background)
  {
    // The background is released with forget rather than deleted, because setBackground took over
    // a reference.
    background->forget();
    background = nullptr;
  }
}

void ZEMBaseControl::invalidate()
{
  if (peer)
    peer->invalidate();
}

void ZEMBaseControl::setValue(double v)
{
  // Between beginEdit and endEdit, values from outside are dropped. NaN and infinities never reach
  // value or the peer.
  if (editing || !std::isfinite(v))
    return;
  // For example, 1.3 is stored as 1.0 and -0.2 as 0.0.
  value = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
  if (peer)
    peer->setValue(value);
}

void ZEMBaseControl::setTag(int newTag)
{
  if (newTag < 0)
    return;
  tag = newTag;
  if (peer)
    peer->setTag(newTag);
}

void ZEMBaseControl::beginEdit() { editing = true; }

void ZEMBaseControl::valueChanged()
{
  if (peer)
    peer->notifyValueChanged();
}

void ZEMBaseControl::endEdit() { editing = false; }

bool ZEMBaseControl::isEditing() { return editing; }

void ZEMBaseControl::setDefaultValue(double v) { defaultValue = v; }

double ZEMBaseControl::getDefaultValue() { return defaultValue; }

void ZEMBaseControl::setViewSize(const ZEMRect& rect)
{
  viewRect = rect;
  if (peer)
    peer->setViewSize(rect);
  // The peer first hears of the view size, then of the mouseable area, through the override-able
  // setMouseableArea.
  setMouseableArea(rect);
}

void ZEMBaseControl::setScale(double factor)
{
  ZEMRect r;
  r.left = viewRect.left;
  r.top = viewRect.top;
  // Size comes from the creation rectangle, not the current one. A control created 40 wide, at
  // factor 1.5, becomes 60 wide from its current left edge, however often it was scaled before.
  r.right = viewRect.left + creationRect.getWidth() * factor;
  r.bottom = viewRect.top + creationRect.getHeight() * factor;
  setViewSize(r);
}

void ZEMBaseControl::draw(ZEMDrawContext* /*context*/) {}

void ZEMBaseControl::setBackground(ZEMBitmap* bitmap)
{
  if (!bitmap)
    return;
  ZEMBitmap* old = background;
  background = bitmap;
  if (old)
    old->forget();
  // The redraw happens only when a bitmap was actually set.
  invalidate();
}

MouseResult ZEMBaseControl::onMouseDown(ZEMPoint&, int&) { return kMouseHandled; }

MouseResult ZEMBaseControl::onMouseMoved(ZEMPoint&, int&) { return kMouseHandled; }

MouseResult ZEMBaseControl::onMouseUp(ZEMPoint&, int&)
{
  // Any mouse release ends an edit, even when no beginEdit came first.
  endEdit();
  return kMouseHandled;
}

MouseResult ZEMBaseControl::onMouseEntered(ZEMPoint&, int&)
{
  hover = true;
  invalidate();
  return kMouseHandled;
}

MouseResult ZEMBaseControl::onMouseExited(ZEMPoint&, int&)
{
  hover = false;
  invalidate();
  return kMouseHandled;
}

bool ZEMBaseControl::onWheel(ZEMPoint&, const float&, int&) { return true; }

void ZEMBaseControl::setMouseableArea(const ZEMRect& rect)
{
  mouseableRect = rect;
  if (peer)
    peer->setMouseableArea(rect);
}

ZEMRect& ZEMBaseControl::getMouseableArea(ZEMRect& out)
{
  out = mouseableRect;
  return out;
}

void ZEMBaseControl::setValueAndNotify(double v)
{
  // setValue may drop the value while editing or when it is not finite. valueChanged still reports
  // the value the control holds.
  setValue(v);
  valueChanged();
}

void ZEMBaseControl::setBackColour(const ColourRecord& colour)
{
  ColourRecord copy = colour;
  // The peer receives a copy of the colour. The stored colour is set from the argument afterwards.
  if (peer)
    peer->setBackColor(copy);
  backColour.setFrom(colour);
}

void ZEMBaseControl::setTooltipText(const char* text)
{
  if (!tooltipText)
  {
    // The buffer is allocated on first use only, then reused for every later tooltip until the
    // destructor frees it.
    tooltipText = new char[kTooltipBufferSize];
    tooltipText[0] = '\0';
  }
  copyTextBounded(tooltipText, kTooltipBufferSize, text);  // the text may be this very buffer
  if (peer)
    peer->setTooltipText(tooltipText);
}
