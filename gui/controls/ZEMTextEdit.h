// A text edit field. The kit's text field does the drawing and the typing; this control keeps
// the text (at most 255 characters), the text before the last change, the font, colours and
// alignment that the peer factory hands to a new peer.
#pragma once

#include "gui/controls/ZEMBaseControl.h"

class ZEMFont;

class ZEMTextEdit : public ZEMBaseControl
{
public:
  static constexpr int kTextBufferSize = 256;

  // alignment: 0 left, 1 centre, 2 right; any other value keeps the kit's own.
  ZEMTextEdit(const ZEMRect& rect, int tag, void* reserved, int alignment);
  ~ZEMTextEdit() override;

  // Gives the tag to the peer only; negative tags are ignored.
  void setTag(int newTag) override;
  // Ends nothing: the editing flag is left as it is.
  void endEdit() override;
  void setScale(double factor) override;
  virtual void setTextStyle(int style);

  // Passes the text to the peer and keeps it; the current text becomes the previous one.
  // A call arriving while one runs (the peer echoing it back) does nothing.
  void setText(const char* newText);
  void setFontColour(const ColourRecord& colour);
  // Holds one reference of the font; null is ignored.
  void setFont(ZEMFont* newFont);

  const char* getText() const { return text; }
  const char* getPreviousText() const { return previousText; }
  const ColourRecord& getFontColour() const { return fontColour; }
  ZEMFont* getFont() const { return font; }
  int getAlignment() const { return alignment; }
  int getTextStyle() const { return textStyle; }

protected:
  int textStyle = 0;
  char text[kTextBufferSize];
  ColourRecord fontColour;
  ZEMFont* font = nullptr;
  int alignment;
  char previousText[kTextBufferSize];
  ZEMFont* scalingBaseFont = nullptr;
  bool inSetText = false;
};
