// The kit frame every editor opens: it records the mouse state that the editor host's idle tick
// polls (inside or not, the buttons it has seen pressed, a wheel turn), and applies the GUI zoom
// as a scale transform only; the editor host sizes the window itself.
//
// The mouse, wheel and key hooks only observe: the kit dispatches every event to the views (and
// keys to the focused text edit) whatever the hooks answer.
#pragma once

#include <functional>

#include "vstgui/lib/cframe.h"

namespace Corvelind
{

class ZEMFrame : public VSTGUI::CFrame
{
public:
  // The zoom limits; a factor of this or less counts as 1.0.
  static constexpr double kMinZoom = 0.7;
  static constexpr double kMaxZoom = 4.0;
  static constexpr double kNoZoomBelow = 0.01;

  // Hears where a press lands, in window coordinates, before any view gets the press.
  using PressObserver = std::function<void(const VSTGUI::CPoint& where)>;

  ZEMFrame(const VSTGUI::CRect& size, VSTGUI::VSTGUIEditorInterface* editor);

  // A factor brought into the zoom limits (0.01 or less gives 1.0; non-finite gives 1.0).
  static double limitZoom(double factor);

  VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  using VSTGUI::CFrame::onWheel;
  bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
  int32_t onKeyDown(VSTGUI::VstKeyCode& keyCode) override;
  int32_t onKeyUp(VSTGUI::VstKeyCode& keyCode) override;
  // Scales the children by the limited factor without resizing the window; false for exactly 0.
  bool setZoom(double factor) override;

  // The zoom in force: the transform's scale (the base's getZoom is not moved by this setZoom).
  double getZoomFactor() const { return getTransform().m11; }

  bool isMouseInside() const { return mouseInside; }
  int32_t getRecordedButtons() const { return recordedButtons; }
  // The wheel flag, cleared by the read (the idle tick reads it once per tick).
  bool takeWheelSeen();
  void setPressObserver(PressObserver observer) { pressObserver = std::move(observer); }

private:
  PressObserver pressObserver;
  bool mouseInside = false;
  int32_t recordedButtons = 0;
  bool wheelSeen = false;
};

}  // namespace Corvelind
