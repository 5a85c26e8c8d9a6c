// The open editor's text, caret and selection.
#include "vstgui/lib/controls/ctexteditbuffer.h"

namespace VSTGUI {

namespace {

bool isContinuation (char c) { return (static_cast<unsigned char> (c) & 0xC0) == 0x80; }

// Steps back over one whole character. For example, with a two-byte character at offsets 1 and 2,
// pos 3 becomes 2, which is a continuation byte, so it moves on to 1 and returns 1. At 0 it stays
// at 0.
size_t previousCharacter (const std::string& s, size_t pos)
{
	if (pos == 0)
		return 0;
	--pos;
	while (pos > 0 && isContinuation (s[pos]))
		--pos;
	return pos;
}

// This is the forward counterpart. At or past the end it returns the size, so erasing or moving
// from the end covers zero bytes.
size_t nextCharacter (const std::string& s, size_t pos)
{
	if (pos >= s.size ())
		return s.size ();
	++pos;
	while (pos < s.size () && isContinuation (s[pos]))
		++pos;
	return pos;
}

} // namespace

void TextEditBuffer::reset (const std::string& newText)
{
	text = newText;
	selectAll ();
}

void TextEditBuffer::clear ()
{
	text.clear ();
	caret = anchor = 0;
}

void TextEditBuffer::selectAll ()
{
	anchor = 0;
	caret = text.size ();
}

// The selection is [start, end) whichever side the caret is on. Afterwards caret and anchor both
// sit at its start, so nothing is left selected.
bool TextEditBuffer::eraseSelection ()
{
	if (!hasSelection ())
		return false;
	const size_t from = getSelectionStart ();
	text.erase (from, getSelectionEnd () - from);
	caret = anchor = from;
	return true;
}

// A selection is replaced rather than kept. The caret ends just after the inserted bytes, with no
// selection.
void TextEditBuffer::insert (const std::string& typed)
{
	eraseSelection ();
	text.insert (caret, typed);
	caret += typed.size ();
	anchor = caret;
}

// At caret 0 with no selection, previousCharacter returns 0, so zero bytes are erased and nothing
// changes.
void TextEditBuffer::eraseBackward ()
{
	if (eraseSelection ())
		return;
	const size_t from = previousCharacter (text, caret);
	text.erase (from, caret - from);
	caret = anchor = from;
}

// The caret stays where it is. At the end, nextCharacter returns the size, so zero bytes are
// erased.
void TextEditBuffer::eraseForward ()
{
	if (eraseSelection ())
		return;
	text.erase (caret, nextCharacter (text, caret) - caret);
	anchor = caret;
}

// Without extend, the anchor follows the caret, which collapses any selection.
void TextEditBuffer::moveTo (size_t position, bool extend)
{
	caret = position;
	if (!extend)
		anchor = caret;
}

// With a selection from 2 to 5 and the caret at 5, Left without extend puts the caret at 2, not at
// the character before 5.
void TextEditBuffer::moveLeft (bool extend)
{
	if (hasSelection () && !extend)
		moveTo (getSelectionStart (), false);
	else
		moveTo (previousCharacter (text, caret), extend);
}

void TextEditBuffer::moveRight (bool extend)
{
	if (hasSelection () && !extend)
		moveTo (getSelectionEnd (), false);
	else
		moveTo (nextCharacter (text, caret), extend);
}

void TextEditBuffer::moveHome (bool extend) { moveTo (0, extend); }

void TextEditBuffer::moveEnd (bool extend) { moveTo (text.size (), extend); }

} // namespace VSTGUI
