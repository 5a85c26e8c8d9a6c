// Drawing state shared by every backend: colours, line, font, alpha, draw mode, the clip (kept
// in surface points) and the stack of concatenated transforms.
#include "vstgui/lib/cdrawcontext.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

// Starts with a reference to the kit's system font and a clip covering the whole surface under the
// identity transform. The qualified call runs this class's resetClipRect; a derived override could
// not run from a constructor anyway.
CDrawContext::CDrawContext (const CRect& surfaceRect, double scaleFactor)
: surfaceRect (surfaceRect), scaleFactor (scaleFactor)
{
	currentState.font = shared (kSystemFont);
	CDrawContext::resetClipRect ();
}

CDrawContext::~CDrawContext () noexcept = default;

void CDrawContext::drawLines (const LineList& lines)
{
	for (const auto& line : lines)
		drawLine (line);
}

void CDrawContext::setLineStyle (const CLineStyle& style)
{
	currentState.lineStyle = style;
}

void CDrawContext::setLineWidth (CCoord width)
{
	// Non-finite widths become 0 and negative ones are raised to 0. For example, -2 gives 0, NaN
	// gives 0 and 3.5 stays 3.5.
	currentState.frameWidth = std::isfinite (width) ? std::max (width, 0.) : 0.;
}

void CDrawContext::setDrawMode (CDrawMode mode)
{
	currentState.drawMode = mode;
}

void CDrawContext::setClipRect (const CRect& clip)
{
	CRect r (clip);
	// Normalising first lets a rectangle given with its corners swapped still clip.
	r.normalize ();
	currentState.clipAsSet = r;
	// The transform current now is kept with the rectangle as set, so getClipRect can later tell
	// whether it may return that rectangle unchanged.
	currentState.clipTransform = getCurrentTransform ();
	currentState.clipTransform.transform (r);
	// Normalised again because a mirroring transform swaps corners. Under scale (-1, 1), (0, 0,
	// 10, 10) maps to left 0 and right -10, and this turns it back into (-10, 0, 0, 10).
	r.normalize ();
	currentState.clipRect = r;
}

CRect& CDrawContext::getClipRect (CRect& clip) const
{
	// Under the transform the clip was set under, the stored rectangle is returned bit for bit,
	// skipping the forward and inverse mapping and its rounding.
	if (getCurrentTransform () == currentState.clipTransform)
		return clip = currentState.clipAsSet;
	clip = currentState.clipRect;
	// Otherwise the surface clip is mapped back through the inverse of the current transform. A
	// clip of (0, 0, 100, 100) set under identity reads (0, 0, 50, 50) under scale 2.
	getCurrentTransform ().inverse ().transform (clip);
	clip.normalize ();
	return clip;
}

void CDrawContext::resetClipRect ()
{
	currentState.clipRect = surfaceRect;
	currentState.clipAsSet = surfaceRect;
	currentState.clipTransform = CGraphicsTransform ();
}

void CDrawContext::setFillColor (const CColor& color)
{
	currentState.fillColor = color;
}

void CDrawContext::setFrameColor (const CColor& color)
{
	currentState.frameColor = color;
}

void CDrawContext::setFontColor (const CColor& color)
{
	currentState.fontColor = color;
}

void CDrawContext::setFont (const CFontRef font, const CCoord& size, const int32_t& style)
{
	if (!font)
		return;
	// A size above 0 or a style of 0 or more asks for a copy, so the font passed in (often a
	// shared kit font) is never changed. setFont (kNormalFont, 20) draws with a 20-point copy and
	// leaves the shared one as it was.
	if (size > 0. || style >= 0)
	{
		auto copy = makeOwned<CFontDesc> (*font);
		if (size > 0.)
			copy->setSize (size);
		if (style >= 0)
			copy->setStyle (style);
		currentState.font = copy;
	}
	else
	{
		currentState.font = shared (font);
	}
}

void CDrawContext::setGlobalAlpha (float newAlpha)
{
	// NaN becomes fully opaque; other values are clamped, so 1.5 gives 1 and -0.2 gives 0.
	if (std::isnan (newAlpha))
		newAlpha = 1.f;
	currentState.globalAlpha = std::clamp (newAlpha, 0.f, 1.f);
}

void CDrawContext::saveGlobalState ()
{
	// The whole State is copied, the clip and its transform included; the transform stack is not
	// part of it.
	globalStatesStack.push (currentState);
}

void CDrawContext::restoreGlobalState ()
{
	if (globalStatesStack.empty ())
		return;
	currentState = globalStatesStack.top ();
	globalStatesStack.pop ();
}

const CGraphicsTransform& CDrawContext::getCurrentTransform () const
{
	static const CGraphicsTransform identity;
	return transformStack.empty () ? identity : transformStack.top ();
}

void CDrawContext::pushTransform (const CGraphicsTransform& transformation)
{
	// The new transform is concatenated in front of the current one, so a point is mapped by it
	// first and then by the transforms pushed before.
	transformStack.push (CGraphicsTransform::concat (transformation, getCurrentTransform ()));
}

void CDrawContext::popTransform ()
{
	if (!transformStack.empty ())
		transformStack.pop ();
}

CDrawContext::Transform::Transform (CDrawContext& context, const CGraphicsTransform& transformation)
: context (context), pushed (!transformation.isInvariant ())
{
	if (pushed)
		context.pushTransform (transformation);
}

CDrawContext::Transform::~Transform () noexcept
{
	if (pushed)
		context.popTransform ();
}

ConcatClip::ConcatClip (CDrawContext& context, CRect rect) : context (context)
{
	// The clip is read in the current coordinates, and the destructor sets it back in the
	// coordinates current then, so the object should end under the same transform it began under.
	context.getClipRect (origClip);
	rect.normalize ();
	newClip = rect;
	// Intersecting with the old clip means the clip only ever narrows; a rectangle outside it
	// leaves an empty clip, which isEmpty reports.
	newClip.bound (origClip);
	context.setClipRect (newClip);
}

ConcatClip::~ConcatClip () noexcept
{
	context.setClipRect (origClip);
}

} // namespace VSTGUI
