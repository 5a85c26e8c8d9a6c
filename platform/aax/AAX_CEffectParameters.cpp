// The library's base of a parameters object.
#include "platform/aax/AAX_CEffectParameters.h"

#include "platform/aax/AAX_IAutomationDelegate.h"
#include "platform/aax/AAX_IParameter.h"
#include "platform/aax/AAX_IString.h"
#include "platform/aax/AAX_SPlugInChunk.h"

#include <cmath>
#include <cstring>

namespace {

// The controls-state chunk: a 32-bit count, then per parameter its id in 32 zero-padded bytes
// and its normalised value as a double, both in the machine's byte order.
constexpr uint32_t kControlsStateIdBytes = 32;
// Each entry is 32 id bytes followed by the 8 bytes of the double, so 40 bytes. With three
// parameters the chunk is 4 + 3 × 40 = 124 bytes.
constexpr uint32_t kControlsStateEntryBytes = kControlsStateIdBytes + 8;
constexpr int32_t kControlsStateVersion = 1;
constexpr char kControlsStateName[] = "Complete Controls State";

// What the parameter getters share: an unknown id is AAX_ERROR_INVALID_PARAMETER_ID, no place for
// the answer AAX_ERROR_NULL_OBJECT; else answer (parameter, out) gives it and the result.
template <typename Out, typename Answer>
AAX_Result answerFromParameter (const AAX_CParameterManager& manager, AAX_CParamID id, Out* out, Answer&& answer)
{
	// The id is checked before the out pointer, so an unknown id with a null out answers
	// AAX_ERROR_INVALID_PARAMETER_ID.
	const AAX_IParameter* parameter = manager.GetParameterByID (id);
	if (!parameter)
		return AAX_ERROR_INVALID_PARAMETER_ID;
	if (!out)
		return AAX_ERROR_NULL_OBJECT;
	return answer (*parameter, *out);
}
} // namespace

AAX_Result AAX_CEffectParameters::Initialize (AAX_IController* inController, AAX_IAutomationDelegate* inAutomation)
{
	mController = inController;
	mAutomationDelegate = inAutomation;
	// The manager gets the delegate before EffectInit runs, so each parameter that EffectInit adds
	// is registered with the host's automation. The dispatcher gets the manager so it can read
	// values when posting.
	mParameterManager.Initialize (inAutomation);
	mPacketDispatcher.Initialize (inController, &mParameterManager);
	AAX_Result result = AAX_SUCCESS;
	try
	{
		result = EffectInit ();
	}
	catch (...)
	{
		result = AAX_ERROR_NULL_OBJECT;   // out of memory; no exception reaches the host
	}
	// The algorithm's ports start from the parameters' defaults.
	mPacketDispatcher.SetAllDirty ();
	return result;
}

AAX_Result AAX_CEffectParameters::Uninitialize ()
{
	// Packets are dropped, and parameters are unregistered while the delegate is still known. Only
	// then do the manager and the dispatcher lose their host pointers.
	mPacketDispatcher.Clear ();
	mParameterManager.RemoveAllParameters ();
	mParameterManager.Initialize (nullptr);
	mPacketDispatcher.Initialize (nullptr, nullptr);
	mController = nullptr;
	mAutomationDelegate = nullptr;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfParameters (int32_t* outNumParameters) const
{
	if (!outNumParameters)
		return AAX_ERROR_NULL_OBJECT;
	*outNumParameters = mParameterManager.NumParameters ();
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIDFromIndex (int32_t inIndex, AAX_IString* outID) const
{
	// GetParameter answers null for a negative or past-end index. That becomes
	// AAX_ERROR_INVALID_PARAMETER_INDEX before the out pointer is checked.
	const AAX_IParameter* parameter = mParameterManager.GetParameter (inIndex);
	if (!parameter)
		return AAX_ERROR_INVALID_PARAMETER_INDEX;
	if (!outID)
		return AAX_ERROR_NULL_OBJECT;
	outID->Set (parameter->Identifier ());
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterName (AAX_CParamID inID, AAX_IString* outName) const
{
	return answerFromParameter (mParameterManager, inID, outName, [] (const auto& parameter, auto& answer) -> AAX_Result {
		answer.Set (parameter.Name ());
		return AAX_SUCCESS;
	});
}

AAX_Result AAX_CEffectParameters::GetParameterIsAutomatable (AAX_CParamID inID, AAX_CBoolean* outAutomatable) const
{
	return answerFromParameter (mParameterManager, inID, outAutomatable,
	                            [] (const auto& parameter, auto& answer) -> AAX_Result {
		answer = parameter.Automatable () ? 1 : 0;
		return AAX_SUCCESS;
	});
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps (AAX_CParamID inID, int32_t* outSteps) const
{
	return answerFromParameter (mParameterManager, inID, outSteps, [] (const auto& parameter, auto& answer) -> AAX_Result {
		answer = static_cast<int32_t> (parameter.GetNumberOfSteps ());
		return AAX_SUCCESS;
	});
}

AAX_Result AAX_CEffectParameters::GetParameterType (AAX_CParamID inID, AAX_EParameterType* outType) const
{
	return answerFromParameter (mParameterManager, inID, outType, [] (const auto& parameter, auto& answer) -> AAX_Result {
		answer = parameter.GetType ();
		return AAX_SUCCESS;
	});
}

AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue (AAX_CParamID inID, double* outValue) const
{
	return answerFromParameter (mParameterManager, inID, outValue, [] (const auto& parameter, auto& answer) -> AAX_Result {
		answer = parameter.GetNormalizedDefaultValue ();
		return AAX_SUCCESS;
	});
}

AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue (AAX_CParamID inID, double* outValue) const
{
	return answerFromParameter (mParameterManager, inID, outValue, [] (const auto& parameter, auto& answer) -> AAX_Result {
		answer = parameter.GetNormalizedValue ();
		return AAX_SUCCESS;
	});
}

AAX_Result AAX_CEffectParameters::GetParameterStringFromValue (AAX_CParamID inID, double inValue,
                                                              AAX_IString* outString, int32_t inMaxLength) const
{
	return answerFromParameter (mParameterManager, inID, outString,
	                            [&] (const auto& parameter, auto& answer) -> AAX_Result {
		AAX_CString text;
		if (!parameter.GetValueString (inValue, &text))
			return AAX_ERROR_INVALID_STRING_CONVERSION;
		// A zero or negative inMaxLength gives a limit of 0 and so an empty string.
		const uint32_t limit = inMaxLength > 0 ? static_cast<uint32_t> (inMaxLength) : 0;
		char cut[AAX_CString::kCapacity + 1] = {};
		// The text is cut to at most limit characters: "12.50" with inMaxLength 3 gives "12.". The
		// zeroed buffer supplies the terminator.
		const uint32_t length = text.Length () < limit ? text.Length () : limit;
		std::memcpy (cut, text.Get (), length);
		answer.Set (cut);
		return AAX_SUCCESS;
	});
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue (AAX_CParamID inID, double inValue)
{
	// An unknown id is refused here, before anything is posted to the host.
	if (!mParameterManager.GetParameterByID (inID))
		return AAX_ERROR_INVALID_PARAMETER_ID;
	// With a host the value goes through its automation and comes back as an update; without
	// one it is applied at once.
	if (mAutomationDelegate)
		return mAutomationDelegate->PostSetValueRequest (inID, inValue);
	return UpdateParameterNormalizedValue (inID, inValue, AAX_eUpdateSource_Parameter);
}

AAX_Result AAX_CEffectParameters::TouchParameter (AAX_CParamID inID)
{
	if (!mParameterManager.GetParameterByID (inID))
		return AAX_ERROR_INVALID_PARAMETER_ID;
	// Without a host delegate, touch and release are accepted and do nothing.
	return mAutomationDelegate ? mAutomationDelegate->PostTouchRequest (inID) : AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::ReleaseParameter (AAX_CParamID inID)
{
	if (!mParameterManager.GetParameterByID (inID))
		return AAX_ERROR_INVALID_PARAMETER_ID;
	return mAutomationDelegate ? mAutomationDelegate->PostReleaseRequest (inID) : AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID inID, double inValue,
                                                                 AAX_EUpdateSource /*inSource*/)
{
	AAX_IParameter* parameter = mParameterManager.GetParameterByID (inID);
	if (!parameter)
		return AAX_ERROR_INVALID_PARAMETER_ID;
	const double oldValue = parameter->GetNormalizedValue ();
	// The parameter ignores NaN and clamps the value itself, so the value read back afterwards is
	// what gets compared, not inValue.
	parameter->UpdateNormalizedValue (inValue);
	// The packet is marked dirty even when the value stays the same. The new value reaches the
	// algorithm only on the next GenerateCoefficients.
	const AAX_Result result = mPacketDispatcher.SetDirty (inID);
	// Only a real change is counted: setting 1.7 on a parameter already at 1.0 clamps to 1.0 and
	// leaves mNumPlugInChanges as it is.
	if (parameter->GetNormalizedValue () != oldValue)
		++mNumPlugInChanges;
	return result;
}

AAX_Result AAX_CEffectParameters::GenerateCoefficients ()
{
	// Before Initialize or after Uninitialize the dispatcher has no controller, so this answers
	// AAX_ERROR_NULL_OBJECT.
	return mPacketDispatcher.Dispatch ();
}

AAX_Result AAX_CEffectParameters::ResetFieldData (AAX_CFieldIndex /*inFieldIndex*/, void* outData,
                                                 uint32_t inDataSize) const
{
	if (!outData)
		return AAX_ERROR_NULL_OBJECT;
	// Every field is reset to all-zero bytes, whatever its index.
	std::memset (outData, 0, inDataSize);
	return AAX_SUCCESS;
}

uint32_t AAX_CEffectParameters::ControlsStateSize () const
{
	// Must match the layout that GetChunk writes and SetChunk expects. With no parameters the
	// chunk is 4 bytes, the count alone.
	return 4 + static_cast<uint32_t> (mParameterManager.NumParameters ()) * kControlsStateEntryBytes;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChunks (int32_t* outNumChunks) const
{
	if (!outNumChunks)
		return AAX_ERROR_NULL_OBJECT;
	*outNumChunks = 1;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex (int32_t inIndex, AAX_CTypeID* outChunkID) const
{
	if (!outChunkID)
		return AAX_ERROR_NULL_OBJECT;
	// Only index 0 exists. Any other index gets chunk id 0 and an error.
	if (inIndex != 0)
	{
		*outChunkID = 0;
		return AAX_ERROR_INVALID_CHUNK_INDEX;
	}
	*outChunkID = AAX_CONTROLS_STATE_CHUNK_ID;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkSize (AAX_CTypeID inChunkID, uint32_t* outSize) const
{
	if (!outSize)
		return AAX_ERROR_NULL_OBJECT;
	if (inChunkID != AAX_CONTROLS_STATE_CHUNK_ID)
	{
		*outSize = 0;
		return AAX_ERROR_INVALID_CHUNK_ID;
	}
	*outSize = ControlsStateSize ();
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunk (AAX_CTypeID inChunkID, AAX_SPlugInChunk* outChunk) const
{
	if (inChunkID != AAX_CONTROLS_STATE_CHUNK_ID)
		return AAX_ERROR_INVALID_CHUNK_ID;
	if (!outChunk)
		return AAX_ERROR_NULL_OBJECT;
	const uint32_t size = ControlsStateSize ();
	// A negative or too small fSize is refused before any byte is written. A larger buffer is
	// accepted, and fSize is then set to the exact size used.
	if (outChunk->fSize < 0 || static_cast<uint32_t> (outChunk->fSize) < size)
		return AAX_ERROR_INCORRECT_CHUNK_SIZE;
	char* at = outChunk->fData;
	const uint32_t count = static_cast<uint32_t> (mParameterManager.NumParameters ());
	std::memcpy (at, &count, 4);
	at += 4;
	for (int32_t i = 0; i < mParameterManager.NumParameters (); ++i)
	{
		const AAX_IParameter* parameter = mParameterManager.GetParameter (i);
		char id[kControlsStateIdBytes] = {};
		// At most 31 characters are copied into the zeroed buffer, so the last of the 32 bytes is
		// always zero. Shorter ids are padded with zeros.
		std::strncpy (id, parameter->Identifier (), kControlsStateIdBytes - 1);
		std::memcpy (at, id, kControlsStateIdBytes);
		const double value = parameter->GetNormalizedValue ();
		std::memcpy (at + kControlsStateIdBytes, &value, 8);
		at += kControlsStateEntryBytes;
	}
	outChunk->fSize = static_cast<int32_t> (size);
	outChunk->fVersion = kControlsStateVersion;
	outChunk->fChunkID = AAX_CONTROLS_STATE_CHUNK_ID;
	// The name field is cleared first, so the bytes after the name's terminator are zero too.
	std::memset (outChunk->fName, 0, sizeof (outChunk->fName));
	std::memcpy (outChunk->fName, kControlsStateName, sizeof (kControlsStateName));
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetChunk (AAX_CTypeID inChunkID, const AAX_SPlugInChunk* inChunk)
{
	if (inChunkID != AAX_CONTROLS_STATE_CHUNK_ID)
		return AAX_ERROR_INVALID_CHUNK_ID;
	if (!inChunk)
		return AAX_ERROR_NULL_OBJECT;
	// The size must match exactly, so the chunk needs the current number of parameters. This check
	// also ensures the 4 count bytes exist before they are read.
	if (inChunk->fSize < 0 || static_cast<uint32_t> (inChunk->fSize) != ControlsStateSize ())
		return AAX_ERROR_INCORRECT_CHUNK_SIZE;
	const char* at = inChunk->fData;
	uint32_t count = 0;
	std::memcpy (&count, at, 4);
	// The size can match while the stored count bytes still disagree with the number of
	// parameters; such a chunk is refused as well.
	if (count != static_cast<uint32_t> (mParameterManager.NumParameters ()))
		return AAX_ERROR_INCORRECT_CHUNK_SIZE;
	at += 4;
	for (uint32_t i = 0; i < count; ++i, at += kControlsStateEntryBytes)
	{
		// One byte longer than the stored id, so a full 32-byte id still ends in a terminator.
		char id[kControlsStateIdBytes + 1] = {};
		std::memcpy (id, at, kControlsStateIdBytes);
		double value = 0.0;
		std::memcpy (&value, at + kControlsStateIdBytes, 8);
		// Entries with a non-finite value or an unknown id are skipped silently. Entries are
		// matched by id, not by position. The rest go through UpdateParameterNormalizedValue, not
		// through automation, so their packets are marked dirty and real changes are counted.
		if (std::isfinite (value) && mParameterManager.GetParameterByID (id))
			UpdateParameterNormalizedValue (id, value, AAX_eUpdateSource_Chunk);
	}
	// Answers success even when some entries were skipped.
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::TimerWakeup ()
{
	return AAX_SUCCESS;
}
