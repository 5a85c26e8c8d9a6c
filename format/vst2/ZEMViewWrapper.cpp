// The VST2 deliverable's editor view.
#include "format/vst2/ZEMViewWrapper.h"

#include "core/PresetState.h"
#include "core/ZEMBaseParametersController.h"
#include "format/vst2/ZEMVST24EffectWrapper.h"
#include "format/vst2/ZEMVST24MasterController.h"
#include "core/ZoomFactor.h"
#include "gui/host/ZEMZoomSnapping.h"

// masterController may be null; every method that uses it checks first.
ZEMViewWrapper::ZEMViewWrapper(ZEMVST24MasterController* masterController)
  : ZEMVSTGUIEditorWrapperV4_PresetBar(nullptr, nullptr), masterController(masterController)
{
}

bool PLUGIN_API ZEMViewWrapper::open(void* parent, const VSTGUI::PlatformType& type)
{
  // While the base opens, the panel and the zoom each resize the frame. opening suppresses those
  // host requests, and one request follows a successful open.
  opening = true;
  const bool opened = ZEMVSTGUIEditorWrapperV4_PresetBar::open(parent, type);
  opening = false;
  if (opened)
    requestHostSize();
  return opened;
}

void ZEMViewWrapper::automateParameter(int id, double value)
{
  if (!masterController)
    return;
  // The host hears of the edit first, then the product controller gets the exact value. The flag
  // around the call makes any master setParameter made during it take its view-forwarding branch.
  // An already set flag means a nested edit, and the product controller is not called again.
  masterController->hostPush(id, value, false);
  ZEMBaseParametersController* product = masterController->getParametersController();
  if (product && !masterController->isViewForwarding())
  {
    masterController->setViewForwarding(true);
    product->setParameter(id, value);
    masterController->setViewForwarding(false);
  }
}

void ZEMViewWrapper::setHostDirty(bool)
{
  if (!masterController)
    return;
  // Forced because index 8 lies past the host's parameters, where isHostAutomatable would refuse
  // it.
  masterController->hostPush(kHostDirtyIndex, 0.0, true);
}

void ZEMViewWrapper::setEditorSize(int width, int height)
{
  ZEMVSTGUIEditorWrapperV4_PresetBar::setEditorSize(width, height);
  // Inside a resize batch the size waits for the batch's end, which comes back here.
  if (!resizeBatch)
    requestHostSize();
}

void ZEMViewWrapper::requestHostSize()
{
  // No request while opening or without a plug frame or frame. The current rect's size is asked
  // for at origin 0,0.
  if (opening || !plugFrame || !frame)
    return;
  const Steinberg::ViewRect& current = getRect();
  Steinberg::ViewRect wanted(0, 0, current.getWidth(), current.getHeight());
  plugFrame->resizeView(this, &wanted);
}

void ZEMViewWrapper::setParameter(int id, double value)
{
  ZEMVSTGUIEditorWrapperV4_PresetBar::setParameter(id, value);
}

void ZEMViewWrapper::onIdleTick()
{
  ZEMVSTGUIEditorWrapperV4_PresetBar::onIdleTick();
  // After the base's tick, each tick lets the effect check whether blocks still come.
  if (ZEMVST24EffectWrapper* effect = masterController ? masterController->getEffect() : nullptr)
    effect->editorTick();
}

void ZEMViewWrapper::setPresetState(PresetState* state)
{
  ZEMVSTGUIEditorWrapperV4_PresetBar::setPresetState(state);
  // Sizing happens only before a frame exists: a null state or an open frame returns here. The
  // height is the panel plus the preset bar in whole points, and the stored zoom is snapped to
  // whole frame pixels, giving the rect and the fixed size.
  if (!state || frame)
    return;
  const int frameHeight = Corvelind::wholePoints(static_cast<double>(panelHeight()) + kPresetBarHeight);
  const ZEMZoomSnap snap = snapZoomToFramePixels(getStoredZoomFactor(state), panelWidth(), frameHeight);
  Steinberg::ViewRect zoomed(0, 0, snap.frameWidth, snap.frameHeight);
  setRect(zoomed);
  setFixedSize(snap.frameWidth, snap.frameHeight);
}
