// One entry of an option menu: a title with flags (disabled, title, checked, separator).
#pragma once

#include "vstgui/lib/cstring.h"

namespace VSTGUI {

class CMenuItem : public CBaseObject
{
public:
	enum Flags : int32_t
	{
		kNoFlags = 0,
		kDisabled = 1 << 0,
		// Shown as a heading; cannot be chosen.
		kTitle = 1 << 1,
		kChecked = 1 << 2,
		kSeparator = 1 << 3
	};

	CMenuItem (const UTF8String& title, int32_t flags = kNoFlags, int32_t tag = -1);

	void setTitle (const UTF8String& newTitle) { title = newTitle; }
	const UTF8String& getTitle () const { return title; }
	int32_t getFlags () const { return flags; }
	void setEnabled (bool state) { setFlag (kDisabled, !state); }
	bool isEnabled () const { return !(flags & kDisabled); }
	void setChecked (bool state) { setFlag (kChecked, state); }
	bool isChecked () const { return flags & kChecked; }
	void setIsTitle (bool state) { setFlag (kTitle, state); }
	bool isTitle () const { return flags & kTitle; }
	void setIsSeparator (bool state) { setFlag (kSeparator, state); }
	bool isSeparator () const { return flags & kSeparator; }
	// An entry the user can pick: enabled, neither title nor separator.
	bool isSelectable () const { return isEnabled () && !isTitle () && !isSeparator (); }
	void setTag (int32_t t) { tag = t; }
	int32_t getTag () const { return tag; }

private:
	void setFlag (int32_t bit, bool state) { flags = state ? (flags | bit) : (flags & ~bit); }

	UTF8String title;
	int32_t flags;
	int32_t tag;
};

} // namespace VSTGUI
