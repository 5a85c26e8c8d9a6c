// The text edit: in-place editing between taking and losing the focus.
#include "vstgui/lib/controls/ctextedit.h"

#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"

namespace VSTGUI {

namespace {

void appendUTF8 (std::string& out, uint32_t cp)
{
	if (cp < 0x80)
		out += static_cast<char> (cp);
	else if (cp < 0x800)
	{
		out += static_cast<char> (0xC0 | (cp >> 6));
		out += static_cast<char> (0x80 | (cp & 0x3F));
	}
	else if (cp < 0x10000)
	{
		out += static_cast<char> (0xE0 | (cp >> 12));
		out += static_cast<char> (0x80 | ((cp >> 6) & 0x3F));
		out += static_cast<char> (0x80 | (cp & 0x3F));
	}
	else if (cp < 0x110000)
	{
		out += static_cast<char> (0xF0 | (cp >> 18));
		out += static_cast<char> (0x80 | ((cp >> 12) & 0x3F));
		out += static_cast<char> (0x80 | ((cp >> 6) & 0x3F));
		out += static_cast<char> (0x80 | (cp & 0x3F));
	}
}

bool isContinuation (char c) { return (static_cast<unsigned char> (c) & 0xC0) == 0x80; }

size_t previousCharacter (const std::string& s, size_t pos)
{
	if (pos == 0)
		return 0;
	--pos;
	while (pos > 0 && isContinuation (s[pos]))
		--pos;
	return pos;
}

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

CTextEdit::CTextEdit (const CRect& size, IControlListener* l, int32_t t, UTF8StringPtr txt, CBitmap* background,
                      int32_t style)
: CTextLabel (size, txt, background, style)
{
	listener = l;
	tag = t;
	setWantsFocus (true);
}

void CTextEdit::setText (const UTF8String& txt)
{
	CTextLabel::setText (txt);
	if (editorOpen)
	{
		editText = text.getString ();
		caret = editText.size ();
		setDirty (true);
	}
}

void CTextEdit::valueChanged ()
{
	if (stringToValue)
	{
		float result = getValue ();
		if (stringToValue (text.get (), result, this))
			setValue (result);
	}
	CTextLabel::valueChanged ();
}

bool CTextEdit::wantsFocus () const
{
	if ((style & kDoubleClickStyle) && !editorOpen)
		return false;
	return CTextLabel::wantsFocus ();
}

void CTextEdit::openEditor ()
{
	editorOpen = true;
	editText = text.getString ();
	caret = editText.size ();
	setDirty (true);
}

void CTextEdit::closeEditor (bool commit)
{
	if (!editorOpen)
		return;
	editorOpen = false;
	std::string typed = std::move (editText);
	editText.clear ();
	caret = 0;
	setDirty (true);
	if (commit)
	{
		SharedPointer<CTextEdit> guard (this);
		CTextLabel::setText (UTF8String (typed));
		valueChanged ();
	}
}

void CTextEdit::dropFocus ()
{
	if (auto frame = getFrame ())
	{
		if (frame->getFocusView () == this)
			frame->setFocusView (nullptr);
	}
}

void CTextEdit::takeFocus ()
{
	if (!editorOpen)
		openEditor ();
}

void CTextEdit::looseFocus () { closeEditor (true); }

bool CTextEdit::removed (CView* parent)
{
	// Leaving the frame ends an edit without taking its text.
	closeEditor (false);
	return CTextLabel::removed (parent);
}

int32_t CTextEdit::onKeyDown (VstKeyCode& keyCode)
{
	if (!editorOpen)
		return -1;
	SharedPointer<CTextEdit> guard (this);
	switch (keyCode.virt)
	{
		case VKEY_RETURN:
		case VKEY_ENTER:
			closeEditor (true);
			dropFocus ();
			return 1;
		case VKEY_ESCAPE:
			closeEditor (false);
			dropFocus ();
			return 1;
		case VKEY_BACK:
		{
			const size_t from = previousCharacter (editText, caret);
			editText.erase (from, caret - from);
			caret = from;
			break;
		}
		case VKEY_DELETE:
			editText.erase (caret, nextCharacter (editText, caret) - caret);
			break;
		case VKEY_LEFT:
			caret = previousCharacter (editText, caret);
			break;
		case VKEY_RIGHT:
			caret = nextCharacter (editText, caret);
			break;
		case VKEY_HOME:
			caret = 0;
			break;
		case VKEY_END:
			caret = editText.size ();
			break;
		case VKEY_SPACE:
			editText.insert (caret, 1, ' ');
			++caret;
			break;
		case VKEY_NONE:
		{
			if (keyCode.character < 0x20 || keyCode.character == 0x7F ||
			    (keyCode.modifier & (MODIFIER_CONTROL | MODIFIER_COMMAND)))
				return -1;
			std::string encoded;
			appendUTF8 (encoded, static_cast<uint32_t> (keyCode.character));
			editText.insert (caret, encoded);
			caret += encoded.size ();
			break;
		}
		default:
			return -1;
	}
	setDirty (true);
	return 1;
}

CMouseEventResult CTextEdit::onMouseDown (CPoint& where, const CButtonState& buttons)
{
	(void)where;
	if (!buttons.isLeftButton ())
		return kMouseEventNotHandled;
	auto frame = getFrame ();
	if (frame && frame->getFocusView () != this)
	{
		if ((style & kDoubleClickStyle) && !buttons.isDoubleClick ())
			return kMouseEventNotHandled;
		frame->setFocusView (this);
	}
	return kMouseEventHandledDontNeedMovedOrUpEvents;
}

void CTextEdit::draw (CDrawContext* context)
{
	if (!editorOpen)
	{
		CTextLabel::draw (context);
		return;
	}
	if (context)
	{
		drawBack (context);
		// The text drawing applies the inset itself; the caret is placed in the same inset area.
		drawPlatformText (context, editText.c_str (), getViewSize ());
		CRect textRect (getViewSize ());
		textRect.inset (textInset);
		// The caret: a thin line after the characters before it.
		context->setFont (font.get ());
		const CCoord fullWidth = context->getStringWidth (editText.c_str ());
		const CCoord before = context->getStringWidth (editText.substr (0, caret).c_str ());
		CCoord x = textRect.left + before;
		if (horiAlign == kCenterText)
			x = textRect.getCenter ().x - fullWidth / 2. + before;
		else if (horiAlign == kRightText)
			x = textRect.right - fullWidth + before;
		const CCoord h = font ? font->getSize () : textRect.getHeight ();
		const CCoord mid = textRect.getCenter ().y;
		context->setLineWidth (1.);
		context->setLineStyle (kLineSolid);
		context->setFrameColor (fontColor);
		context->drawLine (CPoint (x + 0.5, mid - h / 2.), CPoint (x + 0.5, mid + h / 2.));
	}
	setDirty (false);
}

} // namespace VSTGUI
