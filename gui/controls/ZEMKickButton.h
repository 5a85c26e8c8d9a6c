// A button that reports 1.0 for one instant when pressed with the left button and falls back
// to 0 at once. With a background image strip it shows frame 0 idle, 1 hovered, 2 pressed.
#pragma once

#include "gui/controls/ZEMBaseControl.h"

class ZEMKickButton : public ZEMBaseControl
{
public:
  ZEMKickButton(const ZEMRect& rect, int tag, void* reserved = nullptr);

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;

  bool isDoubleClickOnly() const { return doubleClickOnly; }
  void setDoubleClickOnly(bool only) { doubleClickOnly = only; }
  bool isPressed() const { return pressed; }
  int getFrameHeight() const { return frameHeight; }

protected:
  int frameHeight;
  bool hovered = false;
  bool doubleClickOnly = false;
  bool pressed = false;
};
