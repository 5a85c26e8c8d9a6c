// A control that shows its value as a text: background colour or bitmap, frame, text in a font,
// colour and horizontal alignment. Base of the text label, the text edit and the option menu.
#pragma once

#include "vstgui/lib/ccolor.h"
#include "vstgui/lib/cdrawdefs.h"
#include "vstgui/lib/cfont.h"
#include "vstgui/lib/controls/ccontrol.h"

#include <functional>

namespace VSTGUI {

class CParamDisplay : public CControl
{
public:
	// Display style bits.
	enum Style : int32_t
	{
		k3DIn = 1 << 0,
		k3DOut = 1 << 1,
		kShadowText = 1 << 2,
		// The text is not drawn.
		kNoTextStyle = 1 << 3,
		// Nothing is drawn.
		kNoDrawStyle = 1 << 4,
		kRoundRectStyle = 1 << 5,
		// The frame is not drawn.
		kNoFrame = 1 << 6,
		// The text is drawn anti-aliased.
		kAntialias = 1 << 7
	};

	// Writes the text for a value into a 256-byte buffer; false falls back to "%.2f".
	using ValueToStringFunction = std::function<bool (float value, char utf8String[256], CParamDisplay* display)>;

	// Text is anti-aliased from the start (kAntialias is added to the style).
	CParamDisplay (const CRect& size, CBitmap* background = nullptr, int32_t style = 0);

	// The display takes its own reference of the font; null is ignored.
	virtual void setFont (CFontRef font);
	CFontRef getFont () const { return font.get (); }
	virtual void setFontColor (CColor color);
	CColor getFontColor () const { return fontColor; }
	virtual void setBackColor (CColor color);
	CColor getBackColor () const { return backColor; }
	virtual void setFrameColor (CColor color);
	CColor getFrameColor () const { return frameColor; }
	virtual void setHoriAlign (CHoriTxtAlign align);
	CHoriTxtAlign getHoriAlign () const { return horiAlign; }
	virtual void setStyle (int32_t style);
	int32_t getStyle () const { return style; }
	// Space between the view's edges and the text, left/right and top/bottom.
	void setTextInset (const CPoint& inset);
	const CPoint& getTextInset () const { return textInset; }
	void setValueToStringFunction (const ValueToStringFunction& func) { valueToString = func; }

	void draw (CDrawContext* context) override;

protected:
	// Background colour (or the given/own bitmap) and, unless kNoFrame, the frame.
	virtual void drawBack (CDrawContext* context, CBitmap* newBack = nullptr);
	// The kit's text drawing: in the view rectangle less the text inset, font, colour,
	// alignment and the anti-alias style as set.
	virtual void drawPlatformText (CDrawContext* context, UTF8StringPtr string);
	virtual void drawPlatformText (CDrawContext* context, UTF8StringPtr string, const CRect& area);
	// The value as text, through the value-to-string function when there is one.
	void formatValue (char utf8String[256]) const;

	ValueToStringFunction valueToString;
	SharedPointer<CFontDesc> font;
	CColor fontColor {kWhiteCColor};
	CColor backColor {kBlackCColor};
	CColor frameColor {kBlackCColor};
	CHoriTxtAlign horiAlign {kCenterText};
	int32_t style;
	CPoint textInset {0., 0.};
};

} // namespace VSTGUI
