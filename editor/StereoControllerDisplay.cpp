// Goniometer display: fading point trace, graticule, labels and the two draggable read-outs.
#include "editor/StereoControllerDisplay.h"

#include <cmath>
#include <cstdio>

#include "core/ScopeBufferRegistry.h"
#include "core/formatValueDecimals.h"
#include "editor/PanelLook.h"
#include "gui/controls/copyBitmapFaded.h"
#include "gui/interfaces/ZEMBitmap.h"
#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/interfaces/ZEMOffscreenContext.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "gui/kit/ZEMGuiGlobals.h"

namespace
{
const ColourRecord kPointColour = ColourRecord::make(210, 200, 190, 191);
const ColourRecord kValueHoveredColour = ColourRecord::make(255, 130, 0, 255);

constexpr double kBorder = 20.0;         // the inner rectangle's margin on every side
constexpr double kDragPerPoint = 0.005;  // 200 points of drag span the whole range
constexpr double kWheelStep = 1.0 / 16.0;
constexpr double kFineWheelStep = 1.0 / 64.0;

double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// Half the width of the box a read-out is centred in: wide enough that no read-out is cut.
constexpr double kReadoutHalfWidth = 40.0;
}  // namespace

StereoControllerDisplay::StereoControllerDisplay(const ZEMRect& rect) : ZEMCustomControl(rect, kDisplayTag)
{
  const double width = rect.right - rect.left;
  const double height = rect.bottom - rect.top;
  // Truncated to whole points; sizes that no int holds give a bitmap without pixels.
  const auto points = [](double v) { return (v > 0.0 && v < 1.0e6) ? static_cast<int>(v) : 0; };
  history = createEmptyBitmap(points(width), points(height));
}

StereoControllerDisplay::~StereoControllerDisplay()
{
  if (history)
    history->forget();
  history = nullptr;
}

void StereoControllerDisplay::setScopeSlot(int slot)
{
  scopeSlot = (slot >= 0 && slot < ScopeBufferRegistry::kSlotCount) ? slot : -1;
}

int StereoControllerDisplay::getPointCount() const
{
  if (audioStopped || scopeSlot < 0 || !ScopeBufferRegistry::isSlotInUse(scopeSlot))
    return 0;
  if (!ScopeBufferRegistry::leftPoints(scopeSlot) || !ScopeBufferRegistry::rightPoints(scopeSlot))
    return 0;
  return kMaxPoints < ScopeBufferRegistry::kPointCount ? kMaxPoints : ScopeBufferRegistry::kPointCount;
}

void StereoControllerDisplay::setZoom(double zoomValue)
{
  if (!std::isfinite(zoomValue))
    return;
  zoom = clamp01(zoomValue);
  invalidate();
}

void StereoControllerDisplay::setNonlinearity(double nonlinearityValue)
{
  if (!std::isfinite(nonlinearityValue))
    return;
  nonlinearity = clamp01(nonlinearityValue);
  invalidate();
}

double StereoControllerDisplay::getZoomGain() const { return std::pow(16.0, zoom) * 0.25; }

void StereoControllerDisplay::setReportTags(int power, int nonlinear, int zoomId)
{
  powerTag = power;
  nonlinearityTag = nonlinear;
  zoomTag = zoomId;
}

double StereoControllerDisplay::fadeForInterval(uint32_t dt)
{
  if (dt == 0)
    return 0.0;
  return std::pow(0.75, 20.0 / static_cast<double>(dt));
}

uint32_t StereoControllerDisplay::now() const
{
  return tickSource ? tickSource() : ZEMPlatform::getTickCount();
}

bool StereoControllerDisplay::inZoomArea(const ZEMPoint& p) const
{
  const ZEMRect& r = viewRect;
  return p.x > r.right - 58.0 && p.x < r.right && p.y > r.top + 4.0 && p.y < r.top + 20.0;
}

bool StereoControllerDisplay::inNonlinearityArea(const ZEMPoint& p) const
{
  const ZEMRect& r = viewRect;
  return p.x > r.left && p.x < r.left + 58.0 && p.y > r.top + 4.0 && p.y < r.top + 20.0;
}

bool StereoControllerDisplay::inPowerArea(const ZEMPoint& p) const
{
  const ZEMRect& r = viewRect;
  return p.x > r.left + 15.0 && p.x < r.left + 73.0 && p.y > r.top + 12.0 && p.y < r.top + 28.0;
}

void StereoControllerDisplay::report(int reportTag, double v)
{
  setTag(reportTag);
  setValue(v);
  valueChanged();
  invalidate();
  setTag(kDisplayTag);
}

void StereoControllerDisplay::draw(ZEMDrawContext* context)
{
  if (!context || !active)
    return;
  drawTrace(context);
  drawGraticule(context);
  drawLabelsAndReadouts(context);
}

void StereoControllerDisplay::drawTrace(ZEMDrawContext* context)
{
  const uint32_t tick = now();
  const uint32_t dt = tick - lastDrawTick;  // unsigned: right across the wrap of the count
  lastDrawTick = tick;
  const double fade = fadeForInterval(dt);

  const ZEMRect& r = viewRect;
  const double iw = (r.right - r.left) - 2.0 * kBorder;
  const double ih = (r.bottom - r.top) - 2.0 * kBorder;

  // The picture of the inner square at two pixels a point, the density of the trace bitmap, so
  // the trace is copied pixel for pixel both ways; the points and the trace are drawn in the
  // offscreen's own coordinates (its bitmap area is doubled) and only this square is shown.
  ZEMOffscreenContext* offscreen = peer ? peer->createOffscreenContext(iw, ih, 2.0) : nullptr;
  if (!offscreen)
  {
    // Without a surface to draw the trace on, the trace is given up for good.
    if (history)
      history->forget();
    history = nullptr;
    return;
  }

  offscreen->beginDraw();
  if (history)
    offscreen->drawBitmap(history, ZEMRect{0.0, 0.0, iw, ih}, ZEMPoint{0.0, 0.0}, 1.0f);

  // The slot is looked up now: an engine released since the last draw leaves no stale buffers.
  const int count = getPointCount();
  const float* left = count > 0 ? ScopeBufferRegistry::leftPoints(scopeSlot) : nullptr;
  const float* right = count > 0 ? ScopeBufferRegistry::rightPoints(scopeSlot) : nullptr;
  if (left && right)
  {
    const double halfWidth = iw / 2.0;
    const double halfHeight = ih / 2.0;
    for (int i = 0; i < count; ++i)
    {
      const float a = left[i];
      const float b = right[i];
      const double x = static_cast<float>(a - b);
      const double y = static_cast<float>(a + b);
      // Non-finite values fail these tests too. Positive side (L > R) plots to the left and
      // positive mid upwards, so positive left lies towards the "+L" label and positive right
      // towards "+R", as the graticule's labels say.
      if (x > -1.0 && x < 1.0 && y > -1.0 && y < 1.0)
        offscreen->drawPoint(ZEMPoint{halfWidth - x * halfHeight, halfHeight - y * halfHeight}, kPointColour);
    }
  }
  offscreen->endDraw();

  if (history)
  {
    ZEMBitmap* image = offscreen->getBitmap();
    if (image)
    {
      copyBitmapFaded(image, history, fade);
      image->forget();
    }
  }
  offscreen->copyTo(context, ZEMRect{r.left + kBorder, r.top + kBorder, r.right - kBorder, r.bottom - kBorder});
  offscreen->forget();
}

void StereoControllerDisplay::drawGraticule(ZEMDrawContext* context)
{
  const ZEMRect& r = viewRect;
  const double L = r.left, T = r.top, R = r.right, B = r.bottom;
  const double W = R - L, H = B - T;
  const double cx = (L + R) / 2.0, cy = (T + B) / 2.0;

  context->setLineWidth(1.0);
  context->setFrameColor(PanelLook::scaleLine());
  // Corner diagonals, from the inner rectangle's corners a fifth of the way in.
  context->drawLineXY(L + 20.0, T + 20.0, L + 0.2 * W, T + 0.2 * H);
  context->drawLineXY(R - 0.2 * W, B - 0.2 * H, R - 20.0, B - 20.0);
  context->drawLineXY(R - 0.2 * W, T + 0.2 * H, R - 20.0, T + 20.0);
  context->drawLineXY(L + 20.0, B - 20.0, L + 0.2 * W, B - 0.2 * H);
  // The centre cross, open in the middle.
  context->drawLineXY(L + 24.0, cy, L + 0.4 * W, cy);
  context->drawLineXY(R - 0.4 * W, cy, R - 24.0, cy);
  context->drawLineXY(cx, T + 24.0, cx, T + 0.4 * H);
  context->drawLineXY(cx, B - 0.4 * H, cx, B - 24.0);
}

void StereoControllerDisplay::drawLabelsAndReadouts(ZEMDrawContext* context)
{
  const ZEMRect& r = viewRect;
  const double L = r.left, T = r.top, R = r.right, B = r.bottom;
  const double cx = (L + R) / 2.0, cy = (T + B) / 2.0;

  ZEMFont* font = globalFontArial10;
  if (font)
    font->remember();
  context->setClipRect(r);
  context->setFontColor(PanelLook::scaleLabel());
  context->setFont(font);
  context->setLineWidth(1.0);

  struct Label
  {
    const char* text;
    ZEMRect box;
  };
  const Label labels[] = {
    {"+L", {L, T, L + 20.0, T + 20.0}},
    {"+R", {R - 22.0, T, R, T + 20.0}},
    {"-R", {L, B - 20.0, L + 20.0, B}},
    {"-L", {R - 22.0, B - 20.0, R, B}},
    {"+M", {cx - 10.0, T, cx + 10.0, T + 20.0}},
    {"-M", {cx - 10.0, B - 20.0, cx + 10.0, B}},
    {"+S", {L, cy - 10.0, L + 20.0, cy + 10.0}},
    {"-S", {R - 22.0, cy - 10.0, R, cy + 10.0}},
  };
  for (const Label& label : labels)
    context->drawStringInRect(label.text, label.box, 1);

  context->drawStringInRect("zoom", ZEMRect{R - 84.0, T + 5.0, R - 54.0, T + 15.0}, 1);
  context->drawStringInRect("nonlin", ZEMRect{L + 54.0, T + 5.0, L + 84.0, T + 15.0}, 1);

  char text[kFormattedValueSize > 32 ? kFormattedValueSize : 32];
  const bool zoomMarked = zoomHovered || zoomDragging;
  if (zoomMarked)
  {
    context->setLineWidth(16.0);
    context->setFrameColor(PanelLook::scaleLine());
    context->drawLineXY(R - 54.0, T + 11.0, R - 20.0, T + 11.0);
  }
  context->setFontColor(zoomMarked ? kValueHoveredColour : PanelLook::reading());
  // Whatever locale the host set, the read-out keeps its decimal point.
  if (!formatValueDecimals(static_cast<float>(getZoomGain()), 2, text))
    text[0] = '\0';
  context->drawStringInRect(text, ZEMRect{R - 36.5 - kReadoutHalfWidth, T, R - 36.5 + kReadoutHalfWidth, T + 20.0}, 1);

  const bool nonlinearityMarked = nonlinearityHovered || nonlinearityDragging;
  if (nonlinearityMarked)
  {
    context->setLineWidth(16.0);
    context->setFrameColor(PanelLook::scaleLine());
    context->drawLineXY(L + 20.0, T + 11.0, L + 54.0, T + 11.0);
  }
  context->setFontColor(nonlinearityMarked ? kValueHoveredColour : PanelLook::reading());
  // nonlinearity is kept in 0..1, so the percentage always fits an int.
  std::snprintf(text, sizeof text, "%d%%", static_cast<int>(nonlinearity * 100.0 + 0.5));
  context->drawStringInRect(text, ZEMRect{L + 36.5 - kReadoutHalfWidth, T, L + 36.5 + kReadoutHalfWidth, T + 20.0}, 1);

  context->setClipRect(r);
  if (font)
    font->forget();
}

MouseResult StereoControllerDisplay::onMouseDown(ZEMPoint& where, int& buttons)
{
  if (!(buttons & kButtonLeft))
    return kMouseNotHandled;
  const bool reset = (buttons & (kButtonCtrl | kButtonAlt | kButtonDoubleClick)) != 0;
  zoomDragging = false;
  if (inZoomArea(where))
  {
    if (reset)
    {
      report(zoomTag, 0.5);
      return kMouseHandledNoTracking;
    }
    zoomDragging = true;
    zoomLastY = where.y;
    return kMouseHandled;
  }
  nonlinearityDragging = false;
  if (inNonlinearityArea(where))
  {
    if (reset)
    {
      report(nonlinearityTag, 0.0);
      return kMouseHandledNoTracking;
    }
    nonlinearityDragging = true;
    nonlinearityLastY = where.y;
    return kMouseHandled;
  }
  if (inPowerArea(where))
  {
    // The area only ever switches the analyser off.
    report(powerTag, 0.0);
    return kMouseHandledNoTracking;
  }
  invalidate();
  return kMouseHandled;
}

MouseResult StereoControllerDisplay::onMouseMoved(ZEMPoint& where, int&)
{
  // The own zoom and nonlinearity follow the panel's echo of the report, not the drag itself.
  if (zoomDragging)
  {
    const double dy = where.y - zoomLastY;
    zoomLastY = where.y;
    report(zoomTag, clamp01(zoom - dy * kDragPerPoint));
  }
  else if (nonlinearityDragging)
  {
    const double dy = where.y - nonlinearityLastY;
    nonlinearityLastY = where.y;
    report(nonlinearityTag, clamp01(nonlinearity - dy * kDragPerPoint));
  }
  else
  {
    zoomHovered = inZoomArea(where);
    nonlinearityHovered = inNonlinearityArea(where);
    invalidate();
  }
  return kMouseHandled;
}

MouseResult StereoControllerDisplay::onMouseUp(ZEMPoint&, int&)
{
  zoomDragging = false;
  nonlinearityDragging = false;
  return kMouseHandledNoTracking;
}

MouseResult StereoControllerDisplay::onMouseEntered(ZEMPoint&, int&)
{
  invalidate();
  return kMouseHandled;
}

MouseResult StereoControllerDisplay::onMouseExited(ZEMPoint&, int&)
{
  // The hovered marks stay until the next move over the display.
  invalidate();
  return kMouseHandled;
}

bool StereoControllerDisplay::onWheel(ZEMPoint&, const float& distance, int& buttons)
{
  const double direction = distance > 0.01f ? 1.0 : (distance < -0.01f ? -1.0 : 0.0);
  const double step = (buttons & kButtonShift) ? kFineWheelStep : kWheelStep;
  if (zoomHovered)
  {
    zoom = clamp01(zoom + direction * step);
    report(zoomTag, zoom);
  }
  if (nonlinearityHovered)
  {
    nonlinearity = clamp01(nonlinearity + direction * step);
    report(nonlinearityTag, nonlinearity);
  }
  return true;
}
