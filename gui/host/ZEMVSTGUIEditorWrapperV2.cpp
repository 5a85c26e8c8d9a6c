// The editor host with the preset bar strip, fixed size, timer ticks and host edit gestures.
#include "gui/host/ZEMVSTGUIEditorWrapperV2.h"

#include <cstring>

#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "gui/host/IdleUpdate_ZEM_Handler.h"
#include "gui/host/ZEMEditorHostSettings.h"
#include "gui/host/ZEMFrame.h"
#include "gui/host/ZEMOpenEditorList.h"
#include "vstgui/lib/controls/ccontrol.h"
#include "vstgui/lib/cvstguitimer.h"

namespace Corvelind
{
namespace
{
bool isTimerMessage(VSTGUI::IdStringPtr message)
{
  return message == VSTGUI::CVSTGUITimer::kMsgTimer ||
         (message && std::strcmp(message, VSTGUI::CVSTGUITimer::kMsgTimer) == 0);
}

// A parameter the user edits (0..7): the kit's gestures of other tags, such as edit boxes and
// About controls whose tags fall on unused ids, never reach the host.
bool isEditableParameter(int32_t id)
{
  return id >= 0 && id < ZEMVSTGUIEditorWrapperV2::kParameterCount &&
         (getParameterFlags(id) & (kParamFlagAutomatable | kParamFlagPresetAndUndo)) != 0;
}
}  // namespace

ZEMVSTGUIEditorWrapperV2::ZEMVSTGUIEditorWrapperV2(void* controller, void* reserved, ZEMProductEditorFactory factory)
  : ZEMVSTGUIEditorWrapperV1(controller, reserved, factory)
{
  timer->setFireTime(kEditorTimerMilliseconds);
  IdleUpdate_ZEM_Handler::instance();
  int32_t w = 0;
  int32_t h = 0;
  if (productEditor)
  {
    const ZEMEditorViewRect r = productEditor->getViewRect();
    w = wholePoints(r.right);
    h = wholePoints(static_cast<double>(wholePoints(r.bottom)) + kPresetBarHeight);
  }
  Steinberg::ViewRect sdkRect(0, 0, w, h);
  setRect(sdkRect);
  setFixedSize(w, h);
  viewRect = ZEMRect{0.0, 0.0, static_cast<double>(w), static_cast<double>(h)};
}

ZEMVSTGUIEditorWrapperV2::~ZEMVSTGUIEditorWrapperV2()
{
  // Closed here, while this class's close still runs; and never left in the open-editor list.
  if (frame)
    close();
  removeFromOpenEditorList(this);
}

void ZEMVSTGUIEditorWrapperV2::setFixedSize(double width, double height)
{
  minimumWidth = maximumWidth = width;
  minimumHeight = maximumHeight = height;
}

bool PLUGIN_API ZEMVSTGUIEditorWrapperV2::open(void* parent, const VSTGUI::PlatformType& type)
{
  if (!productEditor)
    return false;
  // An editor opened again without close closes first and is listed once.
  if (frame)
    close();
  const ZEMEditorViewRect r = productEditor->getViewRect();
  const ZEMRect frameRect{r.left, r.top, r.right, r.bottom + kPresetBarHeight};
  const ZEMRect mainRect{r.left, r.top + kPresetBarHeight, r.right, r.bottom + kPresetBarHeight};
  if (!openFrame(parent, type, frameRect, mainRect))
    return false;
  if (editorHostSettings().idleHandlerTicksOpenEditors)
    openEditorList().push_back(this);
  return true;
}

void PLUGIN_API ZEMVSTGUIEditorWrapperV2::close()
{
  removeFromOpenEditorList(this);
  endOpenHostEdits();
  closeFrame();
}

Steinberg::tresult PLUGIN_API ZEMVSTGUIEditorWrapperV2::checkSizeConstraint(Steinberg::ViewRect* rect)
{
  if (!rect)
    return Steinberg::kResultTrue;
  // In doubles: a host's rectangle may span more than a 32-bit integer holds.
  double w = static_cast<double>(rect->right) - rect->left;
  double h = static_cast<double>(rect->bottom) - rect->top;
  bool changed = false;
  if (w < minimumWidth) { w = minimumWidth; changed = true; }
  else if (w > maximumWidth) { w = maximumWidth; changed = true; }
  if (h < minimumHeight) { h = minimumHeight; changed = true; }
  else if (h > maximumHeight) { h = maximumHeight; changed = true; }
  if (changed)
  {
    rect->right = wholePoints(static_cast<double>(rect->left) + wholePoints(w));
    rect->bottom = wholePoints(static_cast<double>(rect->top) + wholePoints(h));
  }
  return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API ZEMVSTGUIEditorWrapperV2::findParameter(Steinberg::int32, Steinberg::int32,
                                                                      Steinberg::Vst::ParamID&)
{
  return Steinberg::kResultFalse;
}

int ZEMVSTGUIEditorWrapperV2::getOpenHostEdits(int id) const
{
  return isEditableParameter(id) && openEdits[static_cast<size_t>(id)] > 0 ? 1 : 0;
}

void ZEMVSTGUIEditorWrapperV2::controlBeginEdit(VSTGUI::CControl* control)
{
  if (!control || !isEditableParameter(control->getTag()))
    return;
  const size_t id = static_cast<size_t>(control->getTag());
  if (openEdits[id]++ == 0 && controller)
    controller->beginEdit(static_cast<Steinberg::Vst::ParamID>(id));
}

void ZEMVSTGUIEditorWrapperV2::controlEndEdit(VSTGUI::CControl* control)
{
  if (!control || !isEditableParameter(control->getTag()))
    return;
  const size_t id = static_cast<size_t>(control->getTag());
  if (openEdits[id] == 0)
    return;  // an end without a begin the host saw
  if (--openEdits[id] == 0 && controller)
    controller->endEdit(static_cast<Steinberg::Vst::ParamID>(id));
}

void ZEMVSTGUIEditorWrapperV2::endOpenHostEdits()
{
  for (size_t id = 0; id < openEdits.size(); ++id)
  {
    if (openEdits[id] == 0)
      continue;
    openEdits[id] = 0;
    if (controller)
      controller->endEdit(static_cast<Steinberg::Vst::ParamID>(id));
  }
}

void ZEMVSTGUIEditorWrapperV2::beginEdit(int32_t) {}

void ZEMVSTGUIEditorWrapperV2::endEdit(int32_t) {}

VSTGUI::CMessageResult ZEMVSTGUIEditorWrapperV2::notify(VSTGUI::CBaseObject*, VSTGUI::IdStringPtr message)
{
  if (!isTimerMessage(message))
    return VSTGUI::kMessageUnknown;
  // The tick may close the editor; the frame's idle runs only on a frame still open.
  onIdleTick();
  if (!VSTGUI::CView::kDirtyCallAlwaysOnMainThread && frame)
    frame->idle();
  return VSTGUI::kMessageNotified;
}

}  // namespace Corvelind
