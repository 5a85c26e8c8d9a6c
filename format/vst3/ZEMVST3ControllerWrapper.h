// The VST3 edit controller and, at the same time, the instance's ZEMMasterController: it
// registers the host parameters, owns the product controller and the PresetState, stores the
// controller state as the product's state chunk, loads the processor's state into the
// parameters, and fans every controller-side value change out to the product controller, the
// undo record and the open editors. GUI thread only.
#pragma once

#include "format/common/ZEMAudioStoppedWatch.h"
#include "format/vst3/ZEMVST3EditorList.h"
#include "core/ZEMMasterController.h"

#include "public.sdk/source/vst/vsteditcontroller.h"

class ZEMAlgorithmsTesterController;

namespace Corvelind {

class ZEMVST3ControllerWrapper : public Steinberg::Vst::EditControllerEx1, public ZEMMasterController
{
public:
	// The controller state is a chunk of about 1.8 KiB; a host stream longer than this is no
	// state of ours and is refused without reading on.
	static constexpr Steinberg::int32 kMaxStateBytes = 64 * 1024;

	ZEMVST3ControllerWrapper ();
	~ZEMVST3ControllerWrapper () override;

	// The factory's create function: a new instance with one reference, as its edit controller.
	static Steinberg::FUnknown* createInstance (void* context);

	Steinberg::tresult PLUGIN_API initialize (Steinberg::FUnknown* context) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API terminate () SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API setComponentState (Steinberg::IBStream* state) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API setState (Steinberg::IBStream* state) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API getState (Steinberg::IBStream* state) SMTG_OVERRIDE;
	// Index checks the SDK base leaves to a throwing container: no exception may reach a host.
	Steinberg::tresult PLUGIN_API getParameterInfo (Steinberg::int32 paramIndex, Steinberg::Vst::ParameterInfo& info) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API getUnitInfo (Steinberg::int32 unitIndex, Steinberg::Vst::UnitInfo& info) SMTG_OVERRIDE;
	// A host that hands no text buffer gets a refusal, not a crash.
	Steinberg::tresult PLUGIN_API getParamStringByValue (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue valueNormalized,
	                                                     Steinberg::Vst::String128 string) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API getParamValueByString (Steinberg::Vst::ParamID id, Steinberg::Vst::TChar* string,
	                                                     Steinberg::Vst::ParamValue& valueNormalized) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API setParamNormalized (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API notify (Steinberg::Vst::IMessage* message) SMTG_OVERRIDE;
	Steinberg::IPlugView* PLUGIN_API createView (Steinberg::FIDString name) SMTG_OVERRIDE;
	void editorAttached (Steinberg::Vst::EditorView* editor) SMTG_OVERRIDE;
	void editorRemoved (Steinberg::Vst::EditorView* editor) SMTG_OVERRIDE;
	// An editor going away leaves both lists, so no value is ever sent to it.
	void editorDestroyed (Steinberg::Vst::EditorView* editor) SMTG_OVERRIDE;

	// ZEMMasterController
	void setParameter (int id, double value) override;
	int writeGlobalSetting (int index, double value) override;
	int readGlobalSetting (int index, double* value) override;
	bool sendMessageToProcessor (const void* data, int size) override;
	PresetState* getPresetState () override { return presetState; }
	ZEMBaseParametersController* getParametersController () override;
	ZEMBaseEditor* getEditor () override;

	// The "Processing" heartbeat, which every block with frames moves, as the host last passed it.
	double getHeartbeatValue () const { return heartbeatValue; }
	// GUI thread, whenever the heartbeat arrives, an editor ticks or opens: "audio stopped" goes
	// out when the heartbeat has stood still long enough on the tick count (ZEMAudioStoppedWatch);
	// how many editors look, and how often, changes nothing.
	void watchHeartbeat ();
	const ZEMVST3EditorList& getOpenEditors () const { return openEditors; }
	// Between a successful initialize and terminate.
	bool isInitialized () const { return initialized; }
	// From "audio stopped" until the host passes a heartbeat the ticks have not seen, which only
	// a block brings.
	bool isAudioStopped () const { return heartbeatWatch.isStopped (heartbeatValue); }
	ZEMAlgorithmsTesterController* getProductController () const { return productController; }

	OBJ_METHODS (ZEMVST3ControllerWrapper, EditControllerEx1)
	REFCOUNT_METHODS (EditControllerEx1)

protected:
	// The product controller initialize creates, with this object as its master (a test may
	// supply one that watches what reaches it).
	virtual ZEMAlgorithmsTesterController* createProductController ();

private:
	void registerParameters ();
	void releaseProductObjects ();
	// A value to every open editor, in the order they were attached.
	void sendToOpenEditors (int id, double value);
	// "Audio stopped" (88 = 1.0) to the product controller and every open editor.
	void sendAudioStopped ();

	ZEMAlgorithmsTesterController* productController = nullptr;
	PresetState* presetState = nullptr;
	double heartbeatValue = 0.0;
	double longestBlockMilliseconds = 0.0;   // the longest block the processor said it may be given
	ZEMAudioStoppedWatch heartbeatWatch;
	bool settingParameter = false;   // re-entry guard of setParameter, not a lock
	// The SDK base refuses a second initialize only when the first brought a host context.
	bool initialized = false;
	ZEMVST3EditorList openEditors;
	// Every editor this controller made that still exists (open or not): at terminate each lets
	// go of the product objects that go then.
	ZEMVST3EditorList liveEditors;
};

} // namespace Corvelind
