// An editable text field. It edits in place, inside the frame: taking the focus opens the
// editor (a copy of the text, all of it selected, so typing replaces it), typed keys change the
// copy (Ctrl+A selects all, Shift with the arrows, Home and End extends the selection), Enter
// commits it (the
// text is set, valueChanged tells the listener, the focus goes), Escape drops it, and losing the
// focus to another view commits it. A click gives the field the focus; with kDoubleClickStyle
// only a double click does.
#pragma once

#include "vstgui/lib/controls/ctexteditbuffer.h"
#include "vstgui/lib/controls/ctextlabel.h"

#include <functional>
#include <string>

namespace VSTGUI {

class CTextEdit : public CTextLabel
{
public:
	enum : int32_t
	{
		// Only a double click opens the editor.
		kDoubleClickStyle = 1 << 8
	};

	// Turns the committed text into the control's value; false leaves the value alone.
	using StringToValueFunction = std::function<bool (UTF8StringPtr txt, float& result, CTextEdit* textEdit)>;

	CTextEdit (const CRect& size, IControlListener* listener, int32_t tag, UTF8StringPtr txt = nullptr,
	           CBitmap* background = nullptr, int32_t style = 0);

	void setStringToValueFunction (const StringToValueFunction& func) { stringToValue = func; }

	// While the editor is open it shows the new text too, all of it selected as on opening.
	void setText (const UTF8String& txt) override;
	// True while the in-place editor is open.
	bool isTextEditorOpen () const { return editorOpen; }
	// The text being typed (the committed text while the editor is closed).
	const std::string& getEditText () const { return editorOpen ? editor.getText () : text.getString (); }
	// Caret position in bytes within the edit text.
	size_t getCaretPosition () const { return editor.getCaret (); }
	// The selected bytes of the edit text, [start, end); empty when start equals end.
	size_t getSelectionStart () const { return editor.getSelectionStart (); }
	size_t getSelectionEnd () const { return editor.getSelectionEnd (); }

	// Converts the text through the string-to-value function, then tells the listener.
	void valueChanged () override;

	bool wantsFocus () const override;
	void takeFocus () override;
	void looseFocus () override;
	int32_t onKeyDown (VstKeyCode& keyCode) override;
	CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons) override;
	bool removed (CView* parent) override;
	void draw (CDrawContext* context) override;

protected:
	// Opens the editor over the current text.
	void openEditor ();
	// Closes the editor; with commit, its text becomes the field's text and the listener hears.
	void closeEditor (bool commit);
	// Gives the focus back to nobody when this field holds it.
	void dropFocus ();

	StringToValueFunction stringToValue;
	TextEditBuffer editor;
	bool editorOpen {false};
};

} // namespace VSTGUI
