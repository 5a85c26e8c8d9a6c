// The editor host as the deliverables' editors make it concrete: the two slots the preset bar
// and the adapters fill do nothing, and setEditorSize records what reaches it.
#pragma once

#include <utility>
#include <vector>

#include "gui/host/ZEMVSTGUIEditorWrapperV2.h"
#include "tests/gui/host/FakeProductEditor.h"

namespace zemtest
{

class TestEditorHost : public Corvelind::ZEMVSTGUIEditorWrapperV2
{
public:
  explicit TestEditorHost(void* controller = nullptr, ZEMProductEditorFactory factory = &FakeProductEditor::make)
    : ZEMVSTGUIEditorWrapperV2(controller, nullptr, factory)
  {
  }

  void attachPresetBarExtension(ZEMViewContainer*, ZEMBaseControl*) override {}
  void setHostDirty(bool) override {}
  void setEditorSize(int width, int height) override
  {
    sizes.emplace_back(width, height);
    ZEMVSTGUIEditorWrapperV2::setEditorSize(width, height);
  }
  void invalidateAll() override
  {
    ++fullRedraws;
    ZEMVSTGUIEditorWrapperV2::invalidateAll();
  }

  // The editor's own hints switch (the preset bar's configuration page sets it).
  void setHints(int32_t shown) { hintsShown = shown; }
  // Starts the editor's timer as the SDK base does when the host attaches the view.
  void startEditorTimer() { timer->start(); }
  void stopEditorTimer() { timer->stop(); }
  uint32_t timerPeriod() const { return timer->getFireTime(); }

  FakeProductEditor* product() const { return static_cast<FakeProductEditor*>(productEditor); }

  std::vector<std::pair<int, int>> sizes;
  int fullRedraws = 0;
};

}  // namespace zemtest
