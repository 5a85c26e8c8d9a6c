// Vector control base: palette, texts, caption layout, and the drag, wheel and angle rules that
// the value controls share.
#include "gui/controls/cLCDvectorBASE.h"

#include <cmath>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/interfaces/ZEMTextBuffer.h"

namespace
{
// Three half-turns and three quarter-turns, as the single-precision numbers the angle rule uses;
// the rounding decides on which side the exact vertical below the centre falls (the high end).
const double kThreeHalfTurns = static_cast<double>(4.71238899230957f);
const double kThreeQuarterTurns = static_cast<double>(2.356194496154785f);
const double kPi = 3.14159265358979323846;

// A quotient that a zero or negative divisor (a tiny view, a zero drag distance) turns into 0
// instead of an infinity.
double safeQuotient(double numerator, double divisor) { return divisor > 0.0 ? numerator / divisor : 0.0; }

bool finitePoint(const ZEMPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Value and step counts of the product's parameters 0..7; a count of 0 means fine-grained.
struct RangeRow
{
  double value;
  int stepCount;
};

RangeRow rangeRowForTag(int tag)
{
  switch (tag)
  {
    case 0: return {1.0, 1};
    case 2: return {0.5, 0};
    case 3:
    case 4:
    case 7: return {0.0, 1};
    case 6: return {1.0, 0};
    default: return {0.0, 0};
  }
}

char* newShortText(const char* text)
{
  char* buffer = new char[cLCDvectorBASE::kShortTextSize];
  copyTextBounded(buffer, cLCDvectorBASE::kShortTextSize, text);
  return buffer;
}
}  // namespace

cLCDvectorBASE::cLCDvectorBASE(const ZEMRect& rect, int tag_, void* reserved)
  : ZEMBaseControl(rect, tag_, reserved, kControlKindCustom)
{
  frameColour = ColourRecord::make(80, 0, 155);
  textColour = ColourRecord::make(206, 152, 15);
  activeTextColour = ColourRecord::make(80, 0, 155);
  accentColour = ColourRecord::make(185, 45, 46);
  frameTwin = ColourRecord::make(60, 60, 60);
  textTwin = ColourRecord::make(120, 120, 120);
  activeTextTwin = ColourRecord::make(90, 90, 90);
  accentTwin = ColourRecord::make(120, 120, 120);
  captionTwin = ColourRecord::make(120, 120, 120);
  captionColour = ColourRecord::make(206, 152, 15);

  valueFont = globalFontArial10;
  if (valueFont)
    valueFont->remember();
  captionFont = globalFontArial10;
  if (captionFont)
    captionFont->remember();

  captionRect = ZEMRect{rect.left + 1.0, rect.top + 1.0, rect.left + 2.0, rect.top + 2.0};
  bodyRect = rect;
  valueText[0] = '\0';
}

cLCDvectorBASE::~cLCDvectorBASE()
{
  delete[] label;
  delete[] captionText;
  label = nullptr;
  captionText = nullptr;
  // The fonts were remembered when taken; dropping them here keeps the shared fonts' counts
  // balanced across editor open and close.
  if (valueFont)
    valueFont->forget();
  if (captionFont)
    captionFont->forget();
  valueFont = nullptr;
  captionFont = nullptr;
}

ColourRecord cLCDvectorBASE::greyTwin(const ColourRecord& colour)
{
  const int sum = colour.red + colour.green + colour.blue;
  const uint8_t k = static_cast<uint8_t>(static_cast<int>(sum * 0.25));
  return ColourRecord::make(k, k, k, colour.alpha);
}

MouseResult cLCDvectorBASE::onMouseEntered(ZEMPoint&, int&)
{
  hoverState = 1;
  invalidate();
  return kMouseHandled;
}

MouseResult cLCDvectorBASE::onMouseExited(ZEMPoint&, int&)
{
  hoverState = -1;
  invalidate();
  return kMouseHandled;
}

void cLCDvectorBASE::setTextColour(const ColourRecord& colour)
{
  textColour.setFrom(colour);
  textTwin = greyTwin(colour);
  invalidate();
}

void cLCDvectorBASE::setTextFont(ZEMFont* font)
{
  if (font)
  {
    font->remember();
    if (valueFont)
      valueFont->forget();
    valueFont = font;
  }
  invalidate();
}

void cLCDvectorBASE::setCornerRadius(double r)
{
  if (r > 0.0 && r < viewRect.getHeight() * 0.5)
    cornerRadius = r;
}

void cLCDvectorBASE::setValueText(const char* text)
{
  copyTextBounded(valueText, kValueTextSize, text);
  invalidate();
}

char* cLCDvectorBASE::getValueText() { return valueText; }

void cLCDvectorBASE::setValueTextVisible(bool visible)
{
  valueTextVisible = visible;
  invalidate();
}

void cLCDvectorBASE::setFrameColour(const ColourRecord& colour)
{
  frameColour.setFrom(colour);
  frameTwin = greyTwin(colour);
  invalidate();
}

void cLCDvectorBASE::setActiveColours(const ColourRecord& accent, const ColourRecord& activeText)
{
  accentColour.setFrom(accent);
  accentTwin = greyTwin(accent);
  activeTextColour.setFrom(activeText);
  activeTextTwin = greyTwin(activeText);
  invalidate();
}

void cLCDvectorBASE::setLabel(const char* text)
{
  delete[] label;
  label = text ? newShortText(text) : nullptr;
  invalidate();
}

void cLCDvectorBASE::setCaption(const char* text, ZEMFont* font, const ColourRecord& colour, int gap)
{
  if (gap >= 0)
    captionGap = gap;
  if (font)
  {
    font->remember();
    if (captionFont)
      captionFont->forget();
    captionFont = font;
  }
  if (text && !captionText)
  {
    captionText = newShortText(text);
    double h = captionFont ? captionFont->getSize() : 0.0;
    if (!std::isfinite(h) || h < 0.0)
      h = 0.0;
    captionRect = ZEMRect{viewRect.left, viewRect.top, viewRect.right, viewRect.top + h}.normalised();
    const double shift = h + captionGap;
    bodyRect.top += shift;
    bodyRect.bottom += shift;
    setViewSize(ZEMRect{viewRect.left, viewRect.top, viewRect.right, viewRect.bottom + shift});
  }
  captionColour.setFrom(colour);
  captionTwin = greyTwin(colour);
  invalidate();
}

void cLCDvectorBASE::setDimmed(bool on)
{
  dimmed = on;
  invalidate();
}

void cLCDvectorBASE::drawCaption(ZEMDrawContext* context)
{
  if (!context || !captionText)
    return;
  context->setFontColor(shown(captionColour, captionTwin));
  context->setFont(captionFont);
  context->drawStringInRect(captionText, captionRect, kZEMAlignCentre);
}

void cLCDvectorBASE::setDrawStyle(int style)
{
  drawStyle = style;
  invalidate();
}

void cLCDvectorBASE::setLineWidth(double width)
{
  if (!std::isfinite(width))
    return;
  lineWidth = width < 0.0 ? 0.0 : (width > 10.0 ? 10.0 : width);
  invalidate();
}

void cLCDvectorBASE::setClampedValue(double& target, double v)
{
  if (!std::isfinite(v))
    return;
  target = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

void cLCDvectorBASE::setupRangeForTag(DragRange& range)
{
  const RangeRow row = rangeRowForTag(tag);
  value = row.value;
  defaultValue = row.value;
  const double coarseCount = row.stepCount > 0 ? row.stepCount : 1000;
  const double fineCount = coarseCount;
  range.maximum = 1.0;
  range.minimum = 0.0;
  range.wheelStep = 1.0 / coarseCount;
  range.wheelFineFactor = coarseCount / fineCount;
  range.dragDistance = 300.0;
  range.fineDragDistance = 1500.0;
}

MouseResult cLCDvectorBASE::sharedPress(DragRange& range, ZEMPoint& where, int& buttons)
{
  if (!(buttons & kButtonLeft))
    return kMouseNotHandled;
  if (buttons & (kButtonCtrl | kButtonAlt | kButtonDoubleClick))
  {
    setClampedValue(value, getDefaultValue());
    valueChanged();
    invalidate();
    return kMouseHandledNoTracking;
  }
  const double span = range.maximum - range.minimum;
  range.dragStartValue = value;
  range.dragButtons = buttons;
  range.halfRange = span * 0.5;
  range.dragDistanceInUse = range.dragDistance;
  range.valuePerPoint = safeQuotient(span, range.dragDistance);
  if (globalKnobMode != 0)
  {
    range.lastAngleValue = angleValue(ZEMPoint{where.x - viewRect.left, where.y - viewRect.top});
  }
  else
  {
    if (buttons & kButtonShift)
    {
      range.dragDistanceInUse = range.fineDragDistance;
      range.valuePerPoint = safeQuotient(span, range.fineDragDistance);
    }
    range.mouseDownPoint = where;
  }
  return onMouseMoved(where, buttons);
}

bool cLCDvectorBASE::sharedWheel(DragRange& range, const float& distance, int buttons)
{
  if (!std::isfinite(distance))
    return true;
  // Compared as the float it arrives as: a distance of exactly a tenth of a notch (0.1f, a
  // little above the double 0.1) is a fine step, used as it is.
  double d = distance;
  if (distance > 0.1f)
    d = 1.0;
  else if (distance < -0.1f)
    d = -1.0;
  double step = range.wheelStep;
  if (buttons & kButtonShift)
    step *= range.wheelFineFactor;
  setClampedValue(value, value + d * step);
  valueChanged();
  invalidate();
  return true;
}

void cLCDvectorBASE::linearDragStep(DragRange& range, const ZEMPoint& where, int buttons, double speed)
{
  if (!finitePoint(where))
    return;
  // Up and to the right raise the value; a vertical point counts twice a horizontal one.
  const float delta = static_cast<float>((where.x - range.mouseDownPoint.x) * 0.5 + (range.mouseDownPoint.y - where.y));
  if (buttons != range.dragButtons)
  {
    range.dragDistanceInUse = (buttons & kButtonShift) ? range.fineDragDistance : range.dragDistance;
    const float newScale = static_cast<float>(safeQuotient(range.maximum - range.minimum, range.dragDistanceInUse));
    // Re-base so that the value at this point stays where it was under the old scale.
    range.dragStartValue += speed * (range.valuePerPoint - newScale) * delta;
    range.valuePerPoint = newScale;
    range.dragButtons = buttons;
  }
  setClampedValue(value, range.dragStartValue + speed * delta * range.valuePerPoint);
}

void cLCDvectorBASE::angularDragStep(DragRange& range, const ZEMPoint& where)
{
  if (!finitePoint(where))
    return;
  const double a = angleValue(ZEMPoint{where.x - viewRect.left, where.y - viewRect.top});
  double v = a;
  if (range.lastAngleValue - a > range.halfRange)
    v = range.maximum;  // crossed the gap at the bottom from the high end
  else if (a - range.lastAngleValue > range.halfRange)
    v = range.minimum;
  else
    range.lastAngleValue = a;
  setClampedValue(value, v);
}

double cLCDvectorBASE::angleValue(const ZEMPoint& p) const
{
  const double hh = viewRect.getHeight() * 0.5;
  const double hw = viewRect.getWidth() * 0.5;
  // A view of 6 points or less has no ring to scale to; use the raw offsets then.
  const double sy = hh - 3.0 > 0.0 ? hh - 3.0 : 1.0;
  const double sx = hw - 3.0 > 0.0 ? hw - 3.0 : 1.0;
  const double y = (p.y - hh) / sy;
  const double x = (p.x - hw) / sx;
  double a = std::atan2(y, x) - kThreeHalfTurns;
  if (!std::isfinite(a))
    return 0.0;
  while (a >= kPi)
    a -= 2.0 * kPi;
  while (a < -kPi)
    a += 2.0 * kPi;
  if (a > kThreeQuarterTurns)
    return 1.0;
  if (a < -kThreeQuarterTurns)
    return 0.0;
  return static_cast<float>(a / kThreeHalfTurns + 0.5);
}
