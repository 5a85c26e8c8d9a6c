// A row of the configuration page with a caption on its left and a push button on its right
// half ("Manual:" with "Open"). Only a press on the button reports (value 1.0, then back to 0).
#pragma once

#include <cstddef>

#include "presetbar/controls/PresetBarBasicControl.h"

class ZEMConfigMenuKickButton : public PresetBarBasicControl
{
public:
  static constexpr size_t kTextSize = 64;  // 63 characters and the terminator

  ZEMConfigMenuKickButton(const ZEMRect& rect, int tag);

  // Stores the rect, lays out caption and button, then the peer and the mouseable area.
  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;

  // Caption from 20 points in to the middle, button over the right half.
  void computeGeometry();

  // Both texts are cut to 63 characters.
  void setCaption(const char* newCaption);
  void setText(const char* newText);
  const char* getCaption() const { return caption; }
  const char* getText() const { return text; }
  const ZEMRect& getCaptionRect() const { return captionRect; }
  const ZEMRect& getButtonRect() const { return buttonRect; }

protected:
  ZEMRect captionRect;
  ZEMRect buttonRect;
  char caption[kTextSize] = {};
  char text[kTextSize] = {};
};
