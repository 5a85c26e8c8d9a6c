// Clickable text label.
#include "gui/controls/ZEMTextLabelKick.h"

#include <cstring>

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/controls/ZEMScaledFont.h"
#include "gui/interfaces/ZEMTextBuffer.h"

ZEMTextLabelKick::ZEMTextLabelKick(const ZEMRect& rect, int tag, void* reserved)
  : ZEMBaseControl(rect, tag, reserved, kControlKindCustom)
{
  text[0] = '\0';
  fontColour = ColourRecord::make(255, 255, 255, 255);
  // The shared font is remembered so the destructor's forget keeps its count balanced.
  font = globalFontArial12;
  if (font)
    font->remember();
}

ZEMTextLabelKick::~ZEMTextLabelKick()
{
  if (font)
    font->forget();
  if (scalingBaseFont)
    scalingBaseFont->forget();
}

void ZEMTextLabelKick::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  // The whole view is filled with the back colour first, so old text never shows through.
  context->setFillColor(backColour);
  context->drawRect(viewRect, kZEMDrawFilled);
  if (font)
    context->setFont(font);
  context->setFontColor(fontColour);
  // Alignment starts at 1 and no setter here changes it.
  context->drawStringInRect(text, viewRect, alignment);
}

MouseResult ZEMTextLabelKick::onMouseDown(ZEMPoint&, int& buttons)
{
  // Other buttons are reported handled but change no value.
  if (!(buttons & kButtonLeft))
    return kMouseHandled;
  // The value is 1.0 only while valueChanged runs, then falls back to 0.
  value = 1.0;
  valueChanged();
  value = 0.0;
  return kMouseHandledNoTracking;
}

void ZEMTextLabelKick::setScale(double factor)
{
  ZEMBaseControl::setScale(factor);
  // The redraw follows even when no scaled font could be made, leaving the old font in place.
  scaleControlFont(font, scalingBaseFont, factor);
  invalidate();
}

void ZEMTextLabelKick::setText(const char* newText)
{
  char candidate[kTextBufferSize];
  // The cut copy is what gets compared, so a new text differing only after 255 characters counts
  // as equal and causes no redraw.
  copyTextBounded(candidate, kTextBufferSize, newText);
  if (std::strcmp(candidate, text) == 0)
    return;
  // The whole buffer is copied, terminator included, since the candidate is always terminated
  // within it.
  std::memcpy(text, candidate, kTextBufferSize);
  invalidate();
}

void ZEMTextLabelKick::setFontColour(const ColourRecord& colour)
{
  fontColour.setFrom(colour);
  invalidate();
}

void ZEMTextLabelKick::setFont(ZEMFont* newFont)
{
  if (!newFont)
    return;
  // Remembering before forgetting keeps the font alive when the same font is set again.
  newFont->remember();
  if (font)
    font->forget();
  font = newFont;
  invalidate();
}
