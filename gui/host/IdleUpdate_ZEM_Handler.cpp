// The idle handler: deferred updates and, where editors have no timer, their ticks.
#include "gui/host/IdleUpdate_ZEM_Handler.h"

#include "base/source/updatehandler.h"
#include "gui/host/ZEMEditorHostSettings.h"
#include "gui/host/ZEMOpenEditorList.h"
#include "gui/host/ZEMVSTGUIEditorWrapperV1.h"
#include "vstgui/lib/cview.h"

namespace Corvelind
{

IdleUpdate_ZEM_Handler::IdleUpdate_ZEM_Handler()
{
  Steinberg::UpdateHandler::instance();
  timer = Steinberg::Timer::create(this, kTimerMilliseconds);
  VSTGUI::CView::kDirtyCallAlwaysOnMainThread = editorHostSettings().idleHandlerTicksOpenEditors;
}

IdleUpdate_ZEM_Handler::~IdleUpdate_ZEM_Handler()
{
  if (timer)
  {
    timer->stop();
    timer->release();
    timer = nullptr;
  }
}

void IdleUpdate_ZEM_Handler::onTimer(Steinberg::Timer*)
{
  if (Steinberg::UpdateHandler* updates = Steinberg::UpdateHandler::instance(false))
    updates->triggerDeferedUpdates();
  if (!editorHostSettings().idleHandlerTicksOpenEditors)
    return;
  // The length is read at every step: an editor closed by a tick leaves the list at once.
  auto& list = openEditorList();
  for (size_t i = 0; i < list.size(); ++i)
  {
    if (list[i])
      list[i]->onIdleTick();
  }
}

}  // namespace Corvelind
