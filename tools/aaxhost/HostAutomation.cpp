// The host's automation of one instance's parameters.
#include "tools/aaxhost/HostAutomation.h"

#include "platform/aax/AAX_IEffectParameters.h"

namespace aaxhost {

// A null ID is refused, while registering an ID twice is harmless because the IDs are kept in a
// set.
AAX_Result HostAutomation::RegisterParameter (AAX_CParamID inParameterID)
{
	if (!inParameterID)
		return AAX_ERROR_INVALID_PARAMETER_ID;
	registered.insert (inParameterID);
	return AAX_SUCCESS;
}

AAX_Result HostAutomation::UnregisterParameter (AAX_CParamID inParameterID)
{
	if (!inParameterID)
		return AAX_ERROR_INVALID_PARAMETER_ID;
	// The ID's touch count is dropped too, so an ID registered again starts out untouched.
	registered.erase (inParameterID);
	touches.erase (inParameterID);
	return AAX_SUCCESS;
}

AAX_Result HostAutomation::PostSetValueRequest (AAX_CParamID inParameterID, double inNormalizedValue)
{
	if (!inParameterID || !isRegistered (inParameterID))
		return AAX_ERROR_INVALID_PARAMETER_ID;
	// The request is counted even when echo is off or no parameters object is set.
	++setRequests;
	if (!echo || !effectParameters)
		return AAX_SUCCESS;
	// The update below may post again and re-enter here. Depths 0 to 3 pass, so four echoes nest
	// and the fifth post is refused, counted in loopsCut, and still reported as success.
	if (echoDepth >= kMaxEchoDepth)
	{
		++loopsCut;
		return AAX_SUCCESS;
	}
	++echoDepth;
	const AAX_Result result =
		effectParameters->UpdateParameterNormalizedValue (inParameterID, inNormalizedValue, AAX_eUpdateSource_Unspecified);
	// The depth is lowered after the update returns, so it counts only the echoes nested inside
	// one another.
	--echoDepth;
	return applied (inParameterID, result);
}

AAX_Result HostAutomation::PostCurrentValue (AAX_CParamID inParameterID, double /*inNormalizedValue*/)
{
	return inParameterID && isRegistered (inParameterID) ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result HostAutomation::PostTouchRequest (AAX_CParamID inParameterID)
{
	if (!inParameterID || !isRegistered (inParameterID))
		return AAX_ERROR_INVALID_PARAMETER_ID;
	++touchRequests;
	// Touches are counted per ID, so nested touches need the same number of releases before the
	// parameter reads as untouched.
	++touches[inParameterID];
	return AAX_SUCCESS;
}

AAX_Result HostAutomation::PostReleaseRequest (AAX_CParamID inParameterID)
{
	if (!inParameterID || !isRegistered (inParameterID))
		return AAX_ERROR_INVALID_PARAMETER_ID;
	++releaseRequests;
	auto touch = touches.find (inParameterID);
	// A release with no touch open is counted as unbalanced but still succeeds.
	if (touch == touches.end () || touch->second <= 0)
	{
		++unbalancedReleases;
		return AAX_SUCCESS;
	}
	if (--touch->second == 0)
		touches.erase (touch);
	return AAX_SUCCESS;
}

AAX_Result HostAutomation::GetTouchState (AAX_CParamID inParameterID, AAX_CBoolean* outTouched)
{
	// Only null arguments fail here. An unknown or unregistered ID simply reads as untouched.
	if (!inParameterID || !outTouched)
		return AAX_ERROR_NULL_OBJECT;
	*outTouched = isTouched (inParameterID) ? 1 : 0;
	return AAX_SUCCESS;
}

bool HostAutomation::isTouched (const std::string& id) const
{
	auto touch = touches.find (id);
	return touch != touches.end () && touch->second > 0;
}

AAX_Result HostAutomation::surfaceSet (const std::string& id, double value)
{
	if (!effectParameters || !isRegistered (id))
		return AAX_ERROR_INVALID_PARAMETER_ID;
	// The touch wraps the update, so a GetTouchState call from the plug-in during the update sees
	// the parameter as touched. Counting rather than setting keeps any touch the plug-in already
	// holds.
	++touches[id];
	const AAX_Result result = effectParameters->UpdateParameterNormalizedValue (id.c_str (), value, AAX_eUpdateSource_Unspecified);
	if (--touches[id] <= 0)
		touches.erase (id);
	return applied (id.c_str (), result);
}

AAX_Result HostAutomation::playback (const std::string& id, double value)
{
	// Playback takes no touch and does not look at the registered set.
	if (!effectParameters)
		return AAX_ERROR_NULL_OBJECT;
	return applied (id.c_str (), effectParameters->UpdateParameterNormalizedValue (id.c_str (), value,
	                                                                             AAX_eUpdateSource_Unspecified));
}

AAX_Result HostAutomation::applied (AAX_CParamID id, AAX_Result result)
{
	// The listener hears only updates that succeeded.
	if (result == AAX_SUCCESS && updated)
		updated (id);
	return result;
}

} // namespace aaxhost
