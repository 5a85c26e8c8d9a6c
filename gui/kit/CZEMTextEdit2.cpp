// Kit text field of the text-edit peer.
#include "gui/kit/CZEMTextEdit2.h"

#include "vstgui/lib/cdrawcontext.h"

namespace Corvelind
{

CZEMTextEdit2::CZEMTextEdit2(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, int32_t tag)
  : VSTGUI::CTextEdit(size, listener, tag, nullptr, nullptr, 0)
{
}

void CZEMTextEdit2::draw(VSTGUI::CDrawContext* context)
{
  // The open in-place editor is this platform's text editor: the kit draws it (text and caret).
  if (isTextEditorOpen())
  {
    VSTGUI::CTextEdit::draw(context);
    return;
  }
  if (context)
  {
    context->setLineWidth(1.0);
    context->setFillColor(backColor);
    context->setFrameColor(backColor);
    context->drawRect(getViewSize(), VSTGUI::kDrawFilled);
    if (!(style & kNoTextStyle))
    {
      calculateTruncatedText(context);  // the kit shortens a text only while it draws it
      const VSTGUI::UTF8String& shown = getTruncatedText().empty() ? text : getTruncatedText();
      drawPlatformText(context, shown.data(), getViewSize());
    }
  }
  setDirty(false);
}

bool CZEMTextEdit2::wantsFocus() const
{
  if (!editable)
    return false;
  if ((style & kDoubleClickStyle) && !isTextEditorOpen())
    return false;
  return VSTGUI::CView::wantsFocus();
}

}  // namespace Corvelind
