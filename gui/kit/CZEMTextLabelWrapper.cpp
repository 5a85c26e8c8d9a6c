// Text-label peer on the kit.
#include "gui/kit/CZEMTextLabelWrapper.h"

#include "gui/kit/CZEMFontDesc.h"
#include "gui/kit/CZEMFontWrapper.h"
#include "gui/kit/ZEMKitConversions.h"

namespace Corvelind
{

// The label keeps neither a listener nor a tag of its own choosing: tag starts at -1 until setTag
// gives it a non-negative one.
CZEMTextLabelWrapper::CZEMTextLabelWrapper(const VSTGUI::CRect& size) : CZEMTextLabel(size)
{
  listener = nullptr;
  tag = -1;
}

CZEMTextLabelWrapper::~CZEMTextLabelWrapper() {}

// Only marks the label dirty; the kit redraws it on its next update.
void CZEMTextLabelWrapper::invalidate() { setDirty(true); }

void CZEMTextLabelWrapper::setTooltipText(const char* text_)
{
  // A null tooltip leaves the current tooltip as it is.
  if (text_)
    VSTGUI::CView::setTooltipText(text_);
}

void CZEMTextLabelWrapper::setBackColor(const ColourRecord& colour)
{
  const VSTGUI::CColor c = kitColour(colour);
  // An unchanged colour returns early, so no redraw is asked for.
  if (c == backColor)
    return;
  CZEMTextLabel::setBackColor(c);
  setDirty(true);
}

void CZEMTextLabelWrapper::setValue(double v)
{
  // The engine's double is narrowed to the kit's float value.
  CZEMTextLabel::setValue(static_cast<float>(v));
  setDirty(true);
}

void CZEMTextLabelWrapper::setViewSize(const ZEMRect& rect)
{
  // The mouseable area is set together with the size, so the clickable area follows every resize.
  CZEMTextLabel::setMouseableArea(kitRect(rect));
  CZEMTextLabel::setViewSize(kitRect(rect), true);
}

bool CZEMTextLabelWrapper::isAttached() { return CZEMTextLabel::isAttached(); }

void CZEMTextLabelWrapper::setTag(int newTag)
{
  // Negative tags are ignored and keep the previous tag.
  if (newTag < 0)
    return;
  CZEMTextLabel::setTag(newTag);
}

int CZEMTextLabelWrapper::getTag() { return CZEMTextLabel::getTag(); }

void CZEMTextLabelWrapper::setText(const char* newText)
{
  // Null text becomes the empty string.
  CZEMTextLabel::setText(VSTGUI::UTF8String(newText ? newText : ""));
  setDirty(true);
}

// Points into the label's own text, so it holds only until the text changes.
const char* CZEMTextLabelWrapper::getText() { return text.data(); }

void CZEMTextLabelWrapper::setFont(ZEMFont* font_)
{
  // Only fonts that wrap a kit font are taken; any other font leaves the current font unchanged.
  CZEMFontWrapper* own = dynamic_cast<CZEMFontWrapper*>(font_);
  if (!own || !own->getKitFont())
    return;
  CZEMTextLabel::setFont(own->getKitFont());
  setDirty(true);
}

void CZEMTextLabelWrapper::setFontColor(const ColourRecord& colour)
{
  const VSTGUI::CColor c = kitColour(colour);
  if (c == fontColor)
    return;
  CZEMTextLabel::setFontColor(c);
  setDirty(true);
}

void CZEMTextLabelWrapper::setTextStyle(int newStyle)
{
  // The antialias bit is kept from the current style and never taken from the new one. Example:
  // current style has it and the new style lacks it, so the result still has it; current style
  // lacks it, so it is cleared even when the new style sets it.
  const int32_t kept = style & VSTGUI::CParamDisplay::kAntialias;
  CZEMTextLabel::setStyle((newStyle & ~VSTGUI::CParamDisplay::kAntialias) | kept);
  setDirty(true);
}

}  // namespace Corvelind
