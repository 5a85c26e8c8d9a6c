// The peer of a text edit field (ZEMTextEdit): the kit's text field does the drawing and the
// typing; a committed edit goes to the control's text before the editor host hears of it, and
// ends the control's edit gesture. The kit gesture that beginEditing opens ends whenever the
// field loses the focus (commit, cancel, a click elsewhere) or leaves the frame, and the
// keyboard focus then goes back to the host's window.
#pragma once

#include "gui/kit/CZEMTextEdit2.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"

namespace Corvelind
{

class CZEMTextEditWrapper : public CZEMTextEdit2, public ZEMEngineTextEdit
{
public:
  CZEMTextEditWrapper(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, int32_t tag);
  ~CZEMTextEditWrapper() override;

  // ---- kit side
  VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
  void takeFocus() override;
  void looseFocus() override;
  void valueChanged() override;
  bool removed(VSTGUI::CView* parent) override;

  // ---- engine-view side
  void invalidate() override;
  void notifyValueChanged() override;
  void setTooltipText(const char* text) override;
  using CZEMTextEdit2::setBackColor;
  void setBackColor(const ColourRecord& colour) override;
  using CZEMTextEdit2::setValue;
  void setValue(double value) override;
  using CZEMTextEdit2::setViewSize;
  void setViewSize(const ZEMRect& rect) override;
  using CZEMTextEdit2::isAttached;
  bool isAttached() override;
  ZEMOffscreenContext* createOffscreenContext(double width, double height, double scale) override;
  void setTag(int tag) override;
  int getTag() override;
  using CZEMTextEdit2::setMouseableArea;
  void setMouseableArea(const ZEMRect& rect) override;

  using CZEMTextEdit2::setText;
  void setText(const char* text) override;
  using CZEMTextEdit2::getText;
  const char* getText() override;
  using CZEMTextEdit2::setFont;
  void setFont(ZEMFont* font) override;
  using CZEMTextEdit2::setFontColor;
  void setFontColor(const ColourRecord& colour) override;
  void beginEditing() override;
  void reservedTextOperation1() override {}
  using CZEMTextEdit2::isEditing;
  bool isEditing() override;
  void setOptionalColour1(const ColourRecord&) override {}
  void setOptionalColour2(const ColourRecord&) override {}
  void setOptionalColour3(const ColourRecord&) override {}
  void setOptionalColour4(const ColourRecord&) override {}
  void setOptionalValue(float) override {}
  void setOptionalPair(const ZEMOptionalPair&) override {}
  void reservedTextOperation2() override {}
  void setTextStyle(int style) override;
  void setEditable(bool editable) override;
  void setMouseEnabled(bool enabled) override;

private:
  // Ends the kit gesture beginEditing opened, once.
  void endEditGesture();
  // Gives the keyboard back to the host once the editor that took it has closed.
  void returnKeyboard();

  bool reportedWhileFocused = false;
  bool gestureOpen = false;
  // The field took the keyboard for its editor and has not given it back yet.
  bool holdsKeyboard = false;
};

}  // namespace Corvelind
