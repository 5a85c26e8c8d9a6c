// A text label that paints its own text on its back colour and reports a left click like a
// kick button (1.0 for one instant).
#pragma once

#include "gui/controls/ZEMBaseControl.h"

class ZEMFont;

class ZEMTextLabelKick : public ZEMBaseControl
{
public:
  static constexpr int kTextBufferSize = 256;

  ZEMTextLabelKick(const ZEMRect& rect, int tag, void* reserved = nullptr);
  ~ZEMTextLabelKick() override;

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  void setScale(double factor) override;

  // A text equal to the shown one changes nothing; longer texts are cut to 255 characters.
  void setText(const char* newText);
  void setFontColour(const ColourRecord& colour);
  // Holds one reference of the font; null is ignored.
  void setFont(ZEMFont* newFont);

  const char* getText() const { return text; }
  const ColourRecord& getFontColour() const { return fontColour; }
  ZEMFont* getFont() const { return font; }
  int getAlignment() const { return alignment; }

protected:
  char text[kTextBufferSize];
  ColourRecord fontColour;
  ZEMFont* font = nullptr;
  int alignment = 1;
  ZEMFont* scalingBaseFont = nullptr;
};
