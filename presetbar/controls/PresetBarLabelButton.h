// A text button of the preset bar (Save, Copy, Paste): its label centred a point above the
// middle, brighter while hovered and brightest while pressed. Every left press toggles its
// value between 0 and 1 and reports it.
#pragma once

#include "presetbar/controls/PresetBarBasicControl.h"

class ZEMFont;

class PresetBarLabelButton : public PresetBarBasicControl
{
public:
  static constexpr int kLabelSize = 32;  // 31 characters and the terminator

  PresetBarLabelButton(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;

  // Cut to 31 bytes; null empties the label.
  void setLabel(const char* text);
  const char* getLabel() const { return label; }
  // Not owned; the process-wide fonts outlive every control.
  void setFont(ZEMFont* newFont) { font = newFont; }
  ZEMFont* getFont() const { return font; }

protected:
  // The value toggle of a left press: 0 when the value rounds to 1, else 1.
  void toggleValue();

  char label[kLabelSize] = {};
  ZEMFont* font = nullptr;
};
