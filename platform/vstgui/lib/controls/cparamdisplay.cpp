// The value display: background, frame and the value's text.
#include "vstgui/lib/controls/cparamdisplay.h"

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cdrawcontext.h"

#include <cstdio>

namespace VSTGUI {

// kAntialias is added to whatever style is given, so clearing it needs a later setStyle.
CParamDisplay::CParamDisplay (const CRect& size, CBitmap* background, int32_t style)
: CControl (size, nullptr, -1, background), font (kNormalFont), style (style | kAntialias)
{
}

void CParamDisplay::setFont (CFontRef newFont)
{
	// A null font or the same font keeps the current one and asks for no redraw.
	if (!newFont || newFont == font.get ())
		return;
	font = shared (newFont);
	setDirty (true);
}

void CParamDisplay::setFontColor (CColor color)
{
	// This setter and the ones after it mark the view dirty only when the value actually changes.
	if (color == fontColor)
		return;
	fontColor = color;
	setDirty (true);
}

void CParamDisplay::setBackColor (CColor color)
{
	if (color == backColor)
		return;
	backColor = color;
	setDirty (true);
}

void CParamDisplay::setFrameColor (CColor color)
{
	if (color == frameColor)
		return;
	frameColor = color;
	setDirty (true);
}

void CParamDisplay::setHoriAlign (CHoriTxtAlign align)
{
	if (align == horiAlign)
		return;
	horiAlign = align;
	setDirty (true);
}

void CParamDisplay::setStyle (int32_t newStyle)
{
	if (newStyle == style)
		return;
	style = newStyle;
	setDirty (true);
}

void CParamDisplay::setTextInset (const CPoint& inset)
{
	// The inset is applied and the view marked dirty even when the inset is unchanged.
	textInset = inset;
	setDirty (true);
}

void CParamDisplay::formatValue (char utf8String[256]) const
{
	// The buffer starts empty. When a converter returns true, its last byte is forced to 0 so the
	// text always ends within 256 bytes.
	utf8String[0] = 0;
	if (valueToString && valueToString (value, utf8String, const_cast<CParamDisplay*> (this)))
	{
		utf8String[255] = 0;
		return;
	}
	// A false or missing converter falls back to two decimals, so 0.5 shows as "0.50".
	std::snprintf (utf8String, 256, "%.2f", static_cast<double> (value));
}

void CParamDisplay::draw (CDrawContext* context)
{
	if (context && !(style & kNoDrawStyle))
	{
		drawBack (context);
		if (!(style & kNoTextStyle))
		{
			char text[256];
			formatValue (text);
			drawPlatformText (context, text);
		}
	}
	setDirty (false);
}

void CParamDisplay::drawBack (CDrawContext* context, CBitmap* newBack)
{
	const CRect& r = getViewSize ();
	// A given bitmap wins over the own background, which wins over the back colour. A colour with
	// alpha 0 draws nothing.
	if (CBitmap* bitmap = newBack ? newBack : getBackground ())
		bitmap->draw (context, r, getBackgroundOffset ());
	else if (backColor.alpha > 0)
	{
		context->setFillColor (backColor);
		context->drawRect (r, kDrawFilled);
	}
	if (!(style & kNoFrame) && frameColor.alpha > 0)
	{
		context->setLineWidth (1.);
		context->setLineStyle (kLineSolid);
		context->setFrameColor (frameColor);
		CRect frameRect (r);
		// The half-point inset keeps a 1-point stroke wholly inside the view rather than
		// straddling its edge.
		frameRect.inset (0.5, 0.5);
		context->drawRect (frameRect, kDrawStroked);
	}
}

void CParamDisplay::drawPlatformText (CDrawContext* context, UTF8StringPtr string)
{
	drawPlatformText (context, string, getViewSize ());
}

void CParamDisplay::drawPlatformText (CDrawContext* context, UTF8StringPtr string, const CRect& area)
{
	// A null or empty string draws nothing.
	if (!context || !string || !*string)
		return;
	CRect textRect (area);
	textRect.inset (textInset);
	context->setFont (font.get ());
	if (style & kShadowText)
	{
		CRect shadowRect (textRect);
		// The shadow is drawn first, in black one point down and right, so the text then covers
		// it.
		shadowRect.offset (1., 1.);
		context->setFontColor (kBlackCColor);
		context->drawString (string, shadowRect, horiAlign, (style & kAntialias) != 0);
	}
	context->setFontColor (fontColor);
	context->drawString (string, textRect, horiAlign, (style & kAntialias) != 0);
}

} // namespace VSTGUI
