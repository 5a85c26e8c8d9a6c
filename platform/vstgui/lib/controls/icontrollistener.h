// What a control tells the object listening to it (usually the editor): value changes, the
// begin and end of an edit gesture, tag changes and modifier clicks.
#pragma once

#include "vstgui/lib/cbuttonstate.h"

namespace VSTGUI {

class CControl;

class IControlListener
{
public:
	virtual ~IControlListener () noexcept = default;

	virtual void valueChanged (CControl* control) = 0;
	// A click with modifiers; a non-zero answer means the listener took it.
	virtual int32_t controlModifierClicked (CControl* control, CButtonState button)
	{
		(void)control;
		(void)button;
		return 0;
	}
	virtual void controlBeginEdit (CControl* control) { (void)control; }
	virtual void controlEndEdit (CControl* control) { (void)control; }
	virtual void controlTagWillChange (CControl* control) { (void)control; }
	virtual void controlTagDidChange (CControl* control) { (void)control; }
};

} // namespace VSTGUI
