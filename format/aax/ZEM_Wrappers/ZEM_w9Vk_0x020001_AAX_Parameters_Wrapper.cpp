// The AAX parameters object.
#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper.h"

#include "core/FactoryPrograms.h"
#include "core/ParameterModel.h"
#include "core/ParameterTables.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmBlocks.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_CreateForHost.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_Ids.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_InPlaceObjects.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_ParameterIndex.h"
#include "platform/aax/AAX_CParameter.h"
#include "platform/aax/AAX_IAutomationDelegate.h"
#include "platform/aax/AAX_SPlugInChunk.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Marks the four switch-like preset parameters, which the host is told are discrete with two
// steps; every other preset parameter is continuous.
bool isTwoStep (int index)
{
	return index == kParamOnOff || index == kParamBandIndication || index == kParamBandMonitoring ||
	       index == kParamExpandView;
}

// at needs room for kStateTrailerSize bytes, two copies of the four-byte word, written one byte at
// a time.
void writeTrailer (char* at)
{
	// Little-endian whatever the machine: 00 00 30 00.
	const uint32_t word = ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::kStateTrailerWord;
	for (int copy = 0; copy < 2; ++copy)
		for (int byte = 0; byte < 4; ++byte)
			at[copy * 4 + byte] = static_cast<char> ((word >> (8 * byte)) & 0xFF);
}
} // namespace

// Links the controller wrapper back to this object before the host calls anything else on it.
ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper ()
{
	controller.parametersObject = this;
}

AAX_IEffectParameters* ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::Create ()
{
	return ZEM_AAX_CreateForHost<ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper> ();
}

AAX_Result ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::EffectInit ()
{
	// The master bypass, a two-step boolean registered ahead of the product parameters; its last
	// argument makes it automatable.
	auto* bypass = new AAX_CParameter<bool> (kZEMAAXBypassID, kZEMAAXBypassName, false, AAX_CBinaryTaperDelegate<bool> (),
	                                        AAX_CBinaryDisplayDelegate<bool> ("bypass", "on"), true);
	bypass->SetType (AAX_eParameterType_Discrete);
	bypass->SetNumberOfSteps (2);
	mParameterManager.AddParameter (bypass);

	// Each preset parameter maps linearly onto 0..1, uses its id string as its name too, and is
	// automatable except kParamOnOff.
	for (int i = 0; i < kPresetParameterCount; ++i)
	{
		auto* parameter = new AAX_CParameter<float> (
			parameterIdStrings[i], parameterIdStrings[i], static_cast<float> (defaultParameterValues[i]),
			AAX_CLinearTaperDelegate<float, 0> (0.0f, 1.0f), AAX_CNumberDisplayDelegate<float, 2, 0> (), i != kParamOnOff);
		parameter->SetType (isTwoStep (i) ? AAX_eParameterType_Discrete : AAX_eParameterType_Continuous);
		parameter->SetNumberOfSteps (isTwoStep (i) ? 2 : 0);
		mParameterManager.AddParameter (parameter);
	}

	// Each registered parameter is tied to a field of the algorithm: the bypass to kFieldBypass,
	// parameter i to kFieldFirstParameterPort + i.
	mPacketDispatcher.RegisterPacket (kZEMAAXBypassID, kFieldBypass);
	for (int i = 0; i < kPresetParameterCount; ++i)
		mPacketDispatcher.RegisterPacket (parameterIdStrings[i], kFieldFirstParameterPort + i);
	return AAX_SUCCESS;
}

AAX_Result ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::GetParameterStringFromValue (AAX_CParamID inID, double inValue,
                                                                                 AAX_IString* outString,
                                                                                 int32_t inMaxLength) const
{
	// An unknown id is rejected before the output string is checked.
	const int index = FindParameterIndex (inID);
	if (index < 0)
		return AAX_ERROR_INVALID_PARAMETER_ID;
	if (!outString)
		return AAX_ERROR_NULL_OBJECT;
	// The last byte is forced to zero so a display text without a terminator cannot run on into
	// snprintf.
	char display[kParameterTextSize] = {};
	getParameterDisplay (index, inValue, display);
	display[kParameterTextSize - 1] = 0;
	char text[kParameterIdStringSize] = {};
	// Appends a space, and snprintf cuts the result to kParameterIdStringSize - 1 characters.
	std::snprintf (text, sizeof (text), "%s ", display);
	// The host's limit, never beyond the text itself.
	const size_t limit = inMaxLength > 0 ? static_cast<size_t> (inMaxLength) : 0;
	// Example: with inMaxLength 4 and the text "0.50 " of five characters, the text becomes
	// "0.50"; a zero or negative limit leaves it empty.
	if (limit < std::strlen (text))
		text[limit] = 0;
	outString->Set (text);
	return AAX_SUCCESS;
}

AAX_Result ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::UpdateParameterNormalizedValue (AAX_CParamID inID, double inValue,
                                                                                    AAX_EUpdateSource inSource)
{
	// The base class stores the value first; the product only hears of it when that succeeded.
	const AAX_Result result = AAX_CEffectParameters::UpdateParameterNormalizedValue (inID, inValue, inSource);
	if (!inID || result != AAX_SUCCESS)
		return result;
	const int index = FindParameterIndex (inID);
	// Only preset parameters with a finite value go on; the bypass finds no index and stops here.
	if (index < 0 || index >= kPresetParameterCount || !std::isfinite (inValue))
		return result;
	// Updates from the parameter, chunk or delay sources stop here; any other source reaches the
	// product only while the automation delegate reports the control as touched.
	const bool unspecified = inSource != AAX_eUpdateSource_Parameter && inSource != AAX_eUpdateSource_Chunk &&
	                         inSource != AAX_eUpdateSource_Delay;
	AAX_CBoolean touched = 0;
	if (!unspecified || !AutomationDelegate () || AutomationDelegate ()->GetTouchState (inID, &touched) != AAX_SUCCESS ||
	    !touched)
		return result;

	// With no echoes expected each update passes alone. Otherwise the first opens a pseudo
	// gesture, later ones are counted, and the one arriving once echoCount has reached
	// expectedEchoes closes it. Example: expectedEchoes 2 gives begin and value, then value, then
	// value and end, after which expectedEchoes is 0 again.
	ZEM_AAX_ControllerWrapper& w = controller;
	if (w.expectedEchoes <= 0)
		w.setParameterFromHost (index, inValue);
	else if (w.echoCount == 0)
	{
		w.setParameterFromHost (kPseudoGestureBegin, 1.0);
		w.setParameterFromHost (index, inValue);
		++w.echoCount;
	}
	else if (w.echoCount < w.expectedEchoes)
	{
		w.setParameterFromHost (index, inValue);
		++w.echoCount;
	}
	else
	{
		w.setParameterFromHost (index, inValue);
		w.setParameterFromHost (kPseudoGestureEnd, 1.0);
		w.expectedEchoes = 0;
		w.echoGestureActive = false;
	}
	return result;
}

AAX_Result ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::ResetFieldData (AAX_CFieldIndex inFieldIndex, void* outData,
                                                                    uint32_t inDataSize) const
{
	// Each private field is written only when the buffer is non-null and exactly its size;
	// otherwise the port error comes back and nothing is written. Fields not listed go to the base
	// class.
	switch (inFieldIndex)
	{
		case kFieldParameterBlock:
			if (!outData || inDataSize != sizeof (AlgorithmParameterBlock))
				return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
			constructParameterBlock (static_cast<AlgorithmParameterBlock*> (outData));
			return AAX_SUCCESS;
		// The latency and the last sample rate start at their markers rather than at zero.
		case kFieldLatency:
			if (!outData || inDataSize != sizeof (int32_t))
				return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
			*static_cast<int32_t*> (outData) = kLatencyNotReported;
			return AAX_SUCCESS;
		case kFieldLastSampleRate:
			if (!outData || inDataSize != sizeof (float))
				return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
			*static_cast<float*> (outData) = kSlotNeverSet;
			return AAX_SUCCESS;
		case kFieldProcessor:
			if (!outData || inDataSize != sizeof (ProcessorBlock))
				return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
			// The processor block is built in place in the host's buffer; if that fails the field
			// reports the port error.
			return constructProcessorBlock (static_cast<ProcessorBlock*> (outData)) ? AAX_SUCCESS
			                                                                       : AAX_ERROR_PORT_ID_OUT_OF_RANGE;
		case kFieldMessages:
			if (!outData || inDataSize != sizeof (AlgorithmMessageBlock))
				return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
			// The message block starts all zero.
			std::memset (outData, 0, sizeof (AlgorithmMessageBlock));
			return AAX_SUCCESS;
		default:
			return AAX_CEffectParameters::ResetFieldData (inFieldIndex, outData, inDataSize);
	}
}

AAX_Result ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::GetNumberOfChunks (int32_t* outNumChunks) const
{
	if (!outNumChunks)
		return AAX_ERROR_NULL_OBJECT;
	*outNumChunks = 2;
	return AAX_SUCCESS;
}

AAX_Result ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::GetChunkIDFromIndex (int32_t inIndex, AAX_CTypeID* outChunkID) const
{
	if (!outChunkID)
		return AAX_ERROR_NULL_OBJECT;
	// An index outside 0..1 also sets the id to 0.
	switch (inIndex)
	{
		case 0: *outChunkID = AAX_CONTROLS_STATE_CHUNK_ID; return AAX_SUCCESS;
		case 1: *outChunkID = kZEMAAXStateChunkID; return AAX_SUCCESS;
		default: *outChunkID = 0; return AAX_ERROR_INVALID_CHUNK_INDEX;
	}
}

// Example: a 100-byte product state gives 108; no product controller, no data or a size of zero or
// less gives just 8.
int32_t ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::stateChunkSize () const
{
	if (!controller.productController)
		return kStateTrailerSize;
	void* data = nullptr;
	const int size = controller.productController->getStateChunk (&data);
	return (size > 0 && data ? size : 0) + kStateTrailerSize;
}

AAX_Result ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::GetChunkSize (AAX_CTypeID inChunkID, uint32_t* outSize) const
{
	// Ids other than the product's chunk, such as the controls state, go to the base class.
	if (inChunkID != kZEMAAXStateChunkID)
		return AAX_CEffectParameters::GetChunkSize (inChunkID, outSize);
	if (!outSize)
		return AAX_ERROR_NULL_OBJECT;
	*outSize = static_cast<uint32_t> (stateChunkSize ());
	return AAX_SUCCESS;
}

AAX_Result ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::GetChunk (AAX_CTypeID inChunkID, AAX_SPlugInChunk* outChunk) const
{
	if (inChunkID != kZEMAAXStateChunkID)
		return AAX_CEffectParameters::GetChunk (inChunkID, outChunk);
	if (!outChunk)
		return AAX_ERROR_NULL_OBJECT;
	void* data = nullptr;
	int size = 0;
	if (controller.productController)
		size = controller.productController->getStateChunk (&data);
	// A missing controller, a negative size or null data leave only the trailer to write.
	if (size < 0 || !data)
		size = 0;
	// The state may have grown since the host asked for the size: what does not fit in the
	// host's allocation is not written at all.
	const int32_t total = size + kStateTrailerSize;
	// Example: the host allocated 108 bytes for a 100-byte state; if the state is now 120 bytes,
	// 128 exceeds 108 and nothing is written.
	if (outChunk->fSize < total)
		return AAX_ERROR_INCORRECT_CHUNK_SIZE;
	// fSize is lowered to what is written, which may be less than the host allocated.
	outChunk->fSize = total;
	if (size > 0)
		std::memcpy (outChunk->fData, data, static_cast<size_t> (size));
	// The trailer goes straight after the state bytes, or at the start when there are none.
	writeTrailer (outChunk->fData + size);
	return AAX_SUCCESS;
}

AAX_Result ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::SetChunk (AAX_CTypeID inChunkID, const AAX_SPlugInChunk* inChunk)
{
	if (inChunkID != kZEMAAXStateChunkID)
		return AAX_CEffectParameters::SetChunk (inChunkID, inChunk);
	if (!inChunk)
		return AAX_ERROR_NULL_OBJECT;
	// kMinStateChunkSize is the 8-byte trailer and at least 4 product bytes; a shorter chunk is
	// refused before anything is touched.
	if (inChunk->fSize < kMinStateChunkSize)
		return AAX_ERROR_NOT_INITIALIZED;
	// presetState is only checked here; both it and the product controller must exist before any
	// state is restored.
	if (!controller.productController || !controller.presetState)
		return AAX_ERROR_NULL_OBJECT;
	// The trailer is not the product's. Whatever its size, the rest restores what it holds (a
	// padded or cut chunk still brings its setups back, 4 bytes only the rule for parameter 0);
	// only one whose image runs past the bytes is refused, and that changes nothing.
	const int32_t size = inChunk->fSize - kStateTrailerSize;
	// The trailer bytes are passed over without being read. The product controller decides whether
	// the rest is acceptable, and its refusal becomes the size error.
	return controller.productController->setStateChunk (inChunk->fData, size) ? AAX_SUCCESS : AAX_ERROR_INCORRECT_CHUNK_SIZE;
}
