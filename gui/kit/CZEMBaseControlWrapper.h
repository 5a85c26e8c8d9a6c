// The toolkit peer of every self-drawn control: a kit control in the editor's view tree that
// is at the same time the control's draw context (during the kit's draw) and its engine view.
// The kit calls it to draw and to deliver mouse input, which it passes on to its control with
// the button bits masked to those controls know; the control calls it to change the kit value,
// tag and rectangles, to report value changes to the editor host and to make offscreen
// contexts. Destroying the peer deletes its control. Peers cannot be copied.
#pragma once

#include "gui/interfaces/ZEMControlTypes.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/kit/ZEMKitDrawing.h"
#include "vstgui/lib/controls/ccontrol.h"

class ZEMBaseControl;

namespace Corvelind
{

class CZEMBaseControlWrapper : public VSTGUI::CControl, public ZEMKitDrawing<ZEMDrawContext>, public ZEMEngineView
{
public:
  CZEMBaseControlWrapper(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, int32_t tag);
  ~CZEMBaseControlWrapper() override;

  // Where a deliverable's host wants to hear of every mouse-down on a control that asks for
  // it (through the graphical engine's onParameterMouseDown); off unless a deliverable turns
  // it on.
  static void setReportsParameterMouseDown(bool on);
  static bool reportsParameterMouseDown();

  // ---- kit side
  void draw(VSTGUI::CDrawContext* context) override;
  VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  using VSTGUI::CControl::onWheel;
  bool onWheel(const VSTGUI::CPoint& where, const VSTGUI::CMouseWheelAxis& axis, const float& distance,
               const VSTGUI::CButtonState& buttons) override;

  // ---- engine-view side
  void invalidate() override;
  void notifyValueChanged() override;
  void setTooltipText(const char* text) override;
  void setBackColor(const ColourRecord& colour) override;
  using VSTGUI::CControl::setValue;
  void setValue(double value) override;
  using VSTGUI::CControl::setViewSize;
  void setViewSize(const ZEMRect& rect) override;
  using VSTGUI::CControl::isAttached;
  bool isAttached() override;
  ZEMOffscreenContext* createOffscreenContext(double width, double height, double scale) override;
  void setTag(int tag) override;
  int getTag() override;
  using VSTGUI::CControl::setMouseableArea;
  void setMouseableArea(const ZEMRect& rect) override;

  using ZEMKitDrawing<ZEMDrawContext>::drawRect;
  // The kit context of the draw in progress, null at all other times.
  VSTGUI::CDrawContext* getKitContext() const override { return kitContext; }
  // Starts the pen somewhere, as the peer factory does with the control's top-left corner.
  void setPen(const ZEMPoint& point) { pen = point; }

private:
  VSTGUI::CMouseEventResult forwardMouse(MouseResult (ZEMBaseControl::*operation)(ZEMPoint&, int&),
                                         VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons);

  VSTGUI::CDrawContext* kitContext = nullptr;
};

}  // namespace Corvelind
