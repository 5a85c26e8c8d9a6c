// The VST2 deliverable's editor view: the editor host with the preset bar, bound to the
// instance's master controller. A GUI edit goes to the host (as a completed edit where the host
// automates the parameter) and then, with its exact value, to the product controller; the
// host-dirty request reaches the host as an automation of index 8; every new frame size is asked
// of the host through the plug frame (the editor object), which resizes the host's window.
//
// It is the effect's open view while the host's editor window is open: the effect hands it every
// value change on the GUI thread.
#pragma once

#include "format/vst2/ZEMVST24OpenView.h"
#include "gui/host/ZEMVSTGUIEditorWrapperV4_PresetBar.h"

class ZEMVST24MasterController;

class ZEMViewWrapper : public Corvelind::ZEMVSTGUIEditorWrapperV4_PresetBar, public ZEMVST24OpenView
{
public:
  // The index the host-dirty request automates: one past the host's last parameter.
  static constexpr int kHostDirtyIndex = 8;

  // The product editor comes from the process-wide factory (editorHostSettings()).
  explicit ZEMViewWrapper(ZEMVST24MasterController* masterController);

  // The base's open; the host is asked for the frame's size once, when the open is complete
  // (the panel and the zoom each size the frame while it opens).
  bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType& type = VSTGUI::kDefaultNative) override;

  // ---- graphical engine
  void automateParameter(int id, double value) override;
  void setHostDirty(bool dirty) override;
  // The base's sizing, then the host is asked for the frame's new size.
  void setEditorSize(int width, int height) override;

  // The open view and the editor host receive values the same way.
  void setParameter(int id, double value) override;
  // The base's tick, then the effect's (which watches whether blocks still come).
  void onIdleTick() override;
  // The size the frame takes at open follows the instance's GUI zoom, so the view's size
  // (what the host is told before opening) is the zoomed one from here on.
  void setPresetState(PresetState* state) override;

  ZEMVST24MasterController* getMasterController() const { return masterController; }

private:
  // Asks the host, through the plug frame, for the frame's current size.
  void requestHostSize();

  ZEMVST24MasterController* masterController;
  bool opening = false;
};
