// The parameters object's list of host parameters, which it owns. Each added parameter is
// registered with the host's automation.
#pragma once

#include "platform/aax/AAX.h"

#include <memory>
#include <vector>

class AAX_IAutomationDelegate;
class AAX_IParameter;

class AAX_CParameterManager
{
public:
	AAX_CParameterManager ();
	~AAX_CParameterManager ();

	void Initialize (AAX_IAutomationDelegate* inAutomation);
	// Takes ownership; a null parameter or a second one with the same id is refused (and freed).
	AAX_Result AddParameter (AAX_IParameter* inParameter);
	void RemoveAllParameters ();

	int32_t NumParameters () const { return static_cast<int32_t> (mParameters.size ()); }
	AAX_IParameter* GetParameter (int32_t inIndex) const;
	// Exact match of the id text; null for a null or unknown id.
	AAX_IParameter* GetParameterByID (AAX_CParamID inID) const;

private:
	AAX_IAutomationDelegate* mAutomation = nullptr;
	std::vector<std::unique_ptr<AAX_IParameter>> mParameters;
};
