// A knob whose caption, when clicked, opens a text field over the knob's value text so that the
// user can type a value. The field is made with the caption, added to the given container when
// first opened, and taken out again when the knob's value is set from outside.
#pragma once

#include "gui/controls/cLCDvectorKnob.h"

class ZEMEngineTextEdit;
class ZEMTextEdit;
class ZEMViewContainer;

class cLCDvectorKnobWithEditBox : public cLCDvectorKnob
{
public:
  cLCDvectorKnobWithEditBox(ZEMViewContainer* container, const ZEMRect& rect, int tag, int editTag);
  ~cLCDvectorKnobWithEditBox() override;

  // Closes an open edit box, then the base behaviour.
  void setValue(double v) override;
  // Scales the edit box only.
  void setScale(double factor) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  void setTextColour(const ColourRecord& colour) override;
  void setTextFont(ZEMFont* font) override;
  void setValueText(const char* text) override;
  // The text as the user typed it in the edit box (the value text before the box exists).
  char* getValueText() override;
  void setCaption(const char* text, ZEMFont* font, const ColourRecord& colour, int gap) override;

  virtual void redrawWithEditBox(bool invalidateViews);

  ZEMTextEdit* getEditBox() const { return editBox; }
  int getEditTag() const { return editTag; }
  // The user is typing in the edit box.
  bool isEditBoxEditing() const;

private:
  ZEMEngineTextEdit* editPeer() const;

  int editTag;
  ZEMTextEdit* editBox = nullptr;
  ZEMViewContainer* container;
  // Once added to a container the box belongs to its peer; until then to this knob.
  bool editBoxHandedOver = false;
  char typedText[kValueTextSize];
};
