// Drawing core of the kit-backed draw contexts.
#include "gui/kit/ZEMKitDrawing.h"

#include <cmath>
#include <optional>
#include <vector>

#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMFontDesc.h"
#include "gui/kit/CZEMFontWrapper.h"
#include "gui/kit/ZEMGradient_VSTGUI.h"
#include "gui/kit/ZEMGraphicsPath_VSTGUI.h"
#include "gui/kit/ZEMKitConversions.h"
#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cgradient.h"
#include "vstgui/lib/cgraphicspath.h"

namespace Corvelind
{
namespace
{
// Box height that drawRotatedString falls back to when the caller's height is not positive and the
// kit context has no font.
constexpr double kDefaultRotatedTextHeight = 12.0;  // without font or height
// Extra width added to the right edge of the rotated-text box, and only when the widened-box
// convention is on and the background is actually drawn.
constexpr double kRotatedBoxWidening = 4.0;

// Only 0, 1 and 2 are cast straight to a kit draw style; for any other value drawRect, drawArc,
// drawEllipse and drawPolygon draw nothing.
bool validStyle(int style) { return style >= 0 && style <= 2; }

// 0 gives left and 2 gives right; 1 and every other value give centred text.
VSTGUI::CHoriTxtAlign kitAlign(int align)
{
  switch (align)
  {
    case 0: return VSTGUI::kLeftText;
    case 2: return VSTGUI::kRightText;
    default: return VSTGUI::kCenterText;
  }
}

// Shifts all four edges by the same vector, so width and height are kept: {10,10,20,30} moved by
// {5,-5} becomes {15,5,25,25}.
ZEMRect moved(const ZEMRect& r, const ZEMPoint& by) { return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y}; }
ZEMPoint moved(const ZEMPoint& p, const ZEMPoint& by) { return {p.x + by.x, p.y + by.y}; }

// Only a path made by this kit layer carries a kit path; any other ZEMGraphicsPath, or null,
// yields null, and the callers then draw nothing.
VSTGUI::CGraphicsPath* kitPathOf(ZEMGraphicsPath* path)
{
  ZEMGraphicsPath_VSTGUI* own = dynamic_cast<ZEMGraphicsPath_VSTGUI*>(path);
  return own ? own->getKitPath() : nullptr;
}

// As with paths, only a ZEMGradient_VSTGUI yields a kit gradient; any other gradient, or null,
// yields null.
VSTGUI::CGradient* kitGradientOf(ZEMGradient* gradient)
{
  ZEMGradient_VSTGUI* own = dynamic_cast<ZEMGradient_VSTGUI*>(gradient);
  return own ? own->getKitGradient() : nullptr;
}
}  // namespace

template <class Base>
void ZEMKitDrawing<Base>::setLineWidth(double width)
{
  // The conventions' factor scales the width before it reaches the kit: with a factor of 0.5, a
  // width of 2 is drawn as 1.
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->setLineWidth(width * rules.lineWidthFactor);
}

template <class Base>
void ZEMKitDrawing<Base>::setLineStyle(int cap, int join, double dashPhase, int dashCount, const double* dashLengths)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  if (!ctx)
    return;
  // The dash array reaches the kit only when it is non-null and the count is positive; otherwise
  // the count is 0 and no array is passed.
  const uint32_t count = (dashLengths && dashCount > 0) ? static_cast<uint32_t>(dashCount) : 0u;
  ctx->setLineStyle(VSTGUI::CLineStyle(static_cast<VSTGUI::CLineStyle::LineCap>(cap),
                                       static_cast<VSTGUI::CLineStyle::LineJoin>(join), dashPhase, count,
                                       count ? dashLengths : nullptr));
}

template <class Base>
void ZEMKitDrawing<Base>::setSolidLineStyle()
{
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->setLineStyle(VSTGUI::kLineSolid);
}

template <class Base>
void ZEMKitDrawing<Base>::moveTo(const ZEMPoint& point)
{
  // The pen is stored with the origin already added, and lineTo draws from it in that same space;
  // it moves even when there is no kit context.
  pen = moved(point, origin);
}

template <class Base>
void ZEMKitDrawing<Base>::lineTo(const ZEMPoint& point)
{
  // The end point gets the same origin shift, so each segment of a moveTo/lineTo chain lies in one
  // coordinate space.
  const ZEMPoint to = moved(point, origin);
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->drawLine(kitPoint(pen), kitPoint(to));
  // The pen advances even without a kit context, so a chain of lineTo calls keeps its shape once
  // drawing resumes.
  pen = to;
}

template <class Base>
void ZEMKitDrawing<Base>::drawLineXY(const double& x1, const double& y1, const double& x2, const double& y2)
{
  // The coordinates go to the kit as given: no origin is added and the pen is not moved.
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->drawLine(VSTGUI::CPoint(x1, y1), VSTGUI::CPoint(x2, y2));
}

template <class Base>
void ZEMKitDrawing<Base>::drawLinePoints(const ZEMPoint& from, const ZEMPoint& to)
{
  // Both points are passed without the origin shift that moveTo and lineTo apply.
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->drawLine(kitPoint(from), kitPoint(to));
  // The end point becomes the pen as given, without the origin added, and a following lineTo
  // starts from it.
  pen = to;
}

template <class Base>
void ZEMKitDrawing<Base>::drawRect(const ZEMRect& rect, int style)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // The rectangle is shifted by the origin before conversion; drawArc and drawEllipse do the same.
  if (ctx && validStyle(style))
    ctx->drawRect(kitRect(moved(rect, origin)), static_cast<VSTGUI::CDrawStyle>(style));
}

template <class Base>
void ZEMKitDrawing<Base>::drawArc(const ZEMRect& rect, float startAngle, float endAngle, int style)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  if (ctx && validStyle(style))
    ctx->drawArc(kitRect(moved(rect, origin)), startAngle, endAngle, static_cast<VSTGUI::CDrawStyle>(style));
}

template <class Base>
void ZEMKitDrawing<Base>::drawEllipse(const ZEMRect& rect, int style)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  if (ctx && validStyle(style))
    ctx->drawEllipse(kitRect(moved(rect, origin)), static_cast<VSTGUI::CDrawStyle>(style));
}

template <class Base>
void ZEMKitDrawing<Base>::drawDot(const ZEMPoint& p, double size)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // The negated test also rejects NaN, along with zero, negative and infinite sizes.
  if (!ctx || !(size > 0.0) || !std::isfinite(size))
    return;
  // The half side is a quarter of size, so the dot is half of size wide: size 4 gives a 2 x 2
  // square centred on p, drawn in the current fill colour with no origin added.
  const double r = size * 0.25;
  ctx->drawRect(VSTGUI::CRect(p.x - r, p.y - r, p.x + r, p.y + r), VSTGUI::kDrawFilled);
}

template <class Base>
void ZEMKitDrawing<Base>::drawPoint(const ZEMPoint& p, const ColourRecord& colour)
{
  // Unlike drawDot and setPixel, the point is shifted by the origin, and the colour is passed with
  // the call.
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->drawPoint(kitPoint(moved(p, origin)), kitColour(colour));
}

template <class Base>
void ZEMKitDrawing<Base>::setPixel(const ZEMPoint& p, const ColourRecord& colour)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  if (!ctx)
    return;
  // The save/restore pair brings back the caller's fill colour after the pixel's own colour is
  // used; the pixel is a 0.5 x 0.5 filled square around p, with no origin added.
  ctx->saveGlobalState();
  ctx->setFillColor(kitColour(colour));
  ctx->drawRect(VSTGUI::CRect(p.x - 0.25, p.y - 0.25, p.x + 0.25, p.y + 0.25), VSTGUI::kDrawFilled);
  ctx->restoreGlobalState();
}

template <class Base>
void ZEMKitDrawing<Base>::drawPolygon(const ZEMPoint* points, int count, int style)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // A null array, a count of zero or less, or a style outside 0..2 draws nothing.
  if (!ctx || !points || count <= 0 || !validStyle(style))
    return;
  // The points are copied into the kit list without the origin shift; the reserve sizes the list
  // once, for count entries.
  VSTGUI::CDrawContext::PointList list;
  list.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    list.push_back(kitPoint(points[i]));
  ctx->drawPolygon(list, static_cast<VSTGUI::CDrawStyle>(style));
}

template <class Base>
void ZEMKitDrawing<Base>::drawBitmap(ZEMBitmap* bitmap, const ZEMRect& dest, const ZEMPoint& offset, float alpha)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // Only a CZEMBitmapWrapper supplies a kit bitmap; any other bitmap is skipped.
  CZEMBitmapWrapper* own = dynamic_cast<CZEMBitmapWrapper*>(bitmap);
  VSTGUI::CBitmap* kit = own ? own->getKitBitmap() : nullptr;
  if (!ctx || !kit)
    return;
  ZEMRect r = dest;
  // With the doubled convention each edge is doubled and then shifted by the origin: dest
  // {10,20,30,40} with origin {5,5} becomes {25,45,65,85}; without it, dest is used as given with
  // no origin.
  if (rules.doubledBitmapRect)
    r = {2.0 * dest.left + origin.x, 2.0 * dest.top + origin.y, 2.0 * dest.right + origin.x,
         2.0 * dest.bottom + origin.y};
  kit->draw(ctx, kitRect(r), kitPoint(offset), alpha);
}

template <class Base>
void ZEMKitDrawing<Base>::drawStringAt(const char* text, const ZEMPoint& p)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // The point is used as given, with no origin shift; the final true asks the kit for antialiased
  // text.
  if (ctx && text)
    ctx->drawString(text, kitPoint(p), true);
}

template <class Base>
void ZEMKitDrawing<Base>::drawStringInRect(const char* text, const ZEMRect& rect, int align)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // The rectangle gets the origin shift, and the alignment goes through kitAlign.
  if (ctx && text)
    ctx->drawString(text, kitRect(moved(rect, origin)), kitAlign(align), true);
}

template <class Base>
void ZEMKitDrawing<Base>::setFont(ZEMFont* font)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  CZEMFontWrapper* own = dynamic_cast<CZEMFontWrapper*>(font);
  VSTGUI::CFontDesc* kit = own ? own->getKitFont() : nullptr;
  // A descriptor the kit context already holds is not set again, and a non-wrapper font is
  // ignored.
  if (!ctx || !kit || ctx->getFont() == kit)
    return;
  ctx->setFont(kit);
}

template <class Base>
void ZEMKitDrawing<Base>::clearRect(const ZEMRect& rect)
{
  // The area is shifted by the origin before it is cleared.
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->clearRect(kitRect(moved(rect, origin)));
}

template <class Base>
void ZEMKitDrawing<Base>::drawRotatedString(const char* text, const ZEMPoint& p, const double& angle, double height,
                                            const ColourRecord& background)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  if (!ctx || !text)
    return;
  // The width is measured with the context's current font, before any transform is pushed.
  const double w = ctx->getStringWidth(text);
  double h = height;
  // The negated test sends zero, negative and NaN heights to the font's size, or to 12 when there
  // is no font.
  if (!(h > 0.0))
    h = ctx->getFont() ? ctx->getFont()->getSize() : kDefaultRotatedTextHeight;

  // The inner braces end the Transform scope before restoreGlobalState, so the transform is popped
  // first; the restore then brings back the fill colour the background used.
  ctx->saveGlobalState();
  {
    VSTGUI::CGraphicsTransform t;
    // The transform combines a translation to p with a rotation by angle about p, and it places
    // the local box at the given point.
    t.translate(p.x, p.y).rotate(angle, VSTGUI::CPoint(p.x, p.y));
    std::optional<VSTGUI::CDrawContext::Transform> placed;
    // An identity transform is not pushed; the optional then stays empty and the box is drawn in
    // the context's current coordinates.
    if (!t.isInvariant())
      placed.emplace(*ctx, t);
    // The box rises h above the baseline at local 0: with w 40 and h 12 it spans (0,-12) to
    // (40,0).
    VSTGUI::CRect box(0.0, -h, w, 0.0);
    if (rules.widenedRotatedBox)
    {
      // With the widened convention, a background whose alpha is 0 is not filled and the box keeps
      // width w; otherwise the box grows to w + 4 (44 in the example) before filling.
      if (background.alpha > 0)
      {
        box.right = w + kRotatedBoxWidening;
        ctx->setFillColor(kitColour(background));
        ctx->drawRect(box, VSTGUI::kDrawFilled);
      }
    }
    else
    {
      // Without the widened convention the background is always filled, even at alpha 0, over the
      // unwidened box.
      ctx->setFillColor(kitColour(background));
      ctx->drawRect(box, VSTGUI::kDrawFilled);
    }
    // The text is centred in whichever box width the branches above left.
    ctx->drawString(text, box, VSTGUI::kCenterText, true);
  }
  ctx->restoreGlobalState();
}

template <class Base>
void ZEMKitDrawing<Base>::setFillColor(const ColourRecord& colour)
{
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->setFillColor(kitColour(colour));
}

template <class Base>
void ZEMKitDrawing<Base>::setFrameColor(const ColourRecord& colour)
{
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->setFrameColor(kitColour(colour));
}

template <class Base>
void ZEMKitDrawing<Base>::setFontColor(const ColourRecord& colour)
{
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->setFontColor(kitColour(colour));
}

template <class Base>
void ZEMKitDrawing<Base>::setGlobalAlpha(double alpha)
{
  // The alpha is narrowed to float for the kit.
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->setGlobalAlpha(static_cast<float>(alpha));
}

template <class Base>
double ZEMKitDrawing<Base>::getGlobalAlpha()
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // Without a kit context the alpha reads as fully opaque.
  return ctx ? static_cast<double>(ctx->getGlobalAlpha()) : 1.0;
}

template <class Base>
void ZEMKitDrawing<Base>::setClipRect(const ZEMRect& rect)
{
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->setClipRect(kitRect(moved(rect, origin)));
}

template <class Base>
ZEMRect& ZEMKitDrawing<Base>::getClipRect(ZEMRect& out)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  if (!ctx)
  {
    // Without a kit context the caller gets an empty rectangle through the same out parameter.
    out = ZEMRect{};
    return out;
  }
  VSTGUI::CRect clip;
  ctx->getClipRect(clip);
  // The reverse of setClipRect's shift: with origin {5,5}, setting {0,0,10,10} stores {5,5,15,15}
  // in the kit, and this reads it back as {0,0,10,10}.
  out = moved(neutralRect(clip).normalised(), ZEMPoint{-origin.x, -origin.y});
  return out;
}

template <class Base>
void ZEMKitDrawing<Base>::resetClipRect()
{
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->resetClipRect();
}

template <class Base>
void ZEMKitDrawing<Base>::beginDraw()
{
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->beginDraw();
}

template <class Base>
void ZEMKitDrawing<Base>::endDraw()
{
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->endDraw();
}

template <class Base>
void ZEMKitDrawing<Base>::setDrawMode(int mode)
{
  // The mode is handed to the kit as raw CDrawMode bits.
  if (VSTGUI::CDrawContext* ctx = getKitContext())
    ctx->setDrawMode(VSTGUI::CDrawMode(static_cast<uint32_t>(mode)));
}

template <class Base>
double ZEMKitDrawing<Base>::getStringWidth(const char* text)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // Without a kit context or text the width is 0.
  return (ctx && text) ? ctx->getStringWidth(text) : 0.0;
}

template <class Base>
ZEMGradient* ZEMKitDrawing<Base>::createGradient(double start1, double start2, const ColourRecord& c1,
                                                 const ColourRecord& c2)
{
  // No draw context is needed, so gradients can be made even when getKitContext is null.
  return ZEMGradient_VSTGUI::create(start1, start2, c1, c2);
}

template <class Base>
ZEMGraphicsPath* ZEMKitDrawing<Base>::createGraphicsPath()
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // A path needs a kit context; with none, or when the kit makes none, the result is null.
  VSTGUI::CGraphicsPath* kit = ctx ? ctx->createGraphicsPath() : nullptr;
  return kit ? new ZEMGraphicsPath_VSTGUI(kit) : nullptr;
}

template <class Base>
void ZEMKitDrawing<Base>::drawGraphicsPath(ZEMGraphicsPath* path, int mode)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  VSTGUI::CGraphicsPath* kit = kitPathOf(path);
  if (!ctx || !kit)
    return;
  // 0 selects a non-zero fill, 1 an even-odd fill, and any other value a stroke; no transform is
  // passed.
  const VSTGUI::CDrawContext::PathDrawMode kitMode =
      mode == 0 ? VSTGUI::CDrawContext::kPathFilled
                : (mode == 1 ? VSTGUI::CDrawContext::kPathFilledEvenOdd : VSTGUI::CDrawContext::kPathStroked);
  ctx->drawGraphicsPath(kit, kitMode, nullptr);
}

template <class Base>
void ZEMKitDrawing<Base>::fillLinearGradient(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& start,
                                             const ZEMPoint& end, bool evenOdd)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  VSTGUI::CGraphicsPath* kitPath = kitPathOf(path);
  VSTGUI::CGradient* kitGradient = kitGradientOf(gradient);
  // Nothing is drawn unless all three are present; start and end get no origin shift.
  if (ctx && kitPath && kitGradient)
    ctx->fillLinearGradient(kitPath, *kitGradient, kitPoint(start), kitPoint(end), evenOdd, nullptr);
}

template <class Base>
void ZEMKitDrawing<Base>::fillLinearGradientTransformed(ZEMGraphicsPath* path, ZEMGradient* gradient,
                                                        const ZEMPoint& start, const ZEMPoint& end, bool evenOdd,
                                                        const ZEMTransform& m)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  // These checks mirror fillLinearGradient's own, so no transform is pushed when nothing would be
  // drawn.
  if (!ctx || !kitPathOf(path) || !kitGradientOf(gradient))
    return;
  std::optional<VSTGUI::CDrawContext::Transform> placed;
  // A non-identity matrix stays pushed through the nested fill and is popped when placed goes out
  // of scope on return.
  if (!m.isIdentity())
    placed.emplace(*ctx, kitTransform(m));
  fillLinearGradient(path, gradient, start, end, evenOdd);
}

template <class Base>
void ZEMKitDrawing<Base>::fillRadialGradient(ZEMGraphicsPath* path, ZEMGradient* gradient, const ZEMPoint& centre,
                                             double radius, const ZEMPoint& originOffset, bool evenOdd)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  VSTGUI::CGraphicsPath* kitPath = kitPathOf(path);
  VSTGUI::CGradient* kitGradient = kitGradientOf(gradient);
  // The centre and originOffset go to the kit with no origin shift.
  if (ctx && kitPath && kitGradient)
    ctx->fillRadialGradient(kitPath, *kitGradient, kitPoint(centre), radius, kitPoint(originOffset), evenOdd, nullptr);
}

template <class Base>
void ZEMKitDrawing<Base>::fillRadialGradientTransformed(ZEMGraphicsPath* path, ZEMGradient* gradient,
                                                        const ZEMPoint& centre, double radius,
                                                        const ZEMPoint& originOffset, bool evenOdd,
                                                        const ZEMTransform& m)
{
  VSTGUI::CDrawContext* ctx = getKitContext();
  if (!ctx || !kitPathOf(path) || !kitGradientOf(gradient))
    return;
  std::optional<VSTGUI::CDrawContext::Transform> placed;
  // Same scoping as the linear case: the transform covers only the nested fillRadialGradient call.
  if (!m.isIdentity())
    placed.emplace(*ctx, kitTransform(m));
  fillRadialGradient(path, gradient, centre, radius, originOffset, evenOdd);
}

// These instantiations match the extern declarations in the header, so other files link to these
// two without instantiating their own.
template class ZEMKitDrawing<ZEMDrawContext>;
template class ZEMKitDrawing<ZEMOffscreenContext>;

}  // namespace Corvelind
