// The VST2 effect: one per plug-in instance. It owns the product's processor and controller, the
// instance's host services (and through them the PresetState), and keeps a cache of the 45
// product parameters from which the processor is fed at its next processing call and the
// controller side (product controller, undo record, open view) on the GUI thread.
//
// Threads: a host may call setParameter on any thread, the processing calls on its audio thread,
// everything else on its GUI thread. The host's setParameter therefore only stores the value and
// raises flags; the processing call hands flagged values to the processor, and the GUI thread's
// runDeferredUpdates (from the editor idle and before every chunk or program-name operation)
// hands them to the controller side. The flags are atomics, so neither side ever waits.
// A new sample rate and suspend/resume, which re-prepare the engine, wait the same way for the
// next processing call (ZEMEngineRequests).
// The meter readings go the other way: the processing call reads the processor's output values
// after every block (the reading also restarts the peak measurement, on the audio thread where
// the engine lives) and publishes them (ZEMVST24MeterReadings), from which the editor's idle
// takes them, with every peak and over since the previous idle. The processing call also counts
// its blocks and keeps the last one's frames (ZEMAudioStoppedWatch watches the count on
// the tick count): when they stop coming, the editor's timer tick sends "audio stopped" (88), and
// the idle hands on no more readings until a block comes. An editor that opens shows silence
// until the first block after it.
#pragma once

#include "core/ParameterIds.h"
#include "format/common/ZEMAudioStoppedWatch.h"
#include "format/common/ZEMEngineRequests.h"
#include "format/vst2/ZEMVST24MeterReadings.h"
#include "platform/vst2/AudioEffectX.h"

#include <atomic>
#include <cstdint>
#include <memory>

struct PresetState;
class ZEMAlgorithmsTesterController;
class ZEMAlgorithmsTesterEffect;
class ZEMVST24MasterAudioEffect;
class ZEMVST24MasterController;
class ZEMVST24OpenView;

class ZEMVST24EffectWrapper : public AudioEffectX
{
public:
	static constexpr int kCachedParameterCount = 45;   // product parameters 0..44
	static constexpr int kFirstPseudoId = 45;
	static constexpr int kLastPseudoId = 123;
	static constexpr int kHostParameterCount = 8;      // 0..7 are visible to the host
	static constexpr int kProgramNameSize = 25;        // 24 characters and the terminator

	explicit ZEMVST24EffectWrapper (audioMasterCallback audioMaster);
	~ZEMVST24EffectWrapper () override;

	void suspend () override;
	void resume () override;
	void setSampleRate (float rate) override;
	void processReplacing (float** inputs, float** outputs, VstInt32 sampleFrames) override;
	void processDoubleReplacing (double** inputs, double** outputs, VstInt32 sampleFrames) override;

	// The host's change, on any thread: caches and flags only.
	void setParameter (VstInt32 index, float value) override;
	float getParameter (VstInt32 index) override;
	// A change the plug-in makes itself on the GUI thread, told to the host as automation.
	void setParameterAutomated (VstInt32 index, float value) override;

	VstInt32 getProgram () override { return 0; }
	void setProgram (VstInt32 /*program*/) override {}
	void setProgramName (char* name) override;
	void getProgramName (char* name) override;
	bool getProgramNameIndexed (VstInt32 category, VstInt32 index, char* text) override;
	void getParameterLabel (VstInt32 index, char* label) override;
	void getParameterDisplay (VstInt32 index, char* text) override;
	void getParameterName (VstInt32 index, char* text) override;
	VstInt32 getChunk (void** data, bool isPreset) override;
	VstInt32 setChunk (void* data, VstInt32 byteSize, bool isPreset) override;

	bool canParameterBeAutomated (VstInt32 index) override;
	bool getParameterProperties (VstInt32 index, VstParameterProperties* properties) override;
	bool setSpeakerArrangement (VstSpeakerArrangement* input, VstSpeakerArrangement* output) override;
	bool getEffectName (char* name) override;
	bool getVendorString (char* text) override;
	bool getProductString (char* text) override;
	VstInt32 getVendorVersion () override;
	VstInt32 getPlugCategory () override;

	// The processor's latency changed: the new initial delay, and the host told of it.
	virtual void latencyChanged ();

	// GUI thread: a change of the plug-in's own (from the controller side or the preset
	// system): caches, flags, then at once the product controller, the undo record and the view.
	void applyOnGuiThread (int index, double value);
	// GUI thread: hands the host's changes since the last call to the controller side.
	void runDeferredUpdates ();
	// GUI thread, the editor's idle: deferred changes, changed values to the open view, the
	// meter readings since the previous idle to the view and the product controller (none while
	// audio is stopped), a pseudo-id change as 85, and the product controller's idle.
	void editorIdle ();
	// GUI thread, a tick of the open view's own timer: "audio stopped" (88) to the view and the
	// product controller when blocks no longer come (see ZEMAudioStoppedWatch).
	void editorTick ();
	// GUI thread: the editor's ticks have seen no block for a while (or none since the editor
	// opened), nor has one come since.
	bool isAudioStopped () const;
	// GUI thread, an editor opens: whether blocks still come is not known until one does, so
	// audio counts as stopped until then.
	void editorOpened ();

	// The open view of the editor (null while closed); the editor object sets it.
	void setOpenView (ZEMVST24OpenView* view) { openView = view; }
	ZEMVST24OpenView* getOpenView () const { return openView; }
	// Owned: deleted first when the effect is destroyed.
	void setEditor (AEffEditor* newEditor) override;

	bool isConstructed () const { return constructed; }
	bool isInputStereo () const { return inputStereo.load (std::memory_order_relaxed); }
	bool isOutputStereo () const { return outputStereo.load (std::memory_order_relaxed); }
	double getParameterValue (int index) const;
	// What the caches hold, for the controller side and checks.
	bool isProcessorDirty (int index) const;
	bool isEditorDirty (int index) const;
	bool isPseudoChanged () const { return pseudoChanged.load (std::memory_order_relaxed); }
	// Branch 2 of the controller's setParameter: a value for the processor and the view only.
	void storeForwardedValue (int index, double value);

	ZEMAlgorithmsTesterEffect* getProcessor () const { return processor.get (); }
	ZEMAlgorithmsTesterController* getProductController () const { return productController.get (); }
	ZEMVST24MasterController* getMasterController () const { return masterController.get (); }
	ZEMVST24MasterAudioEffect* getMasterAudioEffect () const { return masterAudioEffect.get (); }
	PresetState* getPresetState () const { return presetState; }

private:
	// A product parameter's new cached value is due to the view and the processor.
	void markChanged (int index);
	// Caches and flags of one change (nothing when the value is the cached one); true when a
	// product parameter's cached value changed.
	bool storeValue (int index, float value);
	// Steps after the caches: product controller, undo record, open view.
	void forwardToControllerSide (int index, double value);
	template <typename Sample>
	void process (Sample** inputs, Sample** outputs, VstInt32 sampleFrames);
	void feedProcessor ();
	// The processor's output values into meterReadings; on the thread that owns the processor
	// at the time (the audio thread, or the constructing thread before the host has the effect).
	void publishOutputs ();

	char programName[kProgramNameSize];
	std::atomic<bool> inputStereo {true};
	std::atomic<bool> outputStereo {true};
	std::unique_ptr<ZEMAlgorithmsTesterEffect> processor;
	std::unique_ptr<ZEMVST24MasterAudioEffect> masterAudioEffect;
	std::unique_ptr<ZEMAlgorithmsTesterController> productController;
	std::unique_ptr<ZEMVST24MasterController> masterController;
	PresetState* presetState = nullptr;   // owned by the master controller
	ZEMVST24OpenView* openView = nullptr;
	bool constructed = false;

	std::atomic<float> floatCache[kCachedParameterCount];
	std::atomic<double> parameterValues[kCachedParameterCount];
	std::atomic<bool> processorDirty[kCachedParameterCount];
	std::atomic<bool> anyProcessorDirty {false};
	std::atomic<bool> editorDirty[kCachedParameterCount];
	std::atomic<bool> pseudoChanged {false};
	// The host's changes not yet handed to the controller side (ids 0..123).
	std::atomic<bool> controllerPending[kLastPseudoId + 1];
	std::atomic<float> pseudoValues[kLastPseudoId + 1 - kFirstPseudoId];
	ZEMEngineRequests engineRequests;
	ZEMVST24MeterReadings meterReadings;
	// Blocks processed, the sign of processing the editor's ticks watch; the audio thread only
	// increments it.
	std::atomic<uint32_t> processedBlocks {0};
	static_assert (std::atomic<uint32_t>::is_always_lock_free, "counting blocks must not lock the audio thread");
	// The last block's frames, written by the audio thread before the count moves: at the host's
	// rate, how long the watch waits at least.
	std::atomic<int32_t> lastBlockFrames {0};
	ZEMAudioStoppedWatch audioWatch;   // GUI thread
};
