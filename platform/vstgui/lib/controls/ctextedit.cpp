// The text edit: in-place editing between taking and losing the focus.
#include "vstgui/lib/controls/ctextedit.h"

#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"

namespace VSTGUI {

namespace {

void appendUTF8 (std::string& out, uint32_t cp)
{
	// A code point takes 1 to 4 bytes by size; 0xE9 becomes 0xC3 0xA9. Code points at or above
	// 0x110000 append nothing.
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

// Ctrl+A (Cmd+A), whatever the Shift key makes of the letter.
bool isSelectAll (const VstKeyCode& key)
{
	// Either modifier counts, and the capital letter covers Shift being held.
	return (key.modifier & (MODIFIER_CONTROL | MODIFIER_COMMAND)) && (key.character == 'a' || key.character == 'A');
}

// The colour behind selected text.
const CColor kSelectionColor (51, 153, 255, 160);

} // namespace

CTextEdit::CTextEdit (const CRect& size, IControlListener* l, int32_t t, UTF8StringPtr txt, CBitmap* background,
                      int32_t style)
: CTextLabel (size, txt, background, style)
{
	listener = l;
	tag = t;
	// Taking focus is what opens the editor, so the view must accept focus.
	setWantsFocus (true);
}

void CTextEdit::setText (const UTF8String& txt)
{
	CTextLabel::setText (txt);
	// While editing, the edit buffer is reset to the new text, so what is shown follows it.
	if (editorOpen)
	{
		editor.reset (text.getString ());
		setDirty (true);
	}
}

void CTextEdit::valueChanged ()
{
	// result starts at the current value. A false return from the converter leaves the value
	// unchanged.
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
	// With kDoubleClickStyle the view declines focus while its editor is closed.
	if ((style & kDoubleClickStyle) && !editorOpen)
		return false;
	return CTextLabel::wantsFocus ();
}

void CTextEdit::openEditor ()
{
	// As platform text editors open: all of the text selected, so what is typed replaces it.
	editorOpen = true;
	editor.reset (text.getString ());
	setDirty (true);
}

void CTextEdit::closeEditor (bool commit)
{
	if (!editorOpen)
		return;
	// The editor is closed before committing, so valueChanged and the listener see it closed, and
	// a second call returns early.
	editorOpen = false;
	std::string typed = editor.getText ();
	editor.clear ();
	setDirty (true);
	if (commit)
	{
		// The listener may release the control during valueChanged.
		SharedPointer<CTextEdit> guard (this);
		CTextLabel::setText (UTF8String (typed));
		valueChanged ();
	}
}

void CTextEdit::dropFocus ()
{
	if (auto frame = getFrame ())
	{
		// Focus is cleared only if this view still holds it. If losing focus closes the editor
		// again, closeEditor returns at once.
		if (frame->getFocusView () == this)
			frame->setFocusView (nullptr);
	}
}

void CTextEdit::takeFocus ()
{
	if (!editorOpen)
		openEditor ();
}

// Losing focus keeps what was typed.
void CTextEdit::looseFocus () { closeEditor (true); }

bool CTextEdit::removed (CView* parent)
{
	// Leaving the frame ends an edit without taking its text.
	closeEditor (false);
	return CTextLabel::removed (parent);
}

int32_t CTextEdit::onKeyDown (VstKeyCode& keyCode)
{
	// While not editing, keys are refused so they can reach other handlers.
	if (!editorOpen)
		return -1;
	// Return, Escape or the listener may release the view during this call.
	SharedPointer<CTextEdit> guard (this);
	// Shift extends the selection for the caret moves below.
	const bool extend = (keyCode.modifier & MODIFIER_SHIFT) != 0;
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
		case VKEY_BACK: editor.eraseBackward (); break;
		case VKEY_DELETE: editor.eraseForward (); break;
		case VKEY_LEFT: editor.moveLeft (extend); break;
		case VKEY_RIGHT: editor.moveRight (extend); break;
		case VKEY_HOME: editor.moveHome (extend); break;
		case VKEY_END: editor.moveEnd (extend); break;
		case VKEY_SPACE: editor.insert (" "); break;
		case VKEY_NONE:
		{
			if (isSelectAll (keyCode))
			{
				editor.selectAll ();
				break;
			}
			// Control characters, delete and shortcuts with Ctrl or Cmd are left to other
			// handlers.
			if (keyCode.character < 0x20 || keyCode.character == 0x7F ||
			    (keyCode.modifier & (MODIFIER_CONTROL | MODIFIER_COMMAND)))
				return -1;
			std::string encoded;
			appendUTF8 (encoded, static_cast<uint32_t> (keyCode.character));
			editor.insert (encoded);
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
		const std::string& shown = editor.getText ();
		CRect textRect (getViewSize ());
		textRect.inset (textInset);
		// Positions within the text as the text drawing places it (it applies the inset itself).
		context->setFont (font.get ());
		// The text's left edge is found from the alignment: 40 points of centred text in a rect
		// centred at 100 start at 80.
		const CCoord fullWidth = context->getStringWidth (shown.c_str ());
		CCoord left = textRect.left;
		if (horiAlign == kCenterText)
			left = textRect.getCenter ().x - fullWidth / 2.;
		else if (horiAlign == kRightText)
			left = textRect.right - fullWidth;
		// The x position of a byte position is the width of the text before it.
		auto xAt = [&] (size_t position) {
			return left + context->getStringWidth (shown.substr (0, position).c_str ());
		};
		// Selection and caret are as tall as the font size, or the whole text rect when there is
		// no font.
		const CCoord h = font ? font->getSize () : textRect.getHeight ();
		const CCoord mid = textRect.getCenter ().y;
		if (editor.hasSelection ())
		{
			context->setFillColor (kSelectionColor);
			context->drawRect (CRect (xAt (editor.getSelectionStart ()), mid - h / 2., xAt (editor.getSelectionEnd ()),
			                          mid + h / 2.),
			                   kDrawFilled);
		}
		// The text is drawn after the selection so the highlight lies behind it.
		drawPlatformText (context, shown.c_str (), getViewSize ());
		// The caret: a thin line after the characters before it.
		const CCoord x = xAt (editor.getCaret ());
		context->setLineWidth (1.);
		context->setLineStyle (kLineSolid);
		context->setFrameColor (fontColor);
		// The half-point offset puts the 1-point caret line on whole pixels.
		context->drawLine (CPoint (x + 0.5, mid - h / 2.), CPoint (x + 0.5, mid + h / 2.));
	}
	setDirty (false);
}

} // namespace VSTGUI
