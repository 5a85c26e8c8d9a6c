// The kit text field behind a text-edit peer: it paints its back colour and its text itself
// (no kit frame), and may take the focus only while editable (and, with the double-click
// style, only while its editor is open).
#pragma once

#include "vstgui/lib/controls/ctextedit.h"

namespace Corvelind
{

class CZEMTextEdit2 : public VSTGUI::CTextEdit
{
public:
  CZEMTextEdit2(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, int32_t tag);

  void draw(VSTGUI::CDrawContext* context) override;
  bool wantsFocus() const override;

  void setEditableFlag(bool on) { editable = on; }
  bool isEditableFlag() const { return editable; }
  void setTooltipAttribute(const char* text) { VSTGUI::CView::setTooltipText(text); }

protected:
  bool editable = true;
};

}  // namespace Corvelind
