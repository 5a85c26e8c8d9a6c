// The control base: value range, tag and listener notices, edit gestures.
#include "vstgui/lib/controls/ccontrol.h"

#include "vstgui/lib/cframe.h"

namespace VSTGUI {

CControl::CControl (const CRect& size, IControlListener* listener, int32_t tag, CBitmap* background)
: CView (size), listener (listener), tag (tag)
{
	if (background)
		setBackground (background);
}

// The input is clamped to 0..1 before scaling, so 1.5 gives the maximum. For example, with min 0,
// max 10 and val 0.25, the virtual setValue receives 2.5.
void CControl::setValueNormalized (float val)
{
	if (val < 0.f)
		val = 0.f;
	else if (val > 1.f)
		val = 1.f;
	setValue (getMin () + val * getRange ());
}

float CControl::getValueNormalized () const
{
	const float range = getRange ();
	// When min equals max there is no range to divide by, so 0 is returned instead.
	if (range == 0.f)
		return 0.f;
	return (getValue () - getMin ()) / range;
}

bool CControl::bounceValue ()
{
	// The maximum is checked first, so when min is above max a value above max ends at max.
	if (value > vmax)
	{
		value = vmax;
		return true;
	}
	if (value < vmin)
	{
		value = vmin;
		return true;
	}
	return false;
}

void CControl::setTag (int32_t val)
{
	// The listener reads the old tag in the will-change notice and the new tag in the did-change
	// notice.
	if (listener)
		listener->controlTagWillChange (this);
	tag = val;
	if (listener)
		listener->controlTagDidChange (this);
}

void CControl::valueChanged ()
{
	if (listener)
		listener->valueChanged (this);
}

void CControl::beginEdit ()
{
	// Post-increment means only the call that raises the count from 0 notifies anyone. Nested
	// begins only count up.
	if (editing++ > 0)
		return;
	// The control may be released by whoever hears of the gesture.
	SharedPointer<CControl> guard (this);
	if (listener)
		listener->controlBeginEdit (this);
	if (auto frame = getFrame ())
	{
		if (auto editor = frame->getEditor ())
			editor->beginEdit (tag);
	}
}

void CControl::endEdit ()
{
	// An end without a matching begin leaves the count at 0. Only the call that brings the count
	// back to 0 notifies anyone.
	if (editing == 0 || --editing > 0)
		return;
	SharedPointer<CControl> guard (this);
	// The editor hears before the listener here, the reverse of beginEdit, so the two notices
	// nest.
	if (auto frame = getFrame ())
	{
		if (auto editor = frame->getEditor ())
			editor->endEdit (tag);
	}
	if (listener)
		listener->controlEndEdit (this);
}

} // namespace VSTGUI
