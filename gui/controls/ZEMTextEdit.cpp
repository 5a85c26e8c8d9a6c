// Text edit control: text buffers, font and colours for the kit's text field.
#include "gui/controls/ZEMTextEdit.h"

#include "gui/interfaces/ZEMEngineTextEdit.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/controls/ZEMScaledFont.h"
#include "gui/interfaces/ZEMTextBuffer.h"

namespace
{
// Text operations need the text-edit peer; a control of this kind gets no other.
ZEMEngineTextEdit* textPeer(ZEMEngineView* peer) { return dynamic_cast<ZEMEngineTextEdit*>(peer); }
}  // namespace

ZEMTextEdit::ZEMTextEdit(const ZEMRect& rect, int tag, void* reserved, int alignment_)
  : ZEMBaseControl(rect, tag, reserved, kControlKindTextEdit), alignment(alignment_)
{
  text[0] = '\0';
  previousText[0] = '\0';
  fontColour = ColourRecord::make(255, 255, 255, 255);
  setBackColour(ColourRecord::make(171, 190, 205, 0));
  font = globalFontArial12;
  if (font)
    font->remember();
}

ZEMTextEdit::~ZEMTextEdit()
{
  if (font)
    font->forget();
  if (scalingBaseFont)
    scalingBaseFont->forget();
}

void ZEMTextEdit::setTag(int newTag)
{
  if (newTag < 0)
    return;
  if (peer)
    peer->setTag(newTag);
}

void ZEMTextEdit::endEdit() {}

void ZEMTextEdit::setTextStyle(int style)
{
  if (ZEMEngineTextEdit* p = textPeer(peer))
    p->setTextStyle(style);
  textStyle = style;
}

void ZEMTextEdit::setText(const char* newText)
{
  if (inSetText)
    return;
  inSetText = true;
  if (ZEMEngineTextEdit* p = textPeer(peer))
    p->setText(newText);
  // The new text may be one of this control's own buffers (its previous text, say): take it
  // before either buffer changes.
  char taken[kTextBufferSize];
  copyTextBounded(taken, kTextBufferSize, newText);
  copyTextBounded(previousText, kTextBufferSize, text);
  copyTextBounded(text, kTextBufferSize, taken);
  inSetText = false;
}

void ZEMTextEdit::setFontColour(const ColourRecord& colour)
{
  ColourRecord copy = colour;
  if (ZEMEngineTextEdit* p = textPeer(peer))
    p->setFontColor(copy);
  fontColour.setFrom(colour);
}

void ZEMTextEdit::setFont(ZEMFont* newFont)
{
  if (!newFont)
    return;
  newFont->remember();
  if (font)
    font->forget();
  font = newFont;
  if (ZEMEngineTextEdit* p = textPeer(peer))
    p->setFont(font);
}

void ZEMTextEdit::setScale(double factor)
{
  ZEMBaseControl::setScale(factor);
  if (scaleControlFont(font, scalingBaseFont, factor))
  {
    if (ZEMEngineTextEdit* p = textPeer(peer))
      p->setFont(font);
  }
}
