// The VST3 deliverable's editor: the editor host with the preset bar, bound to the VST3 edit
// controller that created it. Opening pushes the controller's current values (so the panel is
// right before the first tick); a GUI edit becomes a host edit; the idle tick watches the
// "Processing" heartbeat and sends "audio stopped" (88) when it stands still; every size the
// frame takes (the zoom, the panel) is asked of the host through IPlugFrame::resizeView, unless the
// host's window has it already, and the size the host may ask for is that size alone. GUI thread
// only.
#pragma once

#include "gui/host/ZEMVSTGUIEditorWrapperV4_PresetBar.h"

namespace Corvelind {

class ZEMVST3ControllerWrapper;

class ZEMVST3EditorWrapper : public ZEMVSTGUIEditorWrapperV4_PresetBar
{
public:
	// The pseudo id "audio stopped".
	static constexpr int kAudioStoppedId = 88;

	explicit ZEMVST3EditorWrapper (ZEMVST3ControllerWrapper* controller);
	~ZEMVST3EditorWrapper () override;

	bool PLUGIN_API open (void* parent, const VSTGUI::PlatformType& type = VSTGUI::kDefaultNative) override;

	// The controller's current value of every id 0..44, to the product editor and the bar; then
	// "audio stopped" while the controller knows audio to be stopped.
	void pushCurrentValues ();
	// The controller was terminated: its product objects are gone, so the editor closes and lets
	// go of its state and product controller; it stays a view the host may still remove.
	void controllerTerminated ();

	// ---- graphical engine
	void automateParameter (int id, double value) override;
	void setHostDirty (bool dirty) override;
	void setEditorSize (int width, int height) override;
	void onIdleTick () override;

	// ---- IPlugView: the host may not size the view; it follows the editor's own size.
	Steinberg::tresult PLUGIN_API canResize () override { return Steinberg::kResultFalse; }

	// Both limits at once; false (nothing stored) when the maximum is below the minimum in
	// either direction. A frame whose size falls outside the new limits asks the host for the
	// size clamped into them.
	bool setSizeConstraints (int minWidth, int minHeight, int maxWidth, int maxHeight);
	// Asks the host to give the view width x height; false when the size lies outside the
	// limits, there is no plug-in frame or the host refuses.
	bool requestHostResize (int width, int height);

	// The controller while it is alive and initialised, else null; null for good once the
	// controller this view was made by has been terminated.
	ZEMVST3ControllerWrapper* getVST3Controller () const;

	bool controllerWasTerminated {false};

	OBJ_METHODS (ZEMVST3EditorWrapper, ZEMVSTGUIEditorWrapperV4_PresetBar)
};

} // namespace Corvelind
