// The option menu's pop-up list inside the frame.
#include "vstgui/lib/controls/coptionmenupopup.h"

#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cviewcontainer.h"
#include "vstgui/lib/controls/coptionmenu.h"

namespace VSTGUI {

COptionMenuPopup::COptionMenuPopup (const CRect& frameArea, const CRect& listRect, COptionMenu* menu)
: CView (frameArea), listRect (listRect), menu (menu)
{
	// The pop-up takes focus so that key events, Escape among them, come to it.
	setWantsFocus (true);
}

int32_t COptionMenuPopup::entryAt (const CPoint& where) const
{
	if (!menu || !listRect.pointInside (where))
		return -1;
	// The row is found from the height: a point 40 below listRect's top gives 40 / 18, which is
	// row 2.
	const auto index = static_cast<int32_t> ((where.y - listRect.top) / kItemHeight);
	// Rows past the menu's current entry count give -1, since entries can change while the list is
	// open.
	return index < menu->getNbEntries () ? index : -1;
}

void COptionMenuPopup::draw (CDrawContext* context)
{
	if (context && menu)
	{
		context->setFillColor (CColor (245, 245, 245, 255));
		context->drawRect (listRect, kDrawFilled);
		context->setFont (menu->getFont ());
		// Each row is kItemHeight tall, counted down from listRect's top, the same layout that
		// entryAt reads.
		for (int32_t i = 0; i < menu->getNbEntries (); ++i)
		{
			CMenuItem* item = menu->getEntry (i);
			CRect r (listRect.left, listRect.top + i * kItemHeight, listRect.right,
			         listRect.top + (i + 1) * kItemHeight);
			if (item->isSeparator ())
			{
				context->setFrameColor (CColor (160, 160, 160, 255));
				context->setLineWidth (1.);
				context->drawLine (CPoint (r.left + 4., r.getCenter ().y), CPoint (r.right - 4., r.getCenter ().y));
				continue;
			}
			// Only a hovered row the user can pick is highlighted.
			if (i == hovered && item->isSelectable ())
			{
				context->setFillColor (CColor (54, 151, 207, 255));
				context->drawRect (r, kDrawFilled);
			}
			// A row shows a check mark when its own flag is set, or when kCheckStyle marks the
			// current entry. getCurrentIndex counts separators, as i does.
			const bool checked = item->isChecked () ||
			                     ((menu->getStyle () & COptionMenu::kCheckStyle) && i == menu->getCurrentIndex ());
			context->setFontColor (item->isSelectable () ? kBlackCColor : CColor (120, 120, 120, 255));
			CRect textRect (r);
			textRect.left += 18.;
			context->drawString (item->getTitle (), textRect, kLeftText, true);
			if (checked)
			{
				CRect mark (r.left + 6., r.top + 6., r.left + 12., r.bottom - 6.);
				context->setFillColor (kBlackCColor);
				context->drawEllipse (mark, kDrawFilled);
			}
		}
		context->setFrameColor (CColor (90, 90, 90, 255));
		context->setLineWidth (1.);
		CRect border (listRect);
		border.inset (0.5, 0.5);
		context->drawRect (border, kDrawStroked);
	}
	setDirty (false);
}

CMouseEventResult COptionMenuPopup::onMouseDown (CPoint& where, const CButtonState& buttons)
{
	(void)buttons;
	if (!menu)
	{
		// The menu went without closing its list: the list takes itself away.
		if (auto parent = getParentView ())
			parent->asViewContainer ()->removeView (this, true);
		return kMouseEventHandledDontNeedMovedOrUpEvents;
	}
	const int32_t index = entryAt (where);
	// A click on a title or disabled row keeps the list open. A click outside the list gives index
	// -1 and closes it without a pick.
	if (index >= 0 && !menu->getEntry (index)->isSelectable ())
		return kMouseEventHandledDontNeedMovedOrUpEvents;
	// Removes this view from the frame.
	menu->popupClosed (index);
	// Nothing of this view is used after popupClosed, which removes and releases it.
	return kMouseEventHandledDontNeedMovedOrUpEvents;
}

CMouseEventResult COptionMenuPopup::onMouseMoved (CPoint& where, const CButtonState& buttons)
{
	(void)buttons;
	const int32_t index = entryAt (where);
	// A repaint is asked only when the hovered row changes, and only for listRect, not the whole
	// frame-sized view.
	if (index != hovered)
	{
		hovered = index;
		invalidRect (listRect);
	}
	return kMouseEventHandled;
}

int32_t COptionMenuPopup::onKeyDown (VstKeyCode& keyCode)
{
	if (keyCode.virt == VKEY_ESCAPE && menu)
	{
		menu->popupClosed (-1);
		// Returning 1 marks the key as handled; -1 lets it go on to others.
		return 1;
	}
	return -1;
}

} // namespace VSTGUI
