// The viewer's slider.
#include "tools/viewer/SampleSlider.h"

#include "vstgui/lib/cdrawcontext.h"

#include <algorithm>
#include <cstdio>

namespace ZemViewer {

using namespace VSTGUI;

SampleSlider::SampleSlider (const CRect& size, IControlListener* listener, int32_t tag) : CControl (size, listener, tag)
{
	setValue (0.5f);
	setTooltipText ("Drag or turn the wheel");
}

// Paints a dark background, then a bar whose width is the inset width times the normalized value:
// with 100 points inside the inset, 0.3 draws a bar 30 points wide. The bar is lighter while the
// mouse is over the slider, and the percentage is rounded to the nearest whole, so 0.456 shows "46
// %".
void SampleSlider::draw (CDrawContext* context)
{
	const CRect& r = getViewSize ();
	context->setFillColor (CColor (30, 32, 36, 255));
	context->drawRect (r, kDrawFilled);
	CRect bar (r);
	bar.inset (2., 2.);
	bar.right = bar.left + bar.getWidth () * getValueNormalized ();
	context->setFillColor (hovered ? CColor (84, 181, 237, 255) : CColor (54, 151, 207, 255));
	context->drawRect (bar, kDrawFilled);
	char text[32];
	std::snprintf (text, sizeof (text), "%d %%", static_cast<int> (getValueNormalized () * 100.f + 0.5f));
	context->setFont (kNormalFontSmall);
	context->setFontColor (kWhiteCColor);
	context->drawString (text, r, kCenterText, true);
	setDirty (false);
}

void SampleSlider::setFromPoint (const CPoint& where)
{
	const CRect& r = getViewSize ();
	// Maps x across the view's width, so with left 10 and width 200 a point at x 60 gives 0.25.
	// The max with 1 avoids dividing by zero for a zero-width view, and points outside the view
	// are clamped to 0 or 1.
	const float v = static_cast<float> ((where.x - r.left) / std::max (1., r.getWidth ()));
	setValueNormalized (std::clamp (v, 0.f, 1.f));
	valueChanged ();
	setDirty (true);
}

CMouseEventResult SampleSlider::onMouseDown (CPoint& where, const CButtonState& buttons)
{
	if (!buttons.isLeftButton ())
		return kMouseEventNotHandled;
	// The edit begins before the first value change, so the listener's changes from a drag all
	// fall inside one edit.
	beginEdit ();
	setFromPoint (where);
	return kMouseEventHandled;
}

CMouseEventResult SampleSlider::onMouseMoved (CPoint& where, const CButtonState& buttons)
{
	// Drags only follow the mouse while an edit that a left-button press began is open.
	if (buttons.isLeftButton () && isEditing ())
		setFromPoint (where);
	return kMouseEventHandled;
}

CMouseEventResult SampleSlider::onMouseUp (CPoint&, const CButtonState&)
{
	endEdit ();
	return kMouseEventHandled;
}

CMouseEventResult SampleSlider::onMouseEntered (CPoint&, const CButtonState&)
{
	hovered = true;
	setDirty (true);
	return kMouseEventHandled;
}

CMouseEventResult SampleSlider::onMouseExited (CPoint&, const CButtonState&)
{
	hovered = false;
	setDirty (true);
	return kMouseEventHandled;
}

bool SampleSlider::onWheel (const CPoint&, const float& distance, const CButtonState& buttons)
{
	// Each unit of wheel distance moves the value by 0.05, or by 0.01 with Shift held, so a
	// distance of 2 adds 0.1, clamped to 0..1.
	const float step = (buttons & kShift) ? 0.01f : 0.05f;
	setValueNormalized (std::clamp (getValueNormalized () + distance * step, 0.f, 1.f));
	valueChanged ();
	setDirty (true);
	return true;
}

} // namespace ZemViewer
