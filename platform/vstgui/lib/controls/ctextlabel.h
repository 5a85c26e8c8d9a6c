// A display of a fixed text (not of its value), optionally shortened with ".." to fit its width.
#pragma once

#include "vstgui/lib/controls/cparamdisplay.h"
#include "vstgui/lib/cstring.h"

namespace VSTGUI {

class CTextLabel : public CParamDisplay
{
public:
	enum TextTruncateMode
	{
		kTruncateNone = 0,
		// "..end of the text"
		kTruncateHead,
		// "start of the text.."
		kTruncateTail
	};

	CTextLabel (const CRect& size, UTF8StringPtr txt = nullptr, CBitmap* background = nullptr,
	            int32_t style = 0);

	// Null sets the empty text; marks the view dirty when the text changed.
	virtual void setText (const UTF8String& txt);
	const UTF8String& getText () const { return text; }
	void setTextTruncateMode (TextTruncateMode mode);
	TextTruncateMode getTextTruncateMode () const { return truncateMode; }
	// The shortened text of the last draw; empty while the whole text fits or nothing shortens it.
	const UTF8String& getTruncatedText () const { return truncatedText; }

	void draw (CDrawContext* context) override;

protected:
	// Computes the shortened text for the current font and width.
	void calculateTruncatedText (CDrawContext* context);

	UTF8String text;
	UTF8String truncatedText;
	TextTruncateMode truncateMode {kTruncateNone};
};

} // namespace VSTGUI
