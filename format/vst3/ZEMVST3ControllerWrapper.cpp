// The VST3 edit controller and the instance's ZEMMasterController.
#include "format/vst3/ZEMVST3ControllerWrapper.h"

#include "format/vst3/ZEMVST3EditorWrapper.h"
#include "format/vst3/ZEMVST3Ids.h"
#include "format/vst3/ZEMVST3ParameterWrapper.h"
#include "format/vst3/ZEMVST3StreamValues.h"
#include "format/common/ZEMMeterOutput.h"
#include "core/FactoryPrograms.h"
#include "core/MessageLimits.h"
#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/SettingsStore.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "platform/win32/ZEMTickCount.h"

#include "pluginterfaces/vst/ivstmessage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Corvelind {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {
struct HostParameter
{
	int id;
	const char* shortTitle;
	int32 stepCount;
	int32 flags;
};

// The product's host parameters in registration order; titles come from the parameter model.
const HostParameter kHostParameters[] = {
	{kParamOnOff, "", 1, ParameterInfo::kIsHidden},
	{kParamNonlinearity, "Nonlin", 0, ParameterInfo::kCanAutomate},
	{kParamZoom, "Zoom", 0, ParameterInfo::kCanAutomate},
	{kParamBandIndication, "BndInd", 1, ParameterInfo::kCanAutomate},
	{kParamBandMonitoring, "BndMon", 1, ParameterInfo::kCanAutomate},
	{kParamHighPassFreq, "HPFreq", 0, ParameterInfo::kCanAutomate},
	{kParamLowPassFreq, "LPFreq", 0, ParameterInfo::kCanAutomate},
	{kParamExpandView, "Expand", 1, ParameterInfo::kCanAutomate},
	{kParamLevelL, "Level L", 0, ParameterInfo::kIsReadOnly},
	{kParamLevelR, "Level R", 0, ParameterInfo::kIsReadOnly},
	{kParamRmsL, "RMS L", 0, ParameterInfo::kIsReadOnly},
	{kParamRmsR, "RMS R", 0, ParameterInfo::kIsReadOnly},
	{kParamPeakHoldL, "Peak L", 0, ParameterInfo::kIsReadOnly},
	{kParamPeakHoldR, "Peak R", 0, ParameterInfo::kIsReadOnly},
	{kParamOverL, "Over L", 0, ParameterInfo::kIsReadOnly},
	{kParamOverR, "Over R", 0, ParameterInfo::kIsReadOnly},
	{kParamCorrelation, "Correl", 0, ParameterInfo::kIsReadOnly},
	{kParamBalance, "Balance", 0, ParameterInfo::kIsReadOnly},
	{kParamScopeSlot, "SlotNum", 0, ParameterInfo::kIsReadOnly},
};

// A host value made safe for the product: finite and within 0..1.
bool sanitizeValue (double& value)
{
	if (!std::isfinite (value))
		return false;
	value = value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value;
	return true;
}

// The container adopts a parameter's reference once it holds it; when storing it fails the
// reference is released here and the failure passes on.
void addParameterTo (ParameterContainer& container, Parameter* parameter)
{
	try
	{
		container.addParameter (parameter);
	}
	catch (...)
	{
		parameter->release ();
		throw;
	}
}

int productFlags (ParamID id)
{
	return id < static_cast<ParamID> (kProductParameterCount) ? getParameterFlags (static_cast<int> (id)) : 0;
}
} // namespace

ZEMVST3ControllerWrapper::ZEMVST3ControllerWrapper () = default;

ZEMVST3ControllerWrapper::~ZEMVST3ControllerWrapper ()
{
	releaseProductObjects ();
}

FUnknown* ZEMVST3ControllerWrapper::createInstance (void* /*context*/)
{
	return static_cast<IEditController*> (new ZEMVST3ControllerWrapper ());
}

void ZEMVST3ControllerWrapper::releaseProductObjects ()
{
	// The editors hold the product objects too: they let go first and receive nothing more.
	openEditors.clear ();
	for (int i = 0; i < liveEditors.size (); ++i)
		if (auto* editor = dynamic_cast<ZEMVST3EditorWrapper*> (liveEditors.at (i)))
			editor->controllerTerminated ();
	liveEditors.clear ();
	delete productController;
	productController = nullptr;
	if (presetState)
		releasePresetState (presetState);
	presetState = nullptr;
	openEditors.clear ();
}

void ZEMVST3ControllerWrapper::registerParameters ()
{
	double defaults[kPresetParameterCount];
	getFactoryProgram (0, defaults, nullptr, nullptr);
	for (const HostParameter& parameter : kHostParameters)
	{
		char title[kParameterTextSize] = {};
		getParameterName (parameter.id, title);
		// An output no block has set yet reads as silence shows it (the bar meters centred).
		const double defaultValue =
		    parameter.id < kPresetParameterCount ? defaults[parameter.id] : silentMeterOutput (parameter.id);
		addParameterTo (parameters, new ZEMVST3ParameterWrapper (parameter.id, title, parameter.shortTitle, " ",
		                                                         parameter.flags, defaultValue, parameter.stepCount));
	}
	addParameterTo (parameters, new Parameter (STR16 ("Bypass"), kZEMVST3BypassId, nullptr, 0.0, 1,
	                                           ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass));
	addParameterTo (parameters, new Parameter (STR16 ("Processing"), kZEMVST3ProcessingId, nullptr, 0.0, 0,
	                                           ParameterInfo::kIsReadOnly));
}

ZEMAlgorithmsTesterController* ZEMVST3ControllerWrapper::createProductController ()
{
	return new ZEMAlgorithmsTesterController (this);
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::initialize (FUnknown* context)
{
	if (initialized)
		return kResultFalse;
	const tresult result = EditControllerEx1::initialize (context);
	if (result != kResultOk)
		return result;
	releaseProductObjects ();
	settingParameter = false;
	heartbeatValue = 0.0;
	longestBlockMilliseconds = 0.0;
	heartbeatWatch = ZEMAudioStoppedWatch ();
	// No exception may reach the host: without memory the controller stays uninitialised.
	try
	{
		registerParameters ();
		// The product controller pushes its defaults while it is being built; with no product
		// objects attached yet they reach only the host parameters.
		productController = createProductController ();
		presetState = new PresetState (this);
		productController->initialize ();
	}
	catch (...)
	{
		releaseProductObjects ();
		EditControllerEx1::terminate ();
		return kOutOfMemory;
	}
	initialized = true;
	return result;
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::terminate ()
{
	initialized = false;
	releaseProductObjects ();
	return EditControllerEx1::terminate ();
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::setComponentState (IBStream* state)
{
	if (!state)
		return kResultOk;
	setParamNormalized (kPseudoGestureBegin, 1.0);
	for (int id = 0; id <= kPresetParameterCount; ++id)
	{
		double value = -1.0;
		if (!readStreamDouble (state, value))
			value = -1.0;
		// The processor's -1.0 placeholders (and anything else outside 0..1) are skipped.
		if (value >= 0.0 && value <= 1.0)
			setParamNormalized (id < kPresetParameterCount ? static_cast<ParamID> (id)
			                                               : static_cast<ParamID> (kZEMVST3BypassId),
			                    value);
	}
	setParamNormalized (kPseudoGestureEnd, 1.0);
	return kResultOk;
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::setState (IBStream* state)
{
	if (!state || !productController)
		return kResultFalse;
	try
	{
		// Read from where the host's stream stands, at most one byte beyond the cap.
		std::vector<char> bytes (static_cast<size_t> (kMaxStateBytes) + 1);
		int32 total = 0;
		while (total < static_cast<int32> (bytes.size ()))
		{
			int32 read = 0;
			if (state->read (bytes.data () + total, static_cast<int32> (bytes.size ()) - total, &read) != kResultOk || read <= 0)
				break;
			total += read;
		}
		if (total > kMaxStateBytes)
			return kResultFalse;
		// Whatever its size, the chunk restores what it holds (a padded or cut chunk still
		// brings its setups back); only one whose image runs past the bytes is refused, and
		// that changes nothing.
		return productController->setStateChunk (bytes.data (), total) ? kResultOk : kResultFalse;
	}
	catch (...)
	{
		return kOutOfMemory;   // no exception may reach the host
	}
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::getState (IBStream* state)
{
	if (!state || !productController)
		return kResultFalse;
	void* data = nullptr;
	int size = 0;
	try
	{
		size = productController->getStateChunk (&data);
	}
	catch (...)
	{
		return kOutOfMemory;   // no exception may reach the host
	}
	if (size <= 0 || !data)
		return kResultFalse;
	int32 written = 0;
	if (state->write (data, size, &written) != kResultOk || written != size)
		return kResultFalse;
	return kResultOk;
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::getParameterInfo (int32 paramIndex, ParameterInfo& info)
{
	if (paramIndex < 0 || paramIndex >= getParameterCount ())
		return kInvalidArgument;
	return EditControllerEx1::getParameterInfo (paramIndex, info);
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::getUnitInfo (int32 unitIndex, UnitInfo& info)
{
	if (unitIndex < 0 || unitIndex >= getUnitCount ())
		return kInvalidArgument;
	return EditControllerEx1::getUnitInfo (unitIndex, info);
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::getParamStringByValue (ParamID id, ParamValue valueNormalized,
                                                                   String128 string)
{
	if (!string)
		return kInvalidArgument;
	return EditControllerEx1::getParamStringByValue (id, valueNormalized, string);
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::getParamValueByString (ParamID id, TChar* string,
                                                                   ParamValue& valueNormalized)
{
	if (!string)
		return kInvalidArgument;
	return EditControllerEx1::getParamValueByString (id, string, valueNormalized);
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::setParamNormalized (ParamID id, ParamValue value)
{
	// Whatever the host or the product sends, only finite values within 0..1 go on.
	if (!sanitizeValue (value))
		return kResultFalse;
	const int flags = productFlags (id);
	tresult result = kResultOk;
	// The meter outputs are kept too, as the host last passed them: hosts that pass an output
	// only when it changes never pass the goniometer's slot again, and an editor made later takes
	// every value from here.
	if ((flags & (kParamFlagAutomatable | kParamFlagOutput | kParamFlagHidden)) != 0 ||
	    id == static_cast<ParamID> (kZEMVST3BypassId))
		result = EditControllerEx1::setParamNormalized (id, value);
	if (id == static_cast<ParamID> (kZEMVST3ProcessingId))
	{
		heartbeatValue = value;
		// The time it came is when the block was seen, whether an editor is open or not.
		watchHeartbeat ();
		return kResultOk;
	}
	if (productController)
		productController->setParameter (static_cast<int> (id), value);
	if (presetState)
	{
		if ((flags & kParamFlagPresetAndUndo) != 0)
			recordParameterChange (presetState, static_cast<int> (id), value);
		if (id == static_cast<ParamID> (kZEMVST3BypassId))
			presetState->bypass = static_cast<int32_t> (value + 0.5);
	}
	sendToOpenEditors (static_cast<int> (id), value);
	return result;
}

void ZEMVST3ControllerWrapper::setParameter (int id, double value)
{
	if (settingParameter || id < 0 || !sanitizeValue (value))
		return;
	settingParameter = true;
	const ParamID paramId = static_cast<ParamID> (id);
	if ((productFlags (paramId) & kParamFlagAutomatable) != 0 || id == kZEMVST3BypassId)
	{
		beginEdit (paramId);
		setParamNormalized (paramId, value);
		performEdit (paramId, value);
		endEdit (paramId);
	}
	else
		setParamNormalized (paramId, value);
	settingParameter = false;
}

int ZEMVST3ControllerWrapper::writeGlobalSetting (int index, double value)
{
	return ::writeGlobalSetting (index, value);
}

int ZEMVST3ControllerWrapper::readGlobalSetting (int index, double* value)
{
	return ::readGlobalSetting (index, value);
}

bool ZEMVST3ControllerWrapper::sendMessageToProcessor (const void* data, int size)
{
	if (!data || size < 1 || size > kMaxServiceMessageSize)
		return false;
	IMessage* message = allocateMessage ();
	if (!message)
		return false;
	message->setMessageID (kZEMVST3ControllerToProcessorMessage);
	if (IAttributeList* attributes = message->getAttributes ())
		attributes->setBinary (kZEMVST3ControllerToProcessorData, data, static_cast<uint32> (size));
	sendMessage (message);
	message->release ();
	return true;
}

ZEMBaseParametersController* ZEMVST3ControllerWrapper::getParametersController ()
{
	return productController;
}

ZEMBaseEditor* ZEMVST3ControllerWrapper::getEditor ()
{
	auto* first = dynamic_cast<ZEMVST3EditorWrapper*> (openEditors.at (0));
	return first ? first->getProductEditor () : nullptr;
}

void ZEMVST3ControllerWrapper::sendToOpenEditors (int id, double value)
{
	// By index, the length read at every step: an editor that leaves meanwhile is not visited.
	for (int i = 0; i < openEditors.size (); ++i)
		if (auto* editor = dynamic_cast<ZEMVST3EditorWrapper*> (openEditors.at (i)))
			editor->setParameter (id, value);
}

void ZEMVST3ControllerWrapper::watchHeartbeat ()
{
	if (heartbeatWatch.look (heartbeatValue, ZEMPlatform::getTickCount (), longestBlockMilliseconds))
		sendAudioStopped ();
}

void ZEMVST3ControllerWrapper::sendAudioStopped ()
{
	constexpr int kAudioStopped = ZEMVST3EditorWrapper::kAudioStoppedId;
	if (productController)
		productController->setParameter (kAudioStopped, 1.0);
	sendToOpenEditors (kAudioStopped, 1.0);
}

tresult PLUGIN_API ZEMVST3ControllerWrapper::notify (IMessage* message)
{
	if (!message)
		return kInvalidArgument;
	const char* id = message->getMessageID ();
	if (id && std::strcmp (id, kZEMVST3LatencyChangedMessage) == 0)
	{
		if (componentHandler)
			componentHandler->restartComponent (kIoChanged | kLatencyChanged);
		return kResultOk;
	}
	IAttributeList* attributes = message->getAttributes ();
	if (id && attributes && std::strcmp (id, kZEMVST3BlockLengthMessage) == 0)
	{
		double milliseconds = 0.0;
		if (attributes->getFloat (kZEMVST3BlockLengthMilliseconds, milliseconds) != kResultOk ||
		    !std::isfinite (milliseconds) || milliseconds < 0.0)
			return kResultFalse;
		longestBlockMilliseconds = milliseconds;
		return kResultOk;
	}
	if (id && attributes && std::strcmp (id, kZEMVST3ProcessorToControllerMessage) == 0)
	{
		const void* data = nullptr;
		uint32 size = 0;
		if (attributes->getBinary (kZEMVST3ProcessorToControllerData, data, size) == kResultOk)
		{
			if (!productController || !data || size > static_cast<uint32> (kMaxServiceMessageSize))
				return kResultFalse;
			return productController->receiveMessageFromProcessor (data, static_cast<int> (size)) ? kResultOk : kResultFalse;
		}
	}
	return EditControllerEx1::notify (message);
}

IPlugView* PLUGIN_API ZEMVST3ControllerWrapper::createView (FIDString name)
{
	// A terminated controller has no product objects to show.
	if (!initialized || !name || std::strcmp (name, ViewType::kEditor) != 0)
		return nullptr;
	ZEMVST3EditorWrapper* editor = nullptr;
	try
	{
		editor = new ZEMVST3EditorWrapper (this);
		liveEditors.append (editor);
	}
	catch (...)
	{
		if (editor)
			editor->release ();
		return nullptr;   // no exception may reach the host
	}
	editor->setPresetState (presetState);
	editor->setParametersController (productController);
	editor->pushCurrentValues ();
	return editor;
}

void ZEMVST3ControllerWrapper::editorAttached (EditorView* editor)
{
	auto* ours = dynamic_cast<ZEMVST3EditorWrapper*> (editor);
	// Only views made since the last initialize: one kept from before a terminate shows
	// nothing of this controller's product objects and receives no values.
	if (!ours || !initialized || std::find (liveEditors.begin (), liveEditors.end (), editor) == liveEditors.end ())
		return;
	// Without memory to list it, the editor stays open but receives no values.
	try
	{
		openEditors.append (editor);
	}
	catch (...)
	{
	}
}

void ZEMVST3ControllerWrapper::editorRemoved (EditorView* editor)
{
	openEditors.remove (editor);
}

void ZEMVST3ControllerWrapper::editorDestroyed (EditorView* editor)
{
	openEditors.remove (editor);
	liveEditors.remove (editor);
}

} // namespace Corvelind
