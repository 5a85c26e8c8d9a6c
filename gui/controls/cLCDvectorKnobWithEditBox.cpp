// Knob with edit box: opening, closing and mirroring settings to the text field.
#include "gui/controls/cLCDvectorKnobWithEditBox.h"

#include "gui/interfaces/ZEMDrawingStyles.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"
#include "gui/interfaces/ZEMTextBuffer.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/interfaces/ZEMViewContainer.h"

namespace
{
// Counts a point on any of the four edges as inside. For example, with left 10 and right 20, x =
// 20 still hits.
bool insideEdgesIncluded(const ZEMRect& r, const ZEMPoint& p)
{
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}
}  // namespace

// The container may be null. The field is then never added anywhere, so the knob keeps owning it
// and the destructor deletes it.
cLCDvectorKnobWithEditBox::cLCDvectorKnobWithEditBox(ZEMViewContainer* container_, const ZEMRect& rect, int tag_,
                                                     int editTag_)
  : cLCDvectorKnob(rect, tag_), editTag(editTag_), container(container_)
{
  // Keeps typedText a valid empty string until getValueText first fills it.
  typedText[0] = '\0';
}

cLCDvectorKnobWithEditBox::~cLCDvectorKnobWithEditBox()
{
  // A box that never reached a container has no peer to delete it.
  if (editBox && !editBoxHandedOver)
    delete editBox;
  editBox = nullptr;
}

ZEMEngineTextEdit* cLCDvectorKnobWithEditBox::editPeer() const
{
  // Null when there is no field or its peer is not an engine text edit, so every caller checks
  // before calling into it.
  return editBox ? dynamic_cast<ZEMEngineTextEdit*>(editBox->getPeer()) : nullptr;
}

bool cLCDvectorKnobWithEditBox::isEditBoxEditing() const
{
  ZEMEngineTextEdit* p = editPeer();
  return p && p->isEditing();
}

void cLCDvectorKnobWithEditBox::setValue(double v)
{
  // A value set from outside takes the field out of the container, but only while its peer is
  // attached. The knob then draws the new value text itself.
  if (editBox && container && editBox->getPeer() && editBox->getPeer()->isAttached())
    container->removeControl(editBox);
  cLCDvectorKnob::setValue(v);
}

void cLCDvectorKnobWithEditBox::setScale(double factor)
{
  // With no field yet, this does nothing.
  if (editBox)
    editBox->setScale(factor);
}

void cLCDvectorKnobWithEditBox::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  // The caption and body come first, so the value text lands on top of the body.
  drawCaption(context);
  drawKnobBody(context);
  // The field lies exactly over the value text; while the user types, only the field shows.
  if (!isEditBoxEditing())
    drawKnobValueText(context);
  // With false, redrawWithEditBox returns at once, so drawing never invalidates the knob or the
  // field.
  redrawWithEditBox(false);
}

MouseResult cLCDvectorKnobWithEditBox::onMouseDown(ZEMPoint& where, int& buttons)
{
  // Only a left press inside captionRect, edges included, opens the field, and only once a caption
  // and a field exist. Every other press goes to the base knob.
  if ((buttons & kButtonLeft) && captionText && editBox && insideEdgesIncluded(captionRect, where))
  {
    // The field is added when it has no peer or a detached one. Only an add that succeeds and
    // yields a peer marks it as handed over, which stops the destructor from deleting it.
    if (container && (!editBox->getPeer() || !editBox->getPeer()->isAttached()))
    {
      if (container->addControl(editBox) && editBox->getPeer())
        editBoxHandedOver = true;
    }
    // Typing starts only if the peer is an engine text edit. The press is reported as handled
    // without tracking, so no drag follows.
    if (ZEMEngineTextEdit* p = editPeer())
      p->beginEditing();
    return kMouseHandledNoTracking;
  }
  return cLCDvectorKnob::onMouseDown(where, buttons);
}

MouseResult cLCDvectorKnobWithEditBox::onMouseMoved(ZEMPoint& where, int& buttons)
{
  // Moves are swallowed while the user types, so a drag cannot change the value under the field.
  if (isEditBoxEditing())
    return kMouseHandled;
  return knobDragStep(where, buttons);
}

void cLCDvectorKnobWithEditBox::setTextColour(const ColourRecord& colour)
{
  cLCDvectorKnob::setTextColour(colour);
  if (editBox)
    editBox->setFontColour(colour);
  // True invalidates both the knob and the field, so both redraw in the new colour.
  redrawWithEditBox(true);
}

void cLCDvectorKnobWithEditBox::setTextFont(ZEMFont* font)
{
  cLCDvectorKnob::setTextFont(font);
  // A null font reaches the base but not the field, which keeps its current font.
  if (font && editBox)
    editBox->setFont(font);
}

void cLCDvectorKnobWithEditBox::setValueText(const char* text)
{
  cLCDvectorKnob::setValueText(text);
  // Mirrored so the field shows the current value when it opens.
  if (editBox)
    editBox->setText(text);
}

char* cLCDvectorKnobWithEditBox::getValueText()
{
  if (!editBox)
    return cLCDvectorKnob::getValueText();
  const char* typed = nullptr;
  // The peer's live text wins over the field's stored text. It is copied, cut to kValueTextSize,
  // into typedText. The returned buffer belongs to the knob and is overwritten by the next call.
  if (ZEMEngineTextEdit* p = editPeer())
    typed = p->getText();
  copyTextBounded(typedText, kValueTextSize, typed ? typed : editBox->getText());
  return typedText;
}

void cLCDvectorKnobWithEditBox::setCaption(const char* text, ZEMFont* font, const ColourRecord& colour, int gap)
{
  cLCDvectorKnob::setCaption(text, font, colour, gap);
  // The field is made once, and only when the base kept a caption. Later calls leave the first
  // field's font and colour as they were.
  if (!captionText || editBox)
    return;
  // The field takes the value text rect as it is at this moment, centred.
  editBox = new ZEMTextEdit(valueTextRect(), editTag, nullptr, kZEMAlignCentre);
  if (font)
    editBox->setFont(font);
  editBox->setFontColour(colour);
}

void cLCDvectorKnobWithEditBox::redrawWithEditBox(bool invalidateViews)
{
  if (!invalidateViews)
    return;
  invalidate();
  if (editBox)
    editBox->invalidate();
}
