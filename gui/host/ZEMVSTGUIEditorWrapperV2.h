// The editor host made ready for the preset bar and the hosts: a 52-point strip above the
// product's view (the preset bar's place), one fixed size for the host, the idle tick on the
// editor's own 30 ms timer, the kit's begin and end of edits passed to the SDK edit controller,
// and the host's parameter-finder query. Constructing one starts the process-wide idle handler.
//
// A class above that overrides close (the preset bar's editor) closes in its own destructor
// too: this destructor closes an editor destroyed open, but reaches only this class's close.
#pragma once

#include <array>

#include "gui/host/ZEMVSTGUIEditorWrapperV1.h"
#include "pluginterfaces/vst/ivstplugview.h"

namespace Corvelind
{

class ZEMVSTGUIEditorWrapperV2 : public ZEMVSTGUIEditorWrapperV1, public Steinberg::Vst::IParameterFinder
{
public:
  // Height of the preset bar strip above the product's view, in points.
  static constexpr int32_t kPresetBarHeight = 52;
  // The editor's own timer period.
  static constexpr int32_t kEditorTimerMilliseconds = 30;
  // The product's parameter ids are 0..44.
  static constexpr int32_t kParameterCount = 45;

  ZEMVSTGUIEditorWrapperV2(void* controller, void* reserved, ZEMProductEditorFactory factory = nullptr);
  ~ZEMVSTGUIEditorWrapperV2() override;

  // The frame spans the product's view plus the strip; the main container sits below it.
  bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType& type = VSTGUI::kDefaultNative) override;
  void PLUGIN_API close() override;

  // ---- IPlugView. The host's run loop, when the host offers one, serves the open frame only
  // (the SDK base): nothing of it is kept once the view is removed, since some hosts destroy
  // their run loop with their last plug-in instance, before the module unloads.
  Steinberg::tresult PLUGIN_API checkSizeConstraint(Steinberg::ViewRect* rect) override;
  // ---- IParameterFinder: no parameter is found under any point.
  Steinberg::tresult PLUGIN_API findParameter(Steinberg::int32 xPos, Steinberg::int32 yPos,
                                              Steinberg::Vst::ParamID& resultTag) override;

  // ---- kit control listener: begin and end of a control's edit gesture, for the host. Only the
  // parameters the user edits pass (other tags, even below 45, are no host parameters); each
  // begin reaches the host once and is ended once, and close ends every edit still open.
  void controlBeginEdit(VSTGUI::CControl* control) override;
  void controlEndEdit(VSTGUI::CControl* control) override;
  // ---- the kit's second route for the same gestures does nothing here.
  void beginEdit(int32_t index) override;
  void endEdit(int32_t index) override;

  // ---- the editor timer's tick: the idle tick, then the frame's idle unless the kit
  // invalidates dirty views at once.
  VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) override;

  double getMinimumWidth() const { return minimumWidth; }
  double getMinimumHeight() const { return minimumHeight; }
  double getMaximumWidth() const { return maximumWidth; }
  double getMaximumHeight() const { return maximumHeight; }
  // Sets minimum and maximum to one size (the adapters do at each resize).
  void setFixedSize(double width, double height);
  // How many begins of a parameter the host has not seen ended yet (0 or 1).
  int getOpenHostEdits(int id) const;

  OBJ_METHODS(ZEMVSTGUIEditorWrapperV2, Steinberg::Vst::VSTGUIEditor)
  DEFINE_INTERFACES
    DEF_INTERFACE(Steinberg::Vst::IParameterFinder)
  END_DEFINE_INTERFACES(Steinberg::Vst::VSTGUIEditor)
  REFCOUNT_METHODS(Steinberg::Vst::VSTGUIEditor)

protected:
  double minimumWidth = 0.0;
  double minimumHeight = 0.0;
  double maximumWidth = 0.0;
  double maximumHeight = 0.0;

private:
  void endOpenHostEdits();
  // Begins per parameter id seen from the kit and not yet ended.
  std::array<int32_t, kParameterCount> openEdits{};
};

}  // namespace Corvelind
