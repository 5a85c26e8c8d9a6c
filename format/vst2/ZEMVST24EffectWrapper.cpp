// The VST2 effect.
#include "format/vst2/ZEMVST24EffectWrapper.h"

#include "format/vst2/ZEMVST24EditorWrapper.h"
#include "format/vst2/ZEMVST24HostText.h"
#include "format/vst2/ZEMVST24Ids.h"
#include "format/vst2/ZEMVST24MasterAudioEffect.h"
#include "format/vst2/ZEMVST24MasterController.h"
#include "format/vst2/ZEMVST24OpenView.h"
#include "format/vst2/ZEMVST24ParameterNames.h"
#include "core/FactoryPrograms.h"
#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "core/PresetLibraryData.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "format/common/ZEMMeterOutput.h"
#include "platform/vst2/AEffEditor.h"
#include "platform/win32/ZEMTickCount.h"

#include <cmath>
#include <cstring>

namespace {
// A value from outside as the product may see it: finite, within 0..1. False for NaN and
// infinities, which are dropped.
bool sanitizeValue (float& value)
{
	if (!std::isfinite (value))
		return false;
	value = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
	return true;
}

bool isCached (int index)
{
	return index >= 0 && index < ZEMVST24EffectWrapper::kCachedParameterCount;
}

bool isPseudo (int index)
{
	return index >= ZEMVST24EffectWrapper::kFirstPseudoId && index <= ZEMVST24EffectWrapper::kLastPseudoId;
}

int productFlags (int index)
{
	return isCached (index) ? getParameterFlags (index) : 0;
}
} // namespace

ZEMVST24EffectWrapper::ZEMVST24EffectWrapper (audioMasterCallback audioMaster)
: AudioEffectX (audioMaster, 1, kHostParameterCount)
{
	// The caches first: the product controller pushes its defaults into them while it is built.
	double defaults[kPresetParameterCount];
	getFactoryProgram (0, defaults, nullptr, nullptr);
	for (int i = 0; i < kCachedParameterCount; ++i)
	{
		const float value = i < kPresetParameterCount ? static_cast<float> (defaults[i]) : 0.0f;
		floatCache[i].store (value, std::memory_order_relaxed);
		parameterValues[i].store (static_cast<double> (value), std::memory_order_relaxed);
		processorDirty[i].store (false, std::memory_order_relaxed);
		editorDirty[i].store (false, std::memory_order_relaxed);
	}
	for (auto& pending : controllerPending)
		pending.store (false, std::memory_order_relaxed);
	for (auto& value : pseudoValues)
		value.store (0.0f, std::memory_order_relaxed);

	masterController.reset (new ZEMVST24MasterController (this));
	presetState = masterController->getPresetState ();
	productController.reset (new ZEMAlgorithmsTesterController (masterController.get ()));
	masterController->setProductController (productController.get ());
	masterAudioEffect.reset (new ZEMVST24MasterAudioEffect (this));
	processor.reset (new ZEMAlgorithmsTesterEffect ());
	processor->setMasterAudioProcessor (masterAudioEffect.get ());

	if (processor->canProcessFloat ())
		canProcessReplacing (true);
	canDoubleReplacing (processor->canProcessDouble ());
	setInitialDelay (processor->getLatencySamples ());
	setNumInputs (2);
	setNumOutputs (2);
	setUniqueID (kZEMVST24UniqueId);
	programsAreChunks (true);
	copyHostText (programName, kZEMVST24DefaultProgramName, kProgramNameSize - 1);
	// The editor object for the effect's whole life; the record announces it.
	setEditor (new ZEMVST24EditorWrapper (this));
	processor->resetProcessing ();
	publishOutputs ();
	productController->initialize ();
	constructed = true;
}

ZEMVST24EffectWrapper::~ZEMVST24EffectWrapper ()
{
	// The editor first: its view still talks to the product objects while it closes.
	AEffEditor* ownEditor = editor;
	AudioEffect::setEditor (nullptr);
	openView = nullptr;
	delete ownEditor;
	processor.reset ();
	productController.reset ();
	if (masterController)
		masterController->setProductController (nullptr);
	presetState = nullptr;
	masterController.reset ();
	masterAudioEffect.reset ();
}

void ZEMVST24EffectWrapper::setEditor (AEffEditor* newEditor)
{
	if (editor != newEditor)
		delete editor;
	AudioEffect::setEditor (newEditor);
}

// Hosts should not switch processing off or on, or change the rate, while their audio thread
// processes, but some do: the engine is reset or re-prepared by the next processing call.
void ZEMVST24EffectWrapper::suspend ()
{
	engineRequests.requestReset ();
}

void ZEMVST24EffectWrapper::resume ()
{
	engineRequests.requestReset ();
}

void ZEMVST24EffectWrapper::setSampleRate (float rate)
{
	// A rate that is no rate at all never reaches the engine.
	if (!std::isfinite (rate) || rate <= 0.0f)
		return;
	AudioEffectX::setSampleRate (rate);
	engineRequests.requestSampleRate (static_cast<double> (rate));
	// The processor's latency does not depend on the rate: reading it here is safe.
	setInitialDelay (processor->getLatencySamples ());
	noTail (true);
}

void ZEMVST24EffectWrapper::latencyChanged ()
{
	setInitialDelay (processor->getLatencySamples ());
	ioChanged ();
}

void ZEMVST24EffectWrapper::markChanged (int index)
{
	editorDirty[index].store (true, std::memory_order_release);
	processorDirty[index].store (true, std::memory_order_release);
	anyProcessorDirty.store (true, std::memory_order_release);
}

bool ZEMVST24EffectWrapper::storeValue (int index, float value)
{
	if (isCached (index))
	{
		if (value == floatCache[index].load (std::memory_order_relaxed))
			return false;
		floatCache[index].store (value, std::memory_order_relaxed);
		parameterValues[index].store (static_cast<double> (value), std::memory_order_relaxed);
		markChanged (index);
		return true;
	}
	if (isPseudo (index))
		pseudoChanged.store (true, std::memory_order_release);
	return false;
}

void ZEMVST24EffectWrapper::storeForwardedValue (int index, double value)
{
	if (isCached (index))
	{
		if (value == parameterValues[index].load (std::memory_order_relaxed))
			return;
		parameterValues[index].store (value, std::memory_order_relaxed);
		markChanged (index);
	}
	else if (index >= kFirstPseudoId && index <= kPseudoPresetChanged)
		pseudoChanged.store (true, std::memory_order_release);
}

void ZEMVST24EffectWrapper::setParameter (VstInt32 index, float value)
{
	if (!sanitizeValue (value))
		return;
	// The controller side runs on the GUI thread only; the host may be calling from its audio
	// thread, so the change waits there for runDeferredUpdates.
	if (storeValue (index, value))
		controllerPending[index].store (true, std::memory_order_release);
	else if (isPseudo (index))
	{
		pseudoValues[index - kFirstPseudoId].store (value, std::memory_order_relaxed);
		controllerPending[index].store (true, std::memory_order_release);
	}
}

float ZEMVST24EffectWrapper::getParameter (VstInt32 index)
{
	return isCached (index) ? floatCache[index].load (std::memory_order_relaxed) : 0.0f;
}

void ZEMVST24EffectWrapper::setParameterAutomated (VstInt32 index, float value)
{
	if (!sanitizeValue (value))
		return;
	applyOnGuiThread (index, value);
	callHost (audioMasterAutomate, index, 0, nullptr, value);
}

void ZEMVST24EffectWrapper::applyOnGuiThread (int index, double value)
{
	float single = static_cast<float> (value);
	if (!sanitizeValue (single))
		return;
	storeValue (index, single);
	if (index >= 0 && index <= kLastPseudoId)
		controllerPending[index].store (false, std::memory_order_relaxed);
	forwardToControllerSide (index, static_cast<double> (single));
}

void ZEMVST24EffectWrapper::forwardToControllerSide (int index, double value)
{
	ZEMVST24MasterController* master = masterController.get ();
	if (master && !master->isHostPush () && productController && !master->isEffectForwarding ())
	{
		master->setEffectForwarding (true);
		productController->setParameter (index, value);
		master->setEffectForwarding (false);
	}
	if (presetState && (productFlags (index) & kParamFlagPresetAndUndo) != 0)
		recordParameterChange (presetState, index, value);
	if (openView)
		openView->setParameter (index, value);
}

void ZEMVST24EffectWrapper::runDeferredUpdates ()
{
	for (int index = 0; index <= kLastPseudoId; ++index)
	{
		if (!controllerPending[index].exchange (false, std::memory_order_acquire))
			continue;
		const float value = isCached (index) ? floatCache[index].load (std::memory_order_relaxed)
		                                     : pseudoValues[index - kFirstPseudoId].load (std::memory_order_relaxed);
		forwardToControllerSide (index, static_cast<double> (value));
	}
}

void ZEMVST24EffectWrapper::editorIdle ()
{
	if (!processor)
		return;
	runDeferredUpdates ();
	// Without blocks the readings are the last block's again: no news, and the view shows
	// silence from "audio stopped" on until a block brings new ones.
	const bool readingsDue = !isAudioStopped ();
	for (int i = 0; i < kCachedParameterCount; ++i)
	{
		if (editorDirty[i].exchange (false, std::memory_order_acquire) && openView)
			openView->setParameter (i, parameterValues[i].load (std::memory_order_relaxed));
		// Never the processor itself: it belongs to the audio thread.
		if (readingsDue && i >= kParamFirstOutput && i <= kParamLastOutput)
		{
			const double reading = meterReadings.take (i);
			if (openView)
				openView->setParameter (i, reading);
			if (productController)
				productController->setParameter (i, reading);
		}
	}
	if (pseudoChanged.exchange (false, std::memory_order_acquire) && openView)
		openView->setParameter (kPseudoPresetChanged, 1.0);
	if (productController)
		productController->idle ();
}

void ZEMVST24EffectWrapper::editorTick ()
{
	const double blocks = static_cast<double> (processedBlocks.load (std::memory_order_acquire));
	// The host's rate, not the engine's: a block lasts its frames at the rate the host plays.
	const double rate = static_cast<double> (getSampleRate ());
	const double blockMilliseconds =
	    rate > 0.0 ? 1000.0 * static_cast<double> (lastBlockFrames.load (std::memory_order_relaxed)) / rate : 0.0;
	if (!audioWatch.look (blocks, ZEMPlatform::getTickCount (), blockMilliseconds))
		return;
	if (openView)
		openView->setParameter (kPseudoAudioStopped, 1.0);
	if (productController)
		productController->setParameter (kPseudoAudioStopped, 1.0);
}

void ZEMVST24EffectWrapper::editorOpened ()
{
	audioWatch.restartStopped (static_cast<double> (processedBlocks.load (std::memory_order_acquire)));
}

bool ZEMVST24EffectWrapper::isAudioStopped () const
{
	return audioWatch.isStopped (static_cast<double> (processedBlocks.load (std::memory_order_acquire)));
}

double ZEMVST24EffectWrapper::getParameterValue (int index) const
{
	return isCached (index) ? parameterValues[index].load (std::memory_order_relaxed) : 0.0;
}

void ZEMVST24EffectWrapper::publishOutputs ()
{
	for (int id = kParamFirstOutput; id <= kParamLastOutput; ++id)
	{
		double reading = 0.0;
		readMeterOutput (*processor, id, reading);   // 0 for an output the processor lacks
		meterReadings.publish (id, reading);
	}
}

bool ZEMVST24EffectWrapper::isProcessorDirty (int index) const
{
	return isCached (index) && processorDirty[index].load (std::memory_order_relaxed);
}

bool ZEMVST24EffectWrapper::isEditorDirty (int index) const
{
	return isCached (index) && editorDirty[index].load (std::memory_order_relaxed);
}

void ZEMVST24EffectWrapper::feedProcessor ()
{
	// Cleared before the scan: a change arriving meanwhile raises it again for the next call.
	if (!anyProcessorDirty.exchange (false, std::memory_order_acquire))
		return;
	for (int i = 0; i < kCachedParameterCount; ++i)
		if (processorDirty[i].exchange (false, std::memory_order_acquire))
			processor->setParameter (i, parameterValues[i].load (std::memory_order_relaxed));
}

template <typename Sample>
void ZEMVST24EffectWrapper::process (Sample** inputs, Sample** outputs, VstInt32 sampleFrames)
{
	// A new rate or a reset first, as it would have come before the changes that wait for this
	// call had the engine taken it at once.
	engineRequests.applyTo (*processor);
	feedProcessor ();
	if (!inputs || !outputs || !inputs[0] || !outputs[0] || sampleFrames <= 0)
		return;
	// A mono side has one channel: its second pointer is not read (the engine then takes the
	// left input for both sides, or writes the left output only).
	Sample* engineIn[2] = {inputs[0], isInputStereo () ? inputs[1] : nullptr};
	Sample* engineOut[2] = {outputs[0], isOutputStereo () ? outputs[1] : nullptr};
	processor->processBlock (engineIn, engineOut, static_cast<int> (sampleFrames));
	publishOutputs ();
	lastBlockFrames.store (static_cast<int32_t> (sampleFrames), std::memory_order_relaxed);
	processedBlocks.fetch_add (1, std::memory_order_release);
}

void ZEMVST24EffectWrapper::processReplacing (float** inputs, float** outputs, VstInt32 sampleFrames)
{
	process (inputs, outputs, sampleFrames);
}

void ZEMVST24EffectWrapper::processDoubleReplacing (double** inputs, double** outputs, VstInt32 sampleFrames)
{
	process (inputs, outputs, sampleFrames);
}

void ZEMVST24EffectWrapper::setProgramName (char* name)
{
	if (!name)
		return;
	runDeferredUpdates ();
	if (presetState && presetState->activeCurrent)
	{
		// Cut to what the record holds here, where the cut keeps UTF-8 characters whole.
		char taken[kPresetNameSize];
		copyHostText (taken, name, kPresetNameSize - 1);
		setPresetName (presetState->activeCurrent, taken);
	}
	if (openView)
		openView->setParameter (kPseudoPresetChanged, 0.0);
}

void ZEMVST24EffectWrapper::getProgramName (char* name)
{
	if (!name)
		return;
	runDeferredUpdates ();
	if (!presetState)
		copyHostText (name, programName, kVstMaxProgNameLen);
	else if (presetState->activeCurrent)
	{
		char record[kPresetNameSize + 1] = {};
		std::memcpy (record, presetState->activeCurrent->name, kPresetNameSize);
		copyHostText (name, record, kVstMaxProgNameLen);
	}
	else
		copyHostText (name, "current", kVstMaxProgNameLen);
}

bool ZEMVST24EffectWrapper::getProgramNameIndexed (VstInt32 /*category*/, VstInt32 index, char* text)
{
	if (!presetState || !text)
		return false;
	text[0] = 0;
	if (index < 0 || index >= kPresetCategoryEntrySlots || !applicationPresetTree)
		return true;
	const PresetCategory* category = applicationPresetTree->categories[0];
	if (!category || index >= category->entryCount || !category->entries[index])
		return true;
	const PresetTreeEntry* entry = category->entries[index];
	if (entry->factoryIndex >= 0)
	{
		char name[kFactoryProgramNameSize] = {};
		getFactoryProgram (entry->factoryIndex, nullptr, name, nullptr);
		copyHostText (text, name, kVstMaxProgNameLen);
	}
	else if (entry->fileName)
	{
		char name[kPresetFileNameSize + 1] = {};
		std::memcpy (name, entry->fileName, kPresetFileNameSize);
		copyHostText (text, name, kVstMaxProgNameLen);
	}
	return true;
}

void ZEMVST24EffectWrapper::getParameterLabel (VstInt32 /*index*/, char* label)
{
	copyHostText (label, " ", kVstMaxParamStrLen);
}

void ZEMVST24EffectWrapper::getParameterDisplay (VstInt32 index, char* text)
{
	if (!text)
		return;
	char display[kParameterTextSize] = {};
	if (isCached (index))
		::getParameterDisplay (index, static_cast<double> (floatCache[index].load (std::memory_order_relaxed)), display);
	copyHostText (text, display, kVstMaxParamStrLen);
}

void ZEMVST24EffectWrapper::getParameterName (VstInt32 index, char* text)
{
	if (!text)
		return;
	// The full names (up to 15 characters) stay available through the parameter properties.
	char name[kParameterTextSize] = {};
	::getParameterName (index, name);
	copyHostText (text, name, kVstMaxParamStrLen);
}

VstInt32 ZEMVST24EffectWrapper::getChunk (void** data, bool /*isPreset*/)
{
	if (!data)
		return 0;
	*data = nullptr;
	if (!productController)
		return 0;
	runDeferredUpdates ();
	try
	{
		return productController->getStateChunk (data);
	}
	catch (...)
	{
		*data = nullptr;   // no exception may reach the host
		return 0;
	}
}

VstInt32 ZEMVST24EffectWrapper::setChunk (void* data, VstInt32 byteSize, bool /*isPreset*/)
{
	if (!data)
		return -1;
	if (!productController)
	{
		applyOnGuiThread (kPseudoPresetChanged, 1.0);
		return -1;
	}
	runDeferredUpdates ();
	// Whatever its size, the chunk restores what it holds (a padded or cut chunk still brings
	// its setups back); only one whose image runs past the bytes, or a negative size, is
	// refused, and that changes nothing, so the view has nothing to hear of either.
	bool accepted = false;
	try
	{
		accepted = productController->setStateChunk (data, byteSize);
	}
	catch (...)
	{
		// No exception may reach the host; a restore cut short may have changed a part.
		applyOnGuiThread (kPseudoPresetChanged, 1.0);
		return -1;
	}
	if (!accepted)
		return -1;
	applyOnGuiThread (kPseudoPresetChanged, 1.0);
	return 0;
}

bool ZEMVST24EffectWrapper::canParameterBeAutomated (VstInt32 index)
{
	return (productFlags (index) & kParamFlagAutomatable) != 0;
}

bool ZEMVST24EffectWrapper::getParameterProperties (VstInt32 index, VstParameterProperties* properties)
{
	if (!properties)
		return false;
	const bool isSwitch = index == kParamOnOff || index == kParamBandIndication || index == kParamBandMonitoring ||
	                      index == kParamExpandView;
	properties->flags = isSwitch ? (kVstParameterIsSwitch | kVstParameterUsesFloatStep) : kVstParameterUsesFloatStep;
	const float step = isSwitch ? 1.0f : 0.001f;
	properties->stepFloat = step;
	properties->smallStepFloat = step;
	properties->largeStepFloat = step;
	// The short label is the abbreviation; the long one carries the full name that the
	// parameter-name opcode has to cut to eight characters. A parameter without a short name
	// (the hidden switch) has no label at all.
	char shortName[kVST24ShortNameLength + 1] = {};
	getParameterShortName (index, shortName);
	char fullName[kParameterTextSize] = {};
	if (shortName[0] != 0)
		::getParameterName (index, fullName);
	copyHostText (properties->label, fullName, kVstMaxLabelLen - 1);
	copyHostText (properties->shortLabel, shortName, kVstMaxShortLabelLen - 1);
	return true;
}

bool ZEMVST24EffectWrapper::setSpeakerArrangement (VstSpeakerArrangement* input, VstSpeakerArrangement* output)
{
	if (!input || !output)
		return false;
	const VstInt32 ins = input->numChannels;
	const VstInt32 outs = output->numChannels;
	const bool accepted = (ins == 1 && outs == 1) || (ins == 1 && outs == 2) || (ins == 2 && outs == 2);
	inputStereo.store (!accepted || ins == 2, std::memory_order_relaxed);
	outputStereo.store (!accepted || outs == 2, std::memory_order_relaxed);
	return accepted;
}

bool ZEMVST24EffectWrapper::getEffectName (char* name)
{
	copyHostText (name, kZEMVST24EffectName, kVstMaxEffectNameLen);
	return true;
}

bool ZEMVST24EffectWrapper::getVendorString (char* text)
{
	copyHostText (text, kZEMVST24VendorString, kVstMaxVendorStrLen);
	return true;
}

bool ZEMVST24EffectWrapper::getProductString (char* text)
{
	copyHostText (text, kZEMVST24ProductString, kVstMaxProductStrLen);
	return true;
}

VstInt32 ZEMVST24EffectWrapper::getVendorVersion ()
{
	return kZEMVST24VendorVersion;
}

VstInt32 ZEMVST24EffectWrapper::getPlugCategory ()
{
	return kPlugCategSpacializer;
}
