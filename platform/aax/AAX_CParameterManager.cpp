// The parameters object's list of host parameters.
#include "platform/aax/AAX_CParameterManager.h"

#include "platform/aax/AAX_IAutomationDelegate.h"
#include "platform/aax/AAX_IParameter.h"

#include <cstring>

AAX_CParameterManager::AAX_CParameterManager () = default;

AAX_CParameterManager::~AAX_CParameterManager ()
{
	// Parameters are unregistered from any automation still set before the list is freed.
	RemoveAllParameters ();
}

void AAX_CParameterManager::Initialize (AAX_IAutomationDelegate* inAutomation)
{
	mAutomation = inAutomation;
}

AAX_Result AAX_CParameterManager::AddParameter (AAX_IParameter* inParameter)
{
	// The parameter is wrapped in a unique_ptr first, so a refused duplicate is freed on return.
	std::unique_ptr<AAX_IParameter> parameter (inParameter);
	if (!parameter)
		return AAX_ERROR_NULL_OBJECT;
	if (GetParameterByID (parameter->Identifier ()))
		return AAX_ERROR_INVALID_PARAMETER_ID;
	mParameters.push_back (std::move (parameter));
	// inParameter still points to the object that the list now owns, so its id is valid here. It
	// is registered only once it is stored.
	if (mAutomation)
		mAutomation->RegisterParameter (inParameter->Identifier ());
	return AAX_SUCCESS;
}

void AAX_CParameterManager::RemoveAllParameters ()
{
	// Ids are unregistered before the parameters are destroyed, because the id strings belong to
	// the parameters.
	if (mAutomation)
		for (const auto& parameter : mParameters)
			mAutomation->UnregisterParameter (parameter->Identifier ());
	mParameters.clear ();
}

AAX_IParameter* AAX_CParameterManager::GetParameter (int32_t inIndex) const
{
	// A negative or past-end index answers null.
	return inIndex >= 0 && inIndex < NumParameters () ? mParameters[static_cast<size_t> (inIndex)].get () : nullptr;
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID inID) const
{
	if (!inID)
		return nullptr;
	// A linear search that returns the first match. AddParameter refuses duplicate ids, so at most
	// one parameter matches.
	for (const auto& parameter : mParameters)
		if (std::strcmp (parameter->Identifier (), inID) == 0)
			return parameter.get ();
	return nullptr;
}
