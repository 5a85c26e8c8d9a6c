// Control peer on the kit.
#include "gui/kit/CZEMBaseControlWrapper.h"

#include <cmath>

#include "gui/kit/CZEMOffscreenContextWrapper.h"
#include "gui/controls/ZEMBaseControl.h"
#include "gui/kit/ZEMKitConversions.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/coffscreencontext.h"
#include "vstgui/lib/vstguieditorinterface.h"

namespace Corvelind
{
namespace
{
// One flag shared by every peer in the process; onMouseDown reads it after the control has handled
// the press, so turning it on affects all controls at once.
bool reportParameterMouseDown = false;

ZEMKitDrawingConventions peerConventions() { return ZEMKitDrawingConventions(); }

// Each control draw runs anti-aliased and in non-integral mode, so fractional point coordinates
// reach the kit without being rounded to whole points.
constexpr uint32_t kPeerDrawMode = VSTGUI::kAntiAliasing | VSTGUI::kNonIntegralMode;
}  // namespace

CZEMBaseControlWrapper::CZEMBaseControlWrapper(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener,
                                               int32_t tag)
  : VSTGUI::CControl(size, listener, tag, nullptr), ZEMKitDrawing<ZEMDrawContext>(peerConventions())
{
}

// After this body, the ZEMEngineView base destructor clears the control's peer pointer and deletes
// the control, so the control never sees a peer that is half destroyed.
CZEMBaseControlWrapper::~CZEMBaseControlWrapper() { kitContext = nullptr; }

void CZEMBaseControlWrapper::setReportsParameterMouseDown(bool on) { reportParameterMouseDown = on; }

bool CZEMBaseControlWrapper::reportsParameterMouseDown() { return reportParameterMouseDown; }

// kitContext is set only around control->draw, so getKitContext answers null at every other time
// and drawing calls made outside a draw draw nothing; with a null context the control is not drawn
// and the dirty flag stays set.
void CZEMBaseControlWrapper::draw(VSTGUI::CDrawContext* context)
{
  if (!context)
    return;
  context->setDrawMode(VSTGUI::CDrawMode(kPeerDrawMode));
  kitContext = context;
  if (control)
    control->draw(this);
  kitContext = nullptr;
  setDirty(false);
}

// Shared by the up, moved, entered and exited events: the buttons are masked with kButtonMask, and
// only kMouseHandled counts as handled, while every other result, including
// kMouseHandledNoTracking, becomes not handled.
VSTGUI::CMouseEventResult CZEMBaseControlWrapper::forwardMouse(MouseResult (ZEMBaseControl::*operation)(ZEMPoint&,
                                                                                                       int&),
                                                               VSTGUI::CPoint& where,
                                                               const VSTGUI::CButtonState& buttons)
{
  if (!control)
    return VSTGUI::kMouseEventNotHandled;
  ZEMPoint p{where.x, where.y};
  int b = buttons() & kButtonMask;
  return (control->*operation)(p, b) == kMouseHandled ? VSTGUI::kMouseEventHandled : VSTGUI::kMouseEventNotHandled;
}

VSTGUI::CMouseEventResult CZEMBaseControlWrapper::onMouseDown(VSTGUI::CPoint& where,
                                                              const VSTGUI::CButtonState& buttons)
{
  // The served control is kept, so the report below is made only while that same control is still
  // this peer's control after its own mouse-down.
  ZEMBaseControl* served = control;
  if (!served)
    return VSTGUI::kMouseEventNotHandled;
  ZEMPoint p{where.x, where.y};
  int b = buttons() & kButtonMask;
  const MouseResult result = served->onMouseDown(p, b);
  if (reportParameterMouseDown && control == served && served->getReportMouseDown())
  {
    // The listener is reported to only when it is itself the graphical engine; the engine's answer
    // is ignored and does not change the result returned to the kit.
    if (ZEMMasterGraphicalEngine* engine = dynamic_cast<ZEMMasterGraphicalEngine*>(listener))
      engine->onParameterMouseDown(VSTGUI::CControl::getTag(), b);
  }
  // kMouseHandledNoTracking tells the kit that it need not send the moved and up events for this
  // press.
  if (result == kMouseHandled)
    return VSTGUI::kMouseEventHandled;
  if (result == kMouseHandledNoTracking)
    return VSTGUI::kMouseEventHandledDontNeedMovedOrUpEvents;
  return VSTGUI::kMouseEventNotHandled;
}

VSTGUI::CMouseEventResult CZEMBaseControlWrapper::onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons)
{
  return forwardMouse(&ZEMBaseControl::onMouseUp, where, buttons);
}

VSTGUI::CMouseEventResult CZEMBaseControlWrapper::onMouseMoved(VSTGUI::CPoint& where,
                                                               const VSTGUI::CButtonState& buttons)
{
  return forwardMouse(&ZEMBaseControl::onMouseMoved, where, buttons);
}

VSTGUI::CMouseEventResult CZEMBaseControlWrapper::onMouseEntered(VSTGUI::CPoint& where,
                                                                 const VSTGUI::CButtonState& buttons)
{
  return forwardMouse(&ZEMBaseControl::onMouseEntered, where, buttons);
}

VSTGUI::CMouseEventResult CZEMBaseControlWrapper::onMouseExited(VSTGUI::CPoint& where,
                                                                const VSTGUI::CButtonState& buttons)
{
  return forwardMouse(&ZEMBaseControl::onMouseExited, where, buttons);
}

// The wheel axis is ignored and the distance goes to the control unchanged; false when there is no
// control.
bool CZEMBaseControlWrapper::onWheel(const VSTGUI::CPoint& where, const VSTGUI::CMouseWheelAxis&,
                                     const float& distance, const VSTGUI::CButtonState& buttons)
{
  if (!control)
    return false;
  ZEMPoint p{where.x, where.y};
  int b = buttons() & kButtonMask;
  return control->onWheel(p, distance, b);
}

void CZEMBaseControlWrapper::invalidate() { setDirty(true); }

// The kit value is a float, so a double such as 0.1 is rounded to the nearest float before the
// listener's valueChanged reads it.
void CZEMBaseControlWrapper::notifyValueChanged()
{
  if (control)
    value = static_cast<float>(control->getValue());
  if (listener)
    listener->valueChanged(this);
}

void CZEMBaseControlWrapper::setTooltipText(const char* text)
{
  if (text)
    VSTGUI::CView::setTooltipText(text);
}

void CZEMBaseControlWrapper::setBackColor(const ColourRecord&) {}

// Only the kit value changes and a redraw is requested; unlike notifyValueChanged, the listener is
// not told.
void CZEMBaseControlWrapper::setValue(double v)
{
  value = static_cast<float>(v);
  setDirty(true);
}

void CZEMBaseControlWrapper::setViewSize(const ZEMRect& rect)
{
  // The mouseable area is set to the same rectangle before resizing, so mouse clicks follow the
  // new size.
  VSTGUI::CControl::setMouseableArea(kitRect(rect));
  VSTGUI::CControl::setViewSize(kitRect(rect), true);
}

bool CZEMBaseControlWrapper::isAttached() { return VSTGUI::CControl::isAttached(); }

// A wrapper is always returned; without an open frame, with a non-finite size or scale, or with a
// scale of 0 or below, it holds no kit context and draws nothing; for example, 100 by 50 points at
// scale 2 gives a 200 by 100 pixel image.
ZEMOffscreenContext* CZEMBaseControlWrapper::createOffscreenContext(double width, double height, double scale)
{
  VSTGUI::COffscreenContext* kit = nullptr;
  VSTGUI::VSTGUIEditorInterface* editor = dynamic_cast<VSTGUI::VSTGUIEditorInterface*>(listener);
  VSTGUI::CFrame* frame = editor ? editor->getFrame() : nullptr;
  const bool sane = std::isfinite(width) && std::isfinite(height) && std::isfinite(scale) && scale > 0.0;
  if (frame && frame->isOpen() && sane)
  {
    VSTGUI::SharedPointer<VSTGUI::COffscreenContext> made = VSTGUI::COffscreenContext::create(frame, width, height, scale);
    if (made)
    {
      made->setDrawMode(VSTGUI::CDrawMode(VSTGUI::kAntiAliasing));
      // The one reference taken from the shared pointer passes to the wrapper.
      kit = made.release();
    }
  }
  return new CZEMOffscreenContextWrapper(kit);
}

void CZEMBaseControlWrapper::setTag(int newTag)
{
  // A negative tag leaves the current tag in place.
  if (newTag < 0)
    return;
  VSTGUI::CControl::setTag(newTag);
}

int CZEMBaseControlWrapper::getTag() { return VSTGUI::CControl::getTag(); }

void CZEMBaseControlWrapper::setMouseableArea(const ZEMRect& rect) { VSTGUI::CControl::setMouseableArea(kitRect(rect)); }

}  // namespace Corvelind
