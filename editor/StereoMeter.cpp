// Level meter: scale marks, peak and RMS bars, peak-hold and over marks.
#include "editor/StereoMeter.h"

#include <cmath>

#include "editor/PanelLook.h"
#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/kit/ZEMGuiGlobals.h"

namespace
{
const ColourRecord kTranslucentBarColour = ColourRecord::make(220, 125, 0, 127);
const ColourRecord kOverColour = ColourRecord::make(250, 50, 50, 255);

constexpr double kScaleMargin = 20.0;  // the scale ends this far inside the top and bottom
constexpr double kBarInset = 30.0;     // the bars stand this far inside the left and right
constexpr double kBarWidth = 5.0;
constexpr double kOverWidth = 11.0;
constexpr double kPeakShown = 0.01;    // a held peak at or below this shows no mark
constexpr double kOverShown = 0.5;

// The scale marks in drawing order. A fraction is the distance from the top of the scale: close
// to 1 - 10^(dB / 40), the square-root position of that level.
struct ScaleMark
{
  const char* label;  // null: a line without label
  double fraction;
  double lineWidth;
};
const ScaleMark kMarks[] = {
  {"-12", 0.499, 1.0},  {"-24", 0.749, 1.0}, {"-6", 0.2921, 1.0}, {"0dB", 0.0, 1.0},
  {"-oo", 1.0, 3.0},    {nullptr, 0.056, 0.5}, {nullptr, 0.109, 0.5}, {"-3", 0.16, 1.0},
  {"-9", 0.4043, 1.0},  {"-18", 0.6452, 1.0}, {"-36", 0.874, 1.0},
};
}  // namespace

StereoMeter::StereoMeter(const ZEMRect& rect) : ZEMCustomControl(rect, kMeterTag) {}

StereoMeter::~StereoMeter() {}

void StereoMeter::setReading(int index, double reading)
{
  if (index < 0 || index >= kReadingCount)
    return;
  readings[index] = (std::isfinite(reading) && reading > 0.0) ? reading : 0.0;
}

double StereoMeter::getReading(int index) const
{
  return (index >= 0 && index < kReadingCount) ? readings[index] : 0.0;
}

double StereoMeter::readingFromLevel(double level)
{
  if (!std::isfinite(level) || !(level > 0.0))
    return 0.0;
  return std::sqrt(level);
}

double StereoMeter::positionOf(double reading) const
{
  const ZEMRect& r = viewRect;
  const double bottom = r.bottom - kScaleMargin;
  const double scaleHeight = (r.bottom - r.top) - 2.0 * kScaleMargin;
  if (!(scaleHeight > 0.0))
    return bottom;
  // A reading above full scale rises above the "0dB" line, but never out of the control.
  const double highest = (bottom - r.top) / scaleHeight;
  const double v = reading < 0.0 ? 0.0 : (reading > highest ? highest : reading);
  return bottom - scaleHeight * v;
}

void StereoMeter::drawBar(ZEMDrawContext* context, double x, double level, double rms) const
{
  const double bottom = viewRect.bottom - kScaleMargin;
  const double levelY = positionOf(level);
  const double rmsY = positionOf(rms);
  if (level > rms)
  {
    context->setFrameColor(PanelLook::reading());
    context->drawLineXY(x, levelY, x, rmsY);
    context->setFrameColor(kTranslucentBarColour);
    context->drawLineXY(x, bottom, x, rmsY);
  }
  else
  {
    context->setFrameColor(PanelLook::reading());
    context->drawLineXY(x, bottom, x, levelY);
    context->setFrameColor(kTranslucentBarColour);
    context->drawLineXY(x, levelY, x, rmsY);
  }
}

void StereoMeter::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  const ZEMRect& r = viewRect;
  const double L = r.left, T = r.top, R = r.right;
  const double scaleHeight = (r.bottom - r.top) - 2.0 * kScaleMargin;

  ZEMFont* font = globalFontArial10;
  if (font)
    font->remember();
  context->setClipRect(r);
  context->setFrameColor(PanelLook::scaleLine());
  context->setFontColor(PanelLook::scaleLabel());
  context->setFont(font);
  context->setLineWidth(1.0);

  for (const ScaleMark& mark : kMarks)
  {
    const double y = T + kScaleMargin + mark.fraction * scaleHeight;
    context->setLineWidth(mark.lineWidth);
    context->drawLineXY(L + 24.0, y, R - 24.0, y);
    if (!mark.label)
      continue;
    // The bottom label sits one point higher, clear of its thick line.
    const double above = mark.fraction == 1.0 ? 9.0 : 8.0;
    const double below = mark.fraction == 1.0 ? 7.0 : 8.0;
    context->drawStringInRect(mark.label, ZEMRect{R - 24.0, y - above, R, y + below}, 1);
    context->drawStringInRect(mark.label, ZEMRect{L, y - above, L + 24.0, y + below}, 1);
  }

  const double leftX = L + kBarInset;
  const double rightX = R - kBarInset;
  context->setLineWidth(kBarWidth);
  drawBar(context, leftX, readings[kLevelL], readings[kRmsL]);
  drawBar(context, rightX, readings[kLevelR], readings[kRmsR]);

  context->setFrameColor(PanelLook::reading());
  if (readings[kPeakL] > kPeakShown)
    context->drawLineXY(leftX, positionOf(readings[kPeakL]) - 1.0, leftX, positionOf(readings[kPeakL]));
  if (readings[kPeakR] > kPeakShown)
    context->drawLineXY(rightX, positionOf(readings[kPeakR]) - 1.0, rightX, positionOf(readings[kPeakR]));

  context->setFrameColor(kOverColour);
  context->setLineWidth(kOverWidth);
  if (readings[kOverL] > kOverShown)
    context->drawLineXY(leftX, T + 19.0, leftX, T + 20.0);
  if (readings[kOverR] > kOverShown)
    context->drawLineXY(rightX, T + 19.0, rightX, T + 20.0);

  context->setClipRect(r);
  if (font)
    font->forget();
}

MouseResult StereoMeter::onMouseDown(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult StereoMeter::onMouseMoved(ZEMPoint&, int&)
{
  invalidate();
  return kMouseHandled;
}

MouseResult StereoMeter::onMouseUp(ZEMPoint&, int&) { return kMouseHandledNoTracking; }

MouseResult StereoMeter::onMouseEntered(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult StereoMeter::onMouseExited(ZEMPoint&, int&) { return kMouseNotHandled; }

bool StereoMeter::onWheel(ZEMPoint&, const float&, int&) { return true; }
