// A horizontal slider that takes drags and the wheel: the sample of mouse input in the viewer.
#pragma once

#include "vstgui/lib/controls/ccontrol.h"

namespace ZemViewer {

// A CControl whose value from 0 to 1 is set by the x position of a left-button drag or by the
// wheel, each change reported through valueChanged to the listener under the given tag.
class SampleSlider : public VSTGUI::CControl
{
public:
	SampleSlider (const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, int32_t tag);

	void draw (VSTGUI::CDrawContext* context) override;
	VSTGUI::CMouseEventResult onMouseDown (VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
	VSTGUI::CMouseEventResult onMouseMoved (VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
	VSTGUI::CMouseEventResult onMouseUp (VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
	VSTGUI::CMouseEventResult onMouseEntered (VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
	VSTGUI::CMouseEventResult onMouseExited (VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
	bool onWheel (const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;

private:
	// Sets the value from a point's x across the view and notifies the listener.
	void setFromPoint (const VSTGUI::CPoint& where);
	// True between mouse entered and exited; draw lightens the bar while it is set.
	bool hovered {false};
};

} // namespace ZemViewer
