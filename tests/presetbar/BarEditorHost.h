// The editor host with the preset bar as a deliverable's editor makes it concrete, over the fake
// product editor, with a preset state of its own on a recording controller inside a temporary
// profile. Opened offscreen; mouse events are injected into its frame in window coordinates.
#pragma once

#include <memory>

#include "core/PresetState.h"
#include "gui/host/ZEMVSTGUIEditorWrapperV4_PresetBar.h"
#include "tests/core/PresetTestProfile.h"
#include "tests/gui/host/FakeProductEditor.h"
#include "vstgui/lib/cpoint.h"

namespace zemtest
{

class BarEditorHost : public Corvelind::ZEMVSTGUIEditorWrapperV4_PresetBar
{
public:
  BarEditorHost() : ZEMVSTGUIEditorWrapperV4_PresetBar(nullptr, nullptr, &FakeProductEditor::make) {}

  void setHostDirty(bool) override {}
  void automateParameter(int id, double value) override
  {
    automated.emplace_back(id, value);
    // As the adapters do: every pseudo-parameter comes back to the open editor.
    if (id >= 100)
      setParameter(id, value);
  }

  FakeProductEditor* product() const { return static_cast<FakeProductEditor*>(productEditor); }
  // The window position the idle tick would have polled.
  void setWindowMouse(double x, double y) { ZEMVSTGUIEditorWrapperV1::mousePosition = ZEMPoint{x, y}; }
  // A left click at a window point: the pointer moves there and one idle tick polls it, then
  // down and up through the frame's event entry.
  void click(double x, double y);

  std::vector<std::pair<int, double>> automated;
};

struct BarEditorHostDeleter
{
  void operator()(BarEditorHost* host) const { host->release(); }
};
using BarEditorHostPtr = std::unique_ptr<BarEditorHost, BarEditorHostDeleter>;

// A host, a temporary profile and the instance's preset state, opened offscreen.
class BarEditorHostFixture
{
public:
  BarEditorHostFixture();
  ~BarEditorHostFixture();
  void reopen();

  PresetTestProfile profile;
  RecordingMasterController master;
  PresetState* state = nullptr;
  BarEditorHostPtr host;
};

}  // namespace zemtest
