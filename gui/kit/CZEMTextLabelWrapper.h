// The peer of a text label: kit text drawing, no listener, no editing.
#pragma once

#include "gui/kit/CZEMTextLabel.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"

namespace Corvelind
{

// Each `using` line below keeps the kit's overloads of that name callable, which the engine-facing
// override would otherwise hide.
class CZEMTextLabelWrapper : public CZEMTextLabel, public ZEMEngineTextEdit
{
public:
  explicit CZEMTextLabelWrapper(const VSTGUI::CRect& size);
  ~CZEMTextLabelWrapper() override;

  void invalidate() override;
  // The label has no listener, so value changes notify nobody.
  void notifyValueChanged() override {}
  void setTooltipText(const char* text) override;
  using CZEMTextLabel::setBackColor;
  void setBackColor(const ColourRecord& colour) override;
  using CZEMTextLabel::setValue;
  void setValue(double value) override;
  using CZEMTextLabel::setViewSize;
  void setViewSize(const ZEMRect& rect) override;
  using CZEMTextLabel::isAttached;
  bool isAttached() override;
  // The label gives no offscreen context.
  ZEMOffscreenContext* createOffscreenContext(double, double, double) override { return nullptr; }
  void setTag(int tag) override;
  int getTag() override;
  using CZEMTextLabel::setMouseableArea;
  // Deliberately empty: the mouseable area follows setViewSize instead.
  void setMouseableArea(const ZEMRect&) override {}

  using CZEMTextLabel::setText;
  void setText(const char* text) override;
  using CZEMTextLabel::getText;
  const char* getText() override;
  using CZEMTextLabel::setFont;
  void setFont(ZEMFont* font) override;
  using CZEMTextLabel::setFontColor;
  void setFontColor(const ColourRecord& colour) override;
  // Editing calls are no-ops, and isEditing always reports false.
  void beginEditing() override {}
  void reservedTextOperation1() override {}
  using CZEMTextLabel::isEditing;
  bool isEditing() override { return false; }
  // The optional colours, value and pair are accepted and ignored.
  void setOptionalColour1(const ColourRecord&) override {}
  void setOptionalColour2(const ColourRecord&) override {}
  void setOptionalColour3(const ColourRecord&) override {}
  void setOptionalColour4(const ColourRecord&) override {}
  void setOptionalValue(float) override {}
  void setOptionalPair(const ZEMOptionalPair&) override {}
  void reservedTextOperation2() override {}
  void setTextStyle(int style) override;
  // Editable and mouse-enabled switches have no effect on this label.
  void setEditable(bool) override {}
  void setMouseEnabled(bool) override {}
};

}  // namespace Corvelind
