// Text-edit peer on the kit.
#include "gui/kit/CZEMTextEditWrapper.h"

#include <string>

#include "gui/kit/CZEMFontDesc.h"
#include "gui/kit/CZEMFontWrapper.h"
#include "gui/kit/ZEMKitConversions.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "gui/controls/ZEMTextEdit.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/vstguieditorinterface.h"

namespace Corvelind
{
namespace
{
// The display style's anti-alias bit keeps its state whatever style the control asks for.
constexpr int32_t kAntialiasStyleBit = VSTGUI::CParamDisplay::kAntialias;
}  // namespace

CZEMTextEditWrapper::CZEMTextEditWrapper(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, int32_t tag)
  : CZEMTextEdit2(size, listener, tag)
{
}

CZEMTextEditWrapper::~CZEMTextEditWrapper() {}

VSTGUI::CMouseEventResult CZEMTextEditWrapper::onMouseDown(VSTGUI::CPoint&, const VSTGUI::CButtonState& buttons)
{
  if (ZEMMasterGraphicalEngine* engine = dynamic_cast<ZEMMasterGraphicalEngine*>(listener))
    engine->invalidateAll();
  VSTGUI::CFrame* frame = getFrame();
  if (buttons.isLeftButton() && frame && frame->getFocusView() != this)
  {
    if ((style & kDoubleClickStyle) && !buttons.isDoubleClick())
      return VSTGUI::kMouseEventNotHandled;
    frame->setFocusView(this);
    return VSTGUI::kMouseEventHandledDontNeedMovedOrUpEvents;
  }
  return VSTGUI::kMouseEventNotHandled;
}

void CZEMTextEditWrapper::takeFocus()
{
  reportedWhileFocused = false;
  holdsKeyboard = true;
  CZEMTextEdit2::takeFocus();
}

void CZEMTextEditWrapper::looseFocus()
{
  // The kit commits an open edit (on Return, or here) and reports it through valueChanged;
  // the value-changed step runs once per focus either way.
  VSTGUI::SharedPointer<VSTGUI::CView> guard(this);
  CZEMTextEdit2::looseFocus();
  if (!reportedWhileFocused)
    valueChanged();
  reportedWhileFocused = false;
  endEditGesture();
  returnKeyboard();
}

bool CZEMTextEditWrapper::removed(VSTGUI::CView* parent)
{
  // Leaving the frame (the editor closing over an open edit) ends the gesture too. The field
  // may leave while its edit ends (a knob takes its box away when the committed value comes
  // back), before or instead of losing the focus: the frame forgets its focus view then without
  // telling it, so the keyboard goes back here.
  endEditGesture();
  const bool kept = CZEMTextEdit2::removed(parent);
  returnKeyboard();
  return kept;
}

void CZEMTextEditWrapper::returnKeyboard()
{
  if (!holdsKeyboard)
    return;
  holdsKeyboard = false;
  // Keys go back to the host (its shortcuts); a field taking the focus next takes it again.
  VSTGUI::CFrame* frame = getFrame();
  if (frame && frame->getPlatformFrame())
    frame->getPlatformFrame()->returnKeyboardFocus();
}

void CZEMTextEditWrapper::endEditGesture()
{
  if (!gestureOpen)
    return;
  gestureOpen = false;
  endEdit();
}

void CZEMTextEditWrapper::valueChanged()
{
  reportedWhileFocused = true;
  VSTGUI::SharedPointer<VSTGUI::CView> guard(this);
  if (ZEMTextEdit* edit = dynamic_cast<ZEMTextEdit*>(control))
  {
    const std::string committed = text.getString();  // the control echoes it into this field
    edit->setText(committed.c_str());
  }
  CZEMTextEdit2::valueChanged();
  if (control)
    control->endEdit();
  if (ZEMMasterGraphicalEngine* engine = dynamic_cast<ZEMMasterGraphicalEngine*>(listener))
    engine->invalidateAll();
}

void CZEMTextEditWrapper::invalidate() { setDirty(true); }

void CZEMTextEditWrapper::notifyValueChanged()
{
  if (listener)
    listener->valueChanged(this);
}

void CZEMTextEditWrapper::setTooltipText(const char* text_)
{
  if (text_)
    setTooltipAttribute(text_);
}

void CZEMTextEditWrapper::setBackColor(const ColourRecord& colour)
{
  const VSTGUI::CColor c = kitColour(colour);
  if (c == backColor)
    return;
  CZEMTextEdit2::setBackColor(c);
  setDirty(true);
}

void CZEMTextEditWrapper::setValue(double v)
{
  CZEMTextEdit2::setValue(static_cast<float>(v));
  setDirty(true);
}

void CZEMTextEditWrapper::setViewSize(const ZEMRect& rect)
{
  CZEMTextEdit2::setMouseableArea(kitRect(rect));
  CZEMTextEdit2::setViewSize(kitRect(rect), true);
}

bool CZEMTextEditWrapper::isAttached() { return CZEMTextEdit2::isAttached(); }

ZEMOffscreenContext* CZEMTextEditWrapper::createOffscreenContext(double, double, double) { return nullptr; }

void CZEMTextEditWrapper::setTag(int newTag)
{
  if (newTag < 0)
    return;
  CZEMTextEdit2::setTag(newTag);
}

int CZEMTextEditWrapper::getTag() { return CZEMTextEdit2::getTag(); }

void CZEMTextEditWrapper::setMouseableArea(const ZEMRect&) {}

void CZEMTextEditWrapper::setText(const char* newText)
{
  CZEMTextEdit2::setText(VSTGUI::UTF8String(newText ? newText : ""));
  setDirty(true);
}

const char* CZEMTextEditWrapper::getText() { return text.data(); }

void CZEMTextEditWrapper::setFont(ZEMFont* font_)
{
  CZEMFontWrapper* own = dynamic_cast<CZEMFontWrapper*>(font_);
  if (!own || !own->getKitFont())
    return;
  CZEMTextEdit2::setFont(own->getKitFont());
  setDirty(true);
}

void CZEMTextEditWrapper::setFontColor(const ColourRecord& colour)
{
  const VSTGUI::CColor c = kitColour(colour);
  if (c == fontColor)
    return;
  CZEMTextEdit2::setFontColor(c);
  setDirty(true);
}

void CZEMTextEditWrapper::beginEditing()
{
  if (!gestureOpen)
  {
    gestureOpen = true;
    beginEdit();
  }
  VSTGUI::VSTGUIEditorInterface* editor = dynamic_cast<VSTGUI::VSTGUIEditorInterface*>(listener);
  VSTGUI::CFrame* frame = editor ? editor->getFrame() : nullptr;
  if (frame && frame->isOpen() && isAttached())
    frame->setFocusView(this);
  takeFocus();
}

bool CZEMTextEditWrapper::isEditing() { return isTextEditorOpen(); }

void CZEMTextEditWrapper::setTextStyle(int newStyle)
{
  const int32_t kept = style & kAntialiasStyleBit;
  CZEMTextEdit2::setStyle((newStyle & ~kAntialiasStyleBit) | kept);
  setDirty(true);
}

void CZEMTextEditWrapper::setEditable(bool on) { setEditableFlag(on); }

void CZEMTextEditWrapper::setMouseEnabled(bool enabled) { CZEMTextEdit2::setMouseEnabled(enabled); }

}  // namespace Corvelind
