// A control that shows the current entry of a list and lets the user pick another from a pop-up
// list drawn inside the frame. The value is the index of the current entry; a pick sets it and
// tells the listener (valueChanged), after the pop-up has closed.
#pragma once

#include "vstgui/lib/controls/cmenuitem.h"
#include "vstgui/lib/controls/cparamdisplay.h"

#include <vector>

namespace VSTGUI {

class COptionMenuPopup;

class COptionMenu : public CParamDisplay
{
public:
	enum : int32_t
	{
		// The pop-up opens over the control, the current entry under the pointer.
		kPopupStyle = 1 << 8,
		// The current entry is shown checked in the pop-up.
		kCheckStyle = 1 << 9
	};

	COptionMenu (const CRect& size, IControlListener* listener, int32_t tag, CBitmap* background = nullptr,
	             CBitmap* bgWhenClick = nullptr, int32_t style = 0);
	~COptionMenu () noexcept override;

	// Inserts at index (appends when index is negative or at or beyond the end) and takes over
	// the caller's reference. Returns the item.
	CMenuItem* addEntry (CMenuItem* item, int32_t index = -1);
	CMenuItem* addEntry (const UTF8String& title, int32_t index = -1, int32_t itemFlags = CMenuItem::kNoFlags);
	CMenuItem* addSeparator (int32_t index = -1);
	CMenuItem* getEntry (int32_t index) const;
	int32_t getNbEntries () const { return static_cast<int32_t> (entries.size ()); }
	// Removes and releases the entry; later entries move up.
	bool removeEntry (int32_t index);
	bool removeAllEntry ();

	// The current entry := index, when it names an entry that is not a separator; the value
	// follows. False otherwise, changing nothing.
	bool setCurrent (int32_t index, bool countSeparator = true);
	int32_t getCurrentIndex (bool countSeparator = true) const;
	CMenuItem* getCurrent () const { return getEntry (currentIndex); }
	// Value := val, current entry := its integer part, whatever entry it names.
	void setValue (float val) override;

	void setNbItemsPerColumn (int32_t val) { nbItemsPerColumn = val; }
	int32_t getNbItemsPerColumn () const { return nbItemsPerColumn; }

	// Opens the pop-up on the frame; false when the menu is not in an open frame, has no
	// entries or is already open.
	bool popup ();
	bool isInPopup () const { return inPopup; }

	CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons) override;
	void draw (CDrawContext* context) override;
	bool removed (CView* parent) override;

private:
	friend class COptionMenuPopup;
	// Called by the pop-up: index of the picked entry, or -1 when it closed without a pick.
	void popupClosed (int32_t pickedIndex);

	std::vector<CMenuItem*> entries;
	SharedPointer<CBitmap> bgWhenClick;
	COptionMenuPopup* popupView {nullptr};
	int32_t currentIndex {-1};
	int32_t nbItemsPerColumn {-1};
	bool inPopup {false};
};

} // namespace VSTGUI
