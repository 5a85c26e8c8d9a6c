// Dual fader: geometry, drawing, handle and band drags, edit boxes.
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"

#include <algorithm>
#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/interfaces/ZEMTextBuffer.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/interfaces/ZEMViewContainer.h"

namespace
{
// The peers answer mouse moves while typing, and the release, with a result they treat as
// not handled.
const MouseResult kMouseDeclined = static_cast<MouseResult>(4);

// All four edges count, so a press on a box's border, such as y equal to its bottom, opens that
// box.
bool insideEdgesIncluded(const ZEMRect& r, const ZEMPoint& p)
{
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Null for a missing box and for a peer that is not a ZEMEngineTextEdit.
ZEMEngineTextEdit* textPeer(ZEMTextEdit* box) { return box ? dynamic_cast<ZEMEngineTextEdit*>(box->getPeer()) : nullptr; }

double clamped(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// The edit boxes go to the container before the fader itself; with a null container neither is
// added and the boxes stay owned here.
cLCDvectorFaderDuoWithEditBox::cLCDvectorFaderDuoWithEditBox(ZEMViewContainer* container_, const ZEMRect& r)
  : cLCDvectorFader(r), container(container_)
{
  // Each box is 50 by 12 points, hanging under the view's bottom edge, 1 point in from the left
  // and right.
  firstEditBoxRect = ZEMRect{r.left + 1.0, r.bottom, r.left + 51.0, r.bottom + 12.0};
  secondEditBoxRect = ZEMRect{r.right - 51.0, r.bottom, r.right - 1.0, r.bottom + 12.0};
  firstText[0] = '\0';
  secondText[0] = '\0';
  typedText[0] = '\0';
  firstEditBox = makeEditBox(firstEditBoxRect, kLowerEditTag, kZEMAlignLeft, "HPF", firstHandedOver);
  secondEditBox = makeEditBox(secondEditBoxRect, kUpperEditTag, kZEMAlignRight, "LPF", secondHandedOver);
  if (container)
    container->addControl(this);
}

cLCDvectorFaderDuoWithEditBox::~cLCDvectorFaderDuoWithEditBox()
{
  // Boxes the container took with a peer are left to it; only the rest are deleted here.
  if (firstEditBox && !firstHandedOver)
    delete firstEditBox;
  if (secondEditBox && !secondHandedOver)
    delete secondEditBox;
  firstEditBox = nullptr;
  secondEditBox = nullptr;
}

ZEMTextEdit* cLCDvectorFaderDuoWithEditBox::makeEditBox(const ZEMRect& rect, int editTag, int alignment,
                                                         const char* text, bool& handedOver)
{
  ZEMTextEdit* box = new ZEMTextEdit(rect, editTag, nullptr, alignment);
  box->setTextStyle(64);
  box->setText(text);
  box->setFont(globalFontArial10);
  box->setFontColour(ColourRecord::make(200, 200, 200, 255));
  // True only when there is a container, it accepts the box and the box then has a peer; with no
  // container addControl is not called.
  handedOver = container && container->addControl(box) && box->getPeer();
  return box;
}

cLCDvectorFaderDuoWithEditBox::Geometry cLCDvectorFaderDuoWithEditBox::geometry() const
{
  Geometry g;
  // A view from 0 to 200 gives x0 10, x1 190, span 180; positions 0.25 and 0.75 put the centres at
  // 55 and 145.
  g.x0 = viewRect.left + endMargin;
  g.x1 = viewRect.right - endMargin;
  g.span = g.x1 - g.x0;
  g.lowerCentre = g.x0 + lowerPosition * g.span;
  g.upperCentre = g.x0 + upperPosition * g.span;
  g.halfHandle = handleWidth * 0.5;
  return g;
}

void cLCDvectorFaderDuoWithEditBox::setLowerPosition(double position)
{
  // Only non-finite input is refused; no range or order check is made here.
  if (std::isfinite(position))
    lowerPosition = position;
}

void cLCDvectorFaderDuoWithEditBox::setUpperPosition(double position)
{
  if (std::isfinite(position))
    upperPosition = position;
}

void cLCDvectorFaderDuoWithEditBox::setGap(double newGap)
{
  if (std::isfinite(newGap))
    gap = newGap;
}

void cLCDvectorFaderDuoWithEditBox::setFirstText(const char* text) { copyTextBounded(firstText, kBoundaryTextSize, text); }

void cLCDvectorFaderDuoWithEditBox::setSecondText(const char* text) { copyTextBounded(secondText, kBoundaryTextSize, text); }

void cLCDvectorFaderDuoWithEditBox::setValueFromLower()
{
  // Lower positions 0 to 1 - gap map onto values 0 to 1; with gap 0.08357, position 0.458215 gives
  // 0.5.
  if (1.0 - gap > 0.0)
    setClampedValue(value, lowerPosition / (1.0 - gap));
}

void cLCDvectorFaderDuoWithEditBox::setValueFromUpper()
{
  // Upper positions gap to 1 map onto 0 to 1, so the upper handle at its lowest, gap, reports 0.
  if (1.0 - gap > 0.0)
    setClampedValue(value, (upperPosition - gap) / (1.0 - gap));
}

void cLCDvectorFaderDuoWithEditBox::updateHover(double x)
{
  const Geometry g = geometry();
  const double hw = g.halfHandle;
  // Bounds are strict: with centres 55 and 145 and half handle 9, the lower handle covers 46 to
  // 64, the upper 136 to 154, the band 64 to 136, and 64 and 136 belong to none. Overlapping
  // handles can both be hovered.
  hoverLower = g.lowerCentre - hw < x && x < g.lowerCentre + hw;
  hoverUpper = g.upperCentre - hw < x && x < g.upperCentre + hw;
  hoverRange = g.lowerCentre + hw < x && x < g.upperCentre - hw;
}

bool cLCDvectorFaderDuoWithEditBox::anyEditBoxEditing() const
{
  ZEMEngineTextEdit* first = textPeer(firstEditBox);
  ZEMEngineTextEdit* second = textPeer(secondEditBox);
  return (first && first->isEditing()) || (second && second->isEditing());
}

void cLCDvectorFaderDuoWithEditBox::setScale(double factor)
{
  if (firstEditBox)
    firstEditBox->setScale(factor);
  if (secondEditBox)
    secondEditBox->setScale(factor);
}

void cLCDvectorFaderDuoWithEditBox::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawCaption(context);
  drawFader(context);
  // False makes this return at once, so drawing never invalidates the control or its boxes; the
  // boundary texts are not drawn here.
  redrawWithEditBoxes(false);
}

void cLCDvectorFaderDuoWithEditBox::drawFader(ZEMDrawContext* context)
{
  if (!context)
    return;
  const Geometry g = geometry();
  const double hw = g.halfHandle;
  // Keeps the clamp's upper bound at or above x0: when the view is narrower than two end margins,
  // x1 falls below x0 and both handles are pinned to x0.
  const double trackEnd = std::max(g.x0, g.x1);
  const double pL = clamped(g.lowerCentre, g.x0, trackEnd);
  const double pH = clamped(g.upperCentre, g.x0, trackEnd);
  const double T = viewRect.top, B = viewRect.bottom;
  const double yc = (T + B) * 0.5;
  const double m = endMargin * 0.5;
  const double inset = ((B - T) - handleMargin) * 0.5;

  // The outline keeps the accent's grey also while lit, so the indicators stand out.
  context->setFrameColor(accentTwin);
  context->setLineWidth(1.0);
  // The track reaches half an end margin past each end of travel and is drawn only where a handle
  // leaves room for it.
  if (pL - hw > g.x0 - m)
    context->drawLineXY(g.x0 - m, yc, pL - hw, yc);
  if (g.x1 + m > pH + hw)
    context->drawLineXY(pH + hw, yc, g.x1 + m, yc);

  const auto handle = [&](double p, bool hovered) {
    context->setLineWidth(hovered ? 2.0 : 1.0);
    context->drawLineXY(p - hw, T + inset, p - hw, B - inset);
    context->drawLineXY(p + hw, T + inset, p + hw, B - inset);
    context->drawLineXY(p - hw, T + inset, p + hw, T + inset);
    context->drawLineXY(p - hw, B - inset, p + hw, B - inset);
  };
  handle(pL, hoverLower);
  handle(pH, hoverUpper);

  context->setLineWidth(hoverRange ? 2.0 : 1.0);
  context->drawLineXY(pL + hw, yc - inset / 8.0, pH - hw, yc - inset / 8.0);
  context->drawLineXY(pL + hw, yc + inset / 8.0, pH - hw, yc + inset / 8.0);

  context->setFrameColor(shown(accentColour, accentTwin));
  context->setLineWidth(3.0);
  context->drawLineXY(pL, T + inset - 1.0, pL, B - inset - 1.0);
  context->drawLineXY(pH, T + inset, pH, B - inset);
}

void cLCDvectorFaderDuoWithEditBox::drawValueText(ZEMDrawContext* context)
{
  if (!context || !valueTextVisible)
    return;
  context->setFontColor(shown(textColour, textTwin));
  context->setFont(valueFont);
  context->drawStringInRect(firstText, firstEditBoxRect, kZEMAlignCentre);
  context->drawStringInRect(secondText, secondEditBoxRect, kZEMAlignCentre);
}

MouseResult cLCDvectorFaderDuoWithEditBox::onMouseDown(ZEMPoint& where, int& buttons)
{
  // A left press on either edit box starts typing there and is not tracked; any other press runs
  // reservedTextOperation1 on each peer and is passed on.
  if (buttons & kButtonLeft)
  {
    if (firstEditBox && insideEdgesIncluded(firstEditBoxRect, where))
    {
      if (ZEMEngineTextEdit* p = textPeer(firstEditBox))
        p->beginEditing();
      return kMouseHandledNoTracking;
    }
    if (secondEditBox && insideEdgesIncluded(secondEditBoxRect, where))
    {
      if (ZEMEngineTextEdit* p = textPeer(secondEditBox))
        p->beginEditing();
      return kMouseHandledNoTracking;
    }
  }
  else
  {
    if (ZEMEngineTextEdit* p = textPeer(firstEditBox))
      p->reservedTextOperation1();
    if (ZEMEngineTextEdit* p = textPeer(secondEditBox))
      p->reservedTextOperation1();
    return kMouseNotHandled;
  }

  // Each press decides afresh what it drags: a press that got no release (a reset by double
  // click answers without tracking) or that came without a move before it must not inherit
  // the flags or the tag of an earlier one.
  dragLower = dragUpper = dragRange_ = false;
  updateHover(where.x);
  if (tag != ownTag)
    setTag(ownTag);
  // Drags measure from this press point, not from the last move.
  range.mouseDownPoint = where;

  // When both handles are hovered the lower one wins.
  if (hoverLower)
  {
    // A handle drag starts from the handle's position, the band drag from the value.
    range.dragStartValue = lowerPosition;
    dragLower = true;
    setValueFromLower();
    // Set after the value so the valueChanged just below reports under the lower tag.
    setTag(lowerTag);
    valueChanged();
    redrawWithEditBoxes(true);
    return kMouseHandled;
  }
  if (hoverUpper)
  {
    range.dragStartValue = upperPosition;
    dragUpper = true;
    setValueFromUpper();
    setTag(upperTag);
    valueChanged();
    redrawWithEditBoxes(true);
    return kMouseHandled;
  }
  // The band press does not return: it goes on into sharedPress like a press off the handles,
  // which either resets or starts a drag that runs this class's onMouseMoved.
  if (hoverRange)
  {
    range.dragStartValue = value;
    dragRange_ = true;
    valueChanged();
    redrawWithEditBoxes(true);
  }
  return sharedPress(range, where, buttons);
}

MouseResult cLCDvectorFaderDuoWithEditBox::onMouseMoved(ZEMPoint& where, int& buttons)
{
  // While either box is being typed in, moves are declined and the hover state is left alone.
  if (anyEditBoxEditing())
    return kMouseDeclined;
  updateHover(where.x);
  // A move without the left button only refreshes the hover highlight.
  if (!(buttons & kButtonLeft))
  {
    redrawWithEditBoxes(true);
    return kMouseNotHandled;
  }
  const Geometry g = geometry();
  const float delta = static_cast<float>(where.x - range.mouseDownPoint.x);
  // A track of no length moves nothing.
  const double moved = g.span > 0.0 ? delta / g.span : 0.0;
  range.valuePerPoint = g.span > 0.0 ? 1.0 / g.span : 0.0;

  if (dragLower && std::isfinite(moved))
  {
    // Floor 0 first, then the upper handle less the gap: start 0.25 plus 0.2 with upper 0.5 stops
    // at 0.41643.
    double p = range.dragStartValue + moved;
    if (p < 0.0)
      p = 0.0;
    if (p > upperPosition - gap)
      p = upperPosition - gap;
    lowerPosition = p;
    setValueFromLower();
  }
  else if (dragUpper && std::isfinite(moved))
  {
    double p = range.dragStartValue + moved;
    if (p > 1.0)
      p = 1.0;
    if (p < lowerPosition + gap)
      p = lowerPosition + gap;
    upperPosition = p;
    setValueFromUpper();
  }
  else if (dragRange_ && std::isfinite(moved))
  {
    // The band keeps its width and stops at either end.
    const double c = clamped(range.dragStartValue + moved, 0.0, 1.0);
    const double shift = c - value;
    const double nl = lowerPosition + shift;
    const double nh = upperPosition + shift;
    // Lower 0.3, upper 0.9, value 0.6 and a move of 0.2 give c 0.8, nl 0.5, nh 1.1 and correction
    // 0.1, so value 0.7, lower 0.4, upper 1.0, width still 0.6.
    double correction = nl < 0.0 ? nl : 0.0;
    if (nh > 1.0)
      correction = nh - 1.0;
    setClampedValue(value, c - correction);
    lowerPosition = nl - correction;
    upperPosition = nh - correction;
  }
  // Reported under the tag now set: 5 or 6 during a handle drag, 9 otherwise.
  valueChanged();
  redrawWithEditBoxes(true);
  return kMouseHandled;
}

MouseResult cLCDvectorFaderDuoWithEditBox::onMouseUp(ZEMPoint&, int&)
{
  // The tag returns to 9 and the value becomes the band's middle, lower 0.4 and upper 1.0 giving
  // 0.7, with no valueChanged here.
  dragLower = dragUpper = dragRange_ = false;
  hoverLower = hoverUpper = hoverRange = false;
  setTag(ownTag);
  if (lowerPosition < 0.0)
    lowerPosition = 0.0;
  if (upperPosition > 1.0)
    upperPosition = 1.0;
  setClampedValue(value, (lowerPosition + upperPosition) * 0.5);
  return kMouseDeclined;
}

MouseResult cLCDvectorFaderDuoWithEditBox::onMouseExited(ZEMPoint&, int&)
{
  // Only hover is cleared; a drag in progress keeps its flags.
  hoverLower = hoverUpper = hoverRange = false;
  redrawWithEditBoxes(true);
  return kMouseHandled;
}

void cLCDvectorFaderDuoWithEditBox::setTextColour(const ColourRecord& colour)
{
  cLCDvectorFader::setTextColour(colour);
  if (firstEditBox)
    firstEditBox->setFontColour(colour);
  if (secondEditBox)
    secondEditBox->setFontColour(colour);
  redrawWithEditBoxes(true);
}

void cLCDvectorFaderDuoWithEditBox::setTextFont(ZEMFont* font)
{
  cLCDvectorFader::setTextFont(font);
  // A null font keeps the base's font and the boxes' fonts.
  if (!font)
    return;
  if (firstEditBox)
    firstEditBox->setFont(font);
  if (secondEditBox)
    secondEditBox->setFont(font);
}

void cLCDvectorFaderDuoWithEditBox::setValueText(const char* text)
{
  cLCDvectorFader::setValueText(text);
  if (firstEditBox)
    firstEditBox->setText(text);
  if (secondEditBox)
    secondEditBox->setText(text);
}

char* cLCDvectorFaderDuoWithEditBox::getValueText()
{
  if (!firstEditBox)
    return cLCDvectorFader::getValueText();
  const char* typed = nullptr;
  if (ZEMEngineTextEdit* p = textPeer(firstEditBox))
    typed = p->getText();
  // The peer's text if it has one, else the box's, cut to 255 characters into typedText, which the
  // next call overwrites.
  copyTextBounded(typedText, kValueTextSize, typed ? typed : firstEditBox->getText());
  return typedText;
}

void cLCDvectorFaderDuoWithEditBox::redrawWithEditBoxes(bool invalidateViews)
{
  if (!invalidateViews)
    return;
  invalidate();
  if (firstEditBox)
    firstEditBox->invalidate();
  if (secondEditBox)
    secondEditBox->invalidate();
}
