// The open list of an option menu: a view laid over the whole frame, so that a click outside the
// list closes it. It draws the entries under the menu control, follows the pointer, and hands
// the picked entry (or none) back to the menu.
#pragma once

#include "vstgui/lib/cview.h"

namespace VSTGUI {

class COptionMenu;

class COptionMenuPopup : public CView
{
public:
	// listRect: where the entries are shown, in the frame's children's coordinates.
	COptionMenuPopup (const CRect& frameArea, const CRect& listRect, COptionMenu* menu);

	// Height of one entry in points.
	static constexpr CCoord kItemHeight = 18.;

	// The entry under a point (frame children's coordinates), -1 when none.
	int32_t entryAt (const CPoint& where) const;
	const CRect& getListRect () const { return listRect; }
	// The menu goes before the pop-up does.
	void menuGone () { menu = nullptr; }

	void draw (CDrawContext* context) override;
	CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseMoved (CPoint& where, const CButtonState& buttons) override;
	int32_t onKeyDown (VstKeyCode& keyCode) override;

private:
	CRect listRect;
	COptionMenu* menu;
	int32_t hovered {-1};
};

} // namespace VSTGUI
