// The zoom button at the preset bar's left end: shows the GUI zoom in per cent, steps it with
// the mouse wheel (5 %, 1 % with Shift), resets it to 100 % on a Ctrl, Alt or double click, and
// opens the zoom menu on a press. Wheel, reset and menu picks set the user-change flag, which
// tells the bar's zoom command (tag 76) to apply this button's zoom.
#pragma once

#include "presetbar/controls/PresetBarMenuButton.h"

class PresetBarScaleOptionMenuHandler;

class PresetBarScaleMenuButton : public PresetBarMenuButton
{
public:
  static constexpr int kZoomTag = 76;
  static constexpr double kMinimumZoom = 0.7;
  static constexpr double kMaximumZoom = 4.0;
  static constexpr double kWheelStep = 0.05;
  static constexpr double kFineWheelStep = 0.1 * 0.1;  // with Shift
  // The press result of a reset: the peer treats it as not handled.
  static constexpr MouseResult kResetResult = static_cast<MouseResult>(4);

  explicit PresetBarScaleMenuButton(const ZEMRect& rect);

  // The label, with a faint halo while the menu is open (value above 0.5).
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

  // A factor brought into the zoom range: 0.01 or less counts as 1.0, then 0.7 to 4.0.
  static double clampedZoom(double zoom);
  // The button's zoom brought into the zoom range.
  void clampZoom();
  // Shows the zoom: stores it, writes the label "N%" (N the rounded per cent) and clears the
  // user-change flag.
  void setZoomDisplay(double zoom);

  double getZoom() const { return zoom; }
  // Written by the bar's resize-corner drag.
  void setZoom(double newZoom) { zoom = newZoom; }
  bool isUserChange() const { return userChange; }
  PresetBarScaleOptionMenuHandler* getHandler() const { return handler; }
  void setHandler(PresetBarScaleOptionMenuHandler* menuHandler) { handler = menuHandler; }

protected:
  double zoom = 1.0;
  bool userChange = false;
  PresetBarScaleOptionMenuHandler* handler = nullptr;  // not owned
};
