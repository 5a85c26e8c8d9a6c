// The text of an open in-place editor with its caret and selection, as platform text editors
// keep them: the selection runs from an anchor to the caret (empty when both meet), typing
// replaces it, Backspace and Delete erase it (or one character when it is empty), the arrows,
// Home and End move the caret (with extend, the caret moves and the anchor stays). Positions
// are byte offsets into the UTF-8 text that never split a character.
#pragma once

#include <string>

namespace VSTGUI {

class TextEditBuffer
{
public:
	// The text becomes the buffer's, all of it selected (caret at its end).
	void reset (const std::string& newText);
	void clear ();

	const std::string& getText () const { return text; }
	size_t getCaret () const { return caret; }
	size_t getSelectionStart () const { return caret < anchor ? caret : anchor; }
	size_t getSelectionEnd () const { return caret < anchor ? anchor : caret; }
	bool hasSelection () const { return caret != anchor; }

	void selectAll ();
	// Replaces the selection (or inserts at the caret) with the UTF-8 text.
	void insert (const std::string& typed);
	// Backspace and Delete.
	void eraseBackward ();
	void eraseForward ();
	// Left and Right: without extend, a selection collapses to its start or end.
	void moveLeft (bool extend);
	void moveRight (bool extend);
	// Home and End.
	void moveHome (bool extend);
	void moveEnd (bool extend);

private:
	void moveTo (size_t position, bool extend);
	// Erases the selection; false when there is none.
	bool eraseSelection ();

	std::string text;
	size_t caret {0};
	size_t anchor {0};
};

} // namespace VSTGUI
