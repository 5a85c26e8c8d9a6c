// The option menu: entries, current entry, and its pop-up inside the frame.
#include "vstgui/lib/controls/coptionmenu.h"

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/coptionmenupopup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace VSTGUI {

COptionMenu::COptionMenu (const CRect& size, IControlListener* l, int32_t t, CBitmap* background,
                          CBitmap* bgWhenClick, int32_t style)
: CParamDisplay (size, background, style), bgWhenClick (shared (bgWhenClick))
{
	// The listener and tag are set here because the CParamDisplay base constructor passes none to
	// CControl.
	listener = l;
	tag = t;
	// The range starts empty. addEntry and removeEntry keep vmax at the last index, so normalized
	// values map onto entries.
	vmin = 0.f;
	vmax = 0.f;
	defaultValue = 0.f;
}

COptionMenu::~COptionMenu () noexcept
{
	if (popupView)
	{
		popupView->menuGone ();
		// menuGone comes first so the pop-up no longer points at this menu. Then the reference
		// taken in popup is released.
		popupView->forget ();
	}
	// Each entry was handed over with a reference that the menu keeps until here.
	for (auto item : entries)
		item->forget ();
}

CMenuItem* COptionMenu::addEntry (CMenuItem* item, int32_t index)
{
	if (!item)
		return nullptr;
	// With 3 entries, an index of 3 or -1 appends, and an index of 1 inserts before the second
	// entry.
	if (index < 0 || index >= getNbEntries ())
		entries.push_back (item);
	else
		entries.insert (entries.begin () + index, item);
	// vmax follows the last index, so 3 entries give a maximum of 2.
	vmax = static_cast<float> (entries.size () - 1);
	return item;
}

CMenuItem* COptionMenu::addEntry (const UTF8String& title, int32_t index, int32_t itemFlags)
{
	return addEntry (new CMenuItem (title, itemFlags), index);
}

CMenuItem* COptionMenu::addSeparator (int32_t index)
{
	return addEntry (new CMenuItem ("", CMenuItem::kSeparator), index);
}

CMenuItem* COptionMenu::getEntry (int32_t index) const
{
	if (index < 0 || index >= getNbEntries ())
		return nullptr;
	return entries[static_cast<size_t> (index)];
}

bool COptionMenu::removeEntry (int32_t index)
{
	if (index < 0 || index >= getNbEntries ())
		return false;
	CMenuItem* item = entries[static_cast<size_t> (index)];
	entries.erase (entries.begin () + index);
	item->forget ();
	vmax = entries.empty () ? 0.f : static_cast<float> (entries.size () - 1);
	// A current index past the new end moves to the new last entry. With no entries left it
	// becomes -1.
	if (currentIndex >= getNbEntries ())
		currentIndex = getNbEntries () - 1;
	setDirty (true);
	return true;
}

bool COptionMenu::removeAllEntry ()
{
	for (auto item : entries)
		item->forget ();
	entries.clear ();
	vmax = 0.f;
	currentIndex = -1;
	setDirty (true);
	return true;
}

bool COptionMenu::setCurrent (int32_t index, bool countSeparator)
{
	// The index is mapped from a count of non-separator entries to a position in entries. With A,
	// separator, B, index 1 finds B at position 2.
	if (!countSeparator)
	{
		// Count only entries that are not separators.
		int32_t seen = -1;
		int32_t found = -1;
		for (int32_t i = 0; i < getNbEntries (); ++i)
		{
			if (!entries[static_cast<size_t> (i)]->isSeparator () && ++seen == index)
			{
				found = i;
				break;
			}
		}
		// If no entry matches, found stays -1, and getEntry rejects it below.
		index = found;
	}
	CMenuItem* item = getEntry (index);
	if (!item || item->isSeparator ())
		return false;
	currentIndex = index;
	// The value holds the position counting separators, the same as currentIndex.
	value = static_cast<float> (index);
	setDirty (true);
	return true;
}

int32_t COptionMenu::getCurrentIndex (bool countSeparator) const
{
	// This counts the non-separator entries before the current one. With A, separator, B and
	// current 2, it returns 1.
	if (countSeparator || currentIndex < 0)
		return currentIndex;
	int32_t count = 0;
	for (int32_t i = 0; i < currentIndex && i < getNbEntries (); ++i)
	{
		if (!entries[static_cast<size_t> (i)]->isSeparator ())
			++count;
	}
	return count;
}

void COptionMenu::setValue (float val)
{
	value = val;
	// A value beyond any index (or not a number) names no entry; converting it would be undefined.
	const double index = std::floor (static_cast<double> (val));
	// 2.7 gives 2. -0.5 floors to -1 and gives -1. NaN fails both comparisons and also gives -1.
	currentIndex = (index >= 0. && index <= INT32_MAX) ? static_cast<int32_t> (index) : -1;
	setDirty (true);
}

bool COptionMenu::popup ()
{
	CFrame* frame = getFrame ();
	// inPopup stops a second list from opening over the first.
	if (!frame || !frame->isOpen () || !isAttached () || entries.empty () || inPopup)
		return false;
	// The control's rectangle in the frame's children's coordinates.
	CPoint topLeft (getViewSize ().getTopLeft ());
	CPoint bottomRight (getViewSize ().getBottomRight ());
	localToFrame (topLeft);
	localToFrame (bottomRight);
	// localToFrame gives frame coordinates. The inverse of the frame's transform turns them into
	// the coordinates of the frame's children, where the pop-up lives.
	const auto toChildren = frame->getTransform ().inverse ();
	toChildren.transform (topLeft);
	toChildren.transform (bottomRight);

	CCoord width = bottomRight.x - topLeft.x;
	const CCoord height = COptionMenuPopup::kItemHeight * getNbEntries ();
	// In pop-up style the list moves up by one row per index of the current entry, so that entry
	// lies over the control; current 3 moves it up 54 points. Otherwise the list opens below the
	// control.
	CCoord top = (style & kPopupStyle) ? topLeft.y - std::max (0, currentIndex) * COptionMenuPopup::kItemHeight
	                                   : bottomRight.y;
	const CRect area (frame->getAreaInChildCoordinates ());
	width = std::max (width, CCoord (120.));
	// Keep the list inside the frame where it fits.
	if (top + height > area.bottom)
		top = std::max (area.top, area.bottom - height);
	// The list moves left until its right edge fits. The area's left edge is applied last, so it
	// wins when the list is wider than the area.
	CCoord left = std::min (topLeft.x, area.right - width);
	left = std::max (left, area.left);
	const CRect listRect (left, top, left + width, top + height);

	// The pop-up view covers the whole frame area, so a click outside the list still reaches it.
	auto view = new COptionMenuPopup (area, listRect, this);
	if (!frame->addView (view))
	{
		// On failure the new view's only reference is released.
		view->forget ();
		return false;
	}
	// The menu keeps its own reference: a closing frame may release the pop-up before it
	// tells the menu it was removed.
	view->remember ();
	popupView = view;
	inPopup = true;
	// The menu keeps itself alive while open. popupClosed ends this through its adopting
	// SharedPointer.
	remember ();
	// Focus goes to the pop-up so that Escape reaches its onKeyDown.
	frame->setFocusView (view);
	setDirty (true);
	return true;
}

void COptionMenu::popupClosed (int32_t pickedIndex)
{
	if (!inPopup)
		return;
	// The menu's own reference, taken when it opened, ends here.
	SharedPointer<COptionMenu> self (this, false);
	// The state is cleared before the view is removed, so any call back into popupClosed returns
	// at once.
	inPopup = false;
	COptionMenuPopup* view = popupView;
	popupView = nullptr;
	if (view)
	{
		// The pop-up drops its menu pointer before it leaves the frame.
		view->menuGone ();
		if (auto parent = view->getParentView ())
		{
			if (auto container = parent->asViewContainer ())
				container->removeView (view, true);
		}
		view->forget ();
	}
	setDirty (true);
	// Only a selectable entry is taken. The change is wrapped in an edit gesture, so the listener
	// and the editor see begin, change, end.
	if (pickedIndex >= 0 && getEntry (pickedIndex) && getEntry (pickedIndex)->isSelectable ())
	{
		beginEdit ();
		setValue (static_cast<float> (pickedIndex));
		valueChanged ();
		endEdit ();
	}
}

bool COptionMenu::removed (CView* parent)
{
	// A menu leaving the frame closes its open list without a pick. With no list open this does
	// nothing.
	popupClosed (-1);
	return CParamDisplay::removed (parent);
}

CMouseEventResult COptionMenu::onMouseDown (CPoint& where, const CButtonState& buttons)
{
	(void)where;
	if (!buttons.isLeftButton ())
		return kMouseEventNotHandled;
	popup ();
	return kMouseEventHandledDontNeedMovedOrUpEvents;
}

void COptionMenu::draw (CDrawContext* context)
{
	if (context && !(style & kNoDrawStyle))
	{
		// bgWhenClick is shown while the list is open. When it is null, drawBack falls back to the
		// own background.
		drawBack (context, inPopup ? bgWhenClick.get () : nullptr);
		if (!(style & kNoTextStyle))
		{
			// getCurrent is null for -1 or for an index past the entries, and then no text is
			// drawn.
			if (CMenuItem* item = getCurrent ())
				drawPlatformText (context, item->getTitle ());
		}
	}
	setDirty (false);
}

} // namespace VSTGUI
