// The editor host: engine slots, open and close, the control listener and the idle tick.
#include "gui/host/ZEMVSTGUIEditorWrapperV1.h"

#include <cmath>
#include <limits>

#include "core/GlobalSettings.h"
#include "gui/host/ZEMEditorHostSettings.h"
#include "gui/host/ZEMFrame.h"
#include "gui/host/ZEMOpenPopups.h"
#include "gui/kit/CZEMBitmap.h"
#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/kit/ZEMKitConversions.h"
#include "vstgui/lib/controls/ccontrol.h"

namespace Corvelind
{
namespace
{
const VSTGUI::CColor kFrameBackground(ZEMVSTGUIEditorWrapperV1::kFrameGrey, ZEMVSTGUIEditorWrapperV1::kFrameGrey,
                                      ZEMVSTGUIEditorWrapperV1::kFrameGrey, 255);

CZEMViewContainer* kitOf(ZEMViewContainer* container)
{
  CZEMViewContainerWrapper* own = dynamic_cast<CZEMViewContainerWrapper*>(container);
  return own ? own->getKitContainer() : nullptr;
}

ZEMRect toRect(const ZEMEditorViewRect& r) { return ZEMRect{r.left, r.top, r.right, r.bottom}; }
}  // namespace

int32_t wholePoints(double value)
{
  if (!std::isfinite(value))
    return 0;
  constexpr double lowest = static_cast<double>(std::numeric_limits<int32_t>::min());
  constexpr double highest = static_cast<double>(std::numeric_limits<int32_t>::max());
  if (value <= lowest)
    return std::numeric_limits<int32_t>::min();
  if (value >= highest)
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

ZEMVSTGUIEditorWrapperV1::ZEMVSTGUIEditorWrapperV1(void* controller, void*, ZEMProductEditorFactory factory)
  : Steinberg::Vst::VSTGUIEditor(controller)
{
  if (!factory)
    factory = editorHostSettings().productEditorFactory;
  if (factory)
    productEditor = factory(this);
  if (productEditor)
    viewRect = toRect(productEditor->getViewRect()).normalised();
}

ZEMVSTGUIEditorWrapperV1::~ZEMVSTGUIEditorWrapperV1()
{
  // An editor destroyed open closes first, so nothing of its frame outlives it.
  if (frame)
    closeFrame();
  delete productEditor;
  productEditor = nullptr;
}

ZEMFrame* ZEMVSTGUIEditorWrapperV1::getZEMFrame() const { return static_cast<ZEMFrame*>(frame); }

// ---------------------------------------------------------------------------------------------
// open and close

bool PLUGIN_API ZEMVSTGUIEditorWrapperV1::open(void* parent, const VSTGUI::PlatformType& type)
{
  if (!productEditor)
    return false;
  const ZEMRect r = toRect(productEditor->getViewRect());
  return openFrame(parent, type, r, r);
}

bool ZEMVSTGUIEditorWrapperV1::openFrame(void* parent, const VSTGUI::PlatformType& type, const ZEMRect& frameRect,
                                         const ZEMRect& mainRect)
{
  // Opening over an open frame would orphan it in the host's window: the old one goes first.
  if (frame)
    closeFrame();
  if (!productEditor)
    return false;
  tooltipCounter = 0;
  viewRect = frameRect.normalised();

  ZEMFrame* opened = new ZEMFrame(kitRect(viewRect), this);
  frame = opened;
  // A press is where the pointer is, whatever the last tick polled: what the views ask of the
  // mouse while they handle the press (a pop-up placed under its button) is the click itself.
  opened->setPressObserver([this](const VSTGUI::CPoint& where) { mousePosition = ZEMPoint{where.x, where.y}; });
  opened->setBackgroundColor(kFrameBackground);
  // A failing window leaves the editor open without a window: it still counts as open.
  if (parent)
    opened->open(parent, type);
  else
    opened->openOffscreen();

  const VSTGUI::CRect main = kitRect(mainRect);
  mainContainer = new VSTGUI::CViewContainer(main);
  mainContainer->setViewSize(main, true);
  mainContainer->setMouseableArea(main);
  opened->addView(mainContainer);

  productEditor->open();

  VSTGUI::IPlatformFrame* platform = opened->getPlatformFrame();
  nativeWindow = platform ? platform->getPlatformRepresentation() : nullptr;
  return true;
}

void PLUGIN_API ZEMVSTGUIEditorWrapperV1::close() { closeFrame(); }

void ZEMVSTGUIEditorWrapperV1::closeFrame()
{
  nativeWindow = nullptr;
  if (productEditor)
    productEditor->close();
  if (frame)
  {
    VSTGUI::CFrame* closing = frame;
    frame = nullptr;
    // Whoever else still holds the frame may not reach this editor through it.
    static_cast<ZEMFrame*>(closing)->setPressObserver(nullptr);
    containers.releaseUnheld();
    // Closed whatever else holds the frame: its window leaves the host's window now.
    closing->close();
  }
  mainContainer = nullptr;
  viewUnderMouse = nullptr;
  tooltipShown = false;
  containers.clear();
  mouseOverEditor = false;
}

// ---------------------------------------------------------------------------------------------
// engine slots

void ZEMVSTGUIEditorWrapperV1::setBackgroundBitmap(ZEMBitmap* bitmap)
{
  if (!bitmap)
    return;
  if (frame)
    frame->setBackgroundColor(kFrameBackground);
  CZEMBitmapWrapper* own = dynamic_cast<CZEMBitmapWrapper*>(bitmap);
  if (mainContainer)
    mainContainer->setBackground(own ? own->getKitBitmap() : nullptr);
}

void ZEMVSTGUIEditorWrapperV1::setBackgroundBitmapId(int imageId)
{
  if (frame)
    frame->setBackgroundColor(kFrameBackground);
  CZEMBitmap* bitmap = new CZEMBitmap(imageId);
  if (mainContainer)
    mainContainer->setBackground(bitmap);
  bitmap->forget();
}

void ZEMVSTGUIEditorWrapperV1::addViewContainer(ZEMViewContainer* container)
{
  CZEMViewContainer* kit = kitOf(container);
  if (!frame || !mainContainer || !kit || kit->getParentView())
    return;
  CZEMViewContainer::unparkView(kit);
  mainContainer->addView(kit);
}

void ZEMVSTGUIEditorWrapperV1::removeViewContainer(ZEMViewContainer* container)
{
  CZEMViewContainer* kit = kitOf(container);
  if (!frame || !mainContainer || !kit)
    return;
  // The reference comes back to the engine's container store, which releases it at close
  // unless the container is added again.
  mainContainer->removeView(kit, false);
}

ZEMViewContainer* ZEMVSTGUIEditorWrapperV1::createViewContainer(const ZEMRect& rect)
{
  if (!frame)
    return nullptr;
  return containers.make(this, rect, this);
}

bool ZEMVSTGUIEditorWrapperV1::containsViewContainer(ZEMViewContainer* container, bool deep)
{
  CZEMViewContainer* kit = kitOf(container);
  if (!frame || !mainContainer || !kit)
    return false;
  return mainContainer->isChild(kit, deep);
}

ZEMBitmap* ZEMVSTGUIEditorWrapperV1::createBitmap(int imageId, int variant)
{
  if (variant != 0)
    return nullptr;
  return new CZEMBitmapWrapper(imageId, true);
}

ZEMPoint ZEMVSTGUIEditorWrapperV1::getMousePosition()
{
  return ZEMPoint{mousePosition.x * mouseFactor, mousePosition.y * mouseFactor};
}

int ZEMVSTGUIEditorWrapperV1::getMouseButtons() { return mouseOverEditor ? (buttonState & kControlButtonMask) : 0; }

void ZEMVSTGUIEditorWrapperV1::setKnobMode(int mode) { globalKnobMode = mode; }

void ZEMVSTGUIEditorWrapperV1::automateParameter(int, double) {}

void ZEMVSTGUIEditorWrapperV1::setEditorSize(int width, int height)
{
  if (!resizeBatch)
    return;
  pendingSize = ZEMRect{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)}.normalised();
}

void ZEMVSTGUIEditorWrapperV1::setResizeBatch(bool begin)
{
  if (begin)
  {
    resizeBatch = true;
    pendingSize = ZEMRect{};
    return;
  }
  resizeBatch = false;
  const double w = pendingSize.getWidth();
  const double h = pendingSize.getHeight();
  if (w > 0.0 && h > 0.0)
    setEditorSize(wholePoints(w), wholePoints(h));
}

void ZEMVSTGUIEditorWrapperV1::invalidateAll()
{
  if (frame)
    frame->invalid();
}

ZEMBaseParametersController* ZEMVSTGUIEditorWrapperV1::getParametersController() { return parametersController; }

ZEMBaseEditor* ZEMVSTGUIEditorWrapperV1::getProductEditor() { return productEditor; }

bool ZEMVSTGUIEditorWrapperV1::moveFrameTo(double x, double y)
{
  if (!frame || !frame->getPlatformFrame() || !std::isfinite(x) || !std::isfinite(y))
    return false;
  VSTGUI::CRect r(frame->getViewSize());
  r.moveTo(VSTGUI::CPoint(x, y));
  if (!frame->getPlatformFrame()->setSize(r))
    return false;
  frame->setViewSize(r, false);
  return true;
}

bool ZEMVSTGUIEditorWrapperV1::getFrameScreenPosition(double& x, double& y)
{
  if (!frame || !frame->getPlatformFrame())
    return false;
  VSTGUI::CPoint p;
  if (!frame->getPlatformFrame()->getGlobalPosition(p))
    return false;
  x = p.x;
  y = p.y;
  return true;
}

int ZEMVSTGUIEditorWrapperV1::onParameterMouseDown(int, const int&) { return 0; }

void ZEMVSTGUIEditorWrapperV1::setParameter(int id, double value)
{
  if (productEditor)
    productEditor->setParameter(id, value);
}

void ZEMVSTGUIEditorWrapperV1::setPresetState(PresetState*) {}

void ZEMVSTGUIEditorWrapperV1::setParametersController(ZEMBaseParametersController* controller)
{
  parametersController = controller;
}

double ZEMVSTGUIEditorWrapperV1::getEditorZoom() { return 1.0; }

void ZEMVSTGUIEditorWrapperV1::valueChanged(VSTGUI::CControl* control)
{
  if (control && productEditor)
    productEditor->controlValueChanged(control->getTag(), static_cast<double>(control->getValue()));
}

// ---------------------------------------------------------------------------------------------
// idle tick

void ZEMVSTGUIEditorWrapperV1::resetTooltip()
{
  if (tooltipShown && frame && frame->getPlatformFrame())
    frame->getPlatformFrame()->hideTooltip();
  tooltipShown = false;
  tooltipCounter = 0;
}

void ZEMVSTGUIEditorWrapperV1::onIdleTick()
{
  ZEMFrame* zemFrame = getZEMFrame();
  if (!zemFrame)
    return;
  // The tick may close the editor (a product idle, a host call it makes); keep the frame whole.
  VSTGUI::SharedPointer<VSTGUI::CFrame> guard(zemFrame);

  mouseOverEditor = zemFrame->isMouseInside() && !resizeBatch;

  // The frame answers its children's coordinates; its inverse transform gives the window's.
  VSTGUI::CPoint where;
  zemFrame->getCurrentMouseLocation(where);
  zemFrame->getTransform().inverse().transform(where);
  mousePosition = ZEMPoint{where.x, where.y};

  const bool wheelSeen = zemFrame->takeWheelSeen();

  // A button counts only while the frame itself saw it pressed; modifiers come from the platform.
  buttonState = zemFrame->getCurrentMouseButtons()() & ((zemFrame->getRecordedButtons() & kButtonBitsMask) | kModifierBits);

  if (productEditor)
    productEditor->idle();
  if (frame != zemFrame)
    return;  // closed by the product's idle

  if (hintsShown != globalHintsShown)
    setParameter(73, static_cast<double>(globalHintsShown));

  if (hintsShown == 0 || !mouseOverEditor)
  {
    resetTooltip();
    viewUnderMouse = nullptr;
  }
  else
  {
    VSTGUI::CView* view = zemFrame->getViewAt(where, VSTGUI::GetViewOptions().deep());
    const int32_t pressed = buttonState & kButtonBitsMask;
    const bool moved = std::fabs(mousePosition.x - previousMousePosition.x) > 1.0 ||
                       std::fabs(mousePosition.y - previousMousePosition.y) > 1.0;
    // While the user types or picks from an open menu, a hint would cover the text or the items.
    if (pressed == VSTGUI::kLButton || pressed == VSTGUI::kRButton || moved || wheelSeen ||
        view != viewUnderMouse.get() || isPopupOrTextEditorOpen(zemFrame))
    {
      resetTooltip();
    }
    else if (!tooltipShown)
    {
      ++tooltipCounter;
      if (tooltipCounter >= tooltipDelay)
      {
        const char* text = view ? view->getTooltipText() : nullptr;
        VSTGUI::IPlatformFrame* platform = zemFrame->getPlatformFrame();
        if (text && *text && platform)
          platform->showTooltip(VSTGUI::CRect(where.x, where.y, where.x + 25.0, where.y + 15.0), text);
        // Marked shown even without a text, so a view without one is not asked again.
        tooltipShown = true;
      }
    }
    viewUnderMouse = view;
  }
  previousMousePosition = mousePosition;

  const int32_t countdown = redrawCountdown--;
  if (countdown == 0)
  {
    invalidateAll();
    redrawCountdown = kRedrawEveryTicks;
  }
}

}  // namespace Corvelind
