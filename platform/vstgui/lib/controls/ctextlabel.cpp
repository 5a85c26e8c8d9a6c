// The text label: its own text, shortened to fit when asked.
#include "vstgui/lib/controls/ctextlabel.h"

#include "vstgui/lib/cdrawcontext.h"

namespace VSTGUI {

CTextLabel::CTextLabel (const CRect& size, UTF8StringPtr txt, CBitmap* background, int32_t style)
: CParamDisplay (size, background, style), text (txt)
{
}

void CTextLabel::setText (const UTF8String& txt)
{
	if (txt == text)
		return;
	text = txt;
	truncatedText = UTF8String ();
	setDirty (true);
}

void CTextLabel::setTextTruncateMode (TextTruncateMode mode)
{
	if (mode == truncateMode)
		return;
	truncateMode = mode;
	truncatedText = UTF8String ();
	setDirty (true);
}

namespace {

// Byte offsets of the starts of the UTF-8 characters of s.
std::vector<size_t> characterStarts (const std::string& s)
{
	std::vector<size_t> starts;
	for (size_t i = 0; i < s.size (); ++i)
	{
		if ((static_cast<unsigned char> (s[i]) & 0xC0) != 0x80)
			starts.push_back (i);
	}
	return starts;
}

} // namespace

void CTextLabel::calculateTruncatedText (CDrawContext* context)
{
	truncatedText = UTF8String ();
	if (truncateMode == kTruncateNone || text.empty ())
		return;
	context->setFont (font.get ());
	const CCoord width = getViewSize ().getWidth () - 2. * textInset.x;
	if (context->getStringWidth (text) <= width)
		return;
	const std::string& s = text.getString ();
	const auto starts = characterStarts (s);
	// Drop characters one at a time from the cut end until the text with ".." fits.
	for (size_t drop = 1; drop <= starts.size (); ++drop)
	{
		std::string candidate;
		if (truncateMode == kTruncateHead)
			candidate = ".." + (drop < starts.size () ? s.substr (starts[drop]) : std::string ());
		else
			candidate = s.substr (0, starts[starts.size () - drop]) + "..";
		if (context->getStringWidth (candidate.c_str ()) <= width || drop == starts.size ())
		{
			truncatedText = UTF8String (candidate);
			return;
		}
	}
}

void CTextLabel::draw (CDrawContext* context)
{
	if (context && !(style & kNoDrawStyle))
	{
		drawBack (context);
		if (!(style & kNoTextStyle))
		{
			calculateTruncatedText (context);
			drawPlatformText (context, truncatedText.empty () ? text.get () : truncatedText.get ());
		}
	}
	setDirty (false);
}

} // namespace VSTGUI
