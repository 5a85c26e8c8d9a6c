// The host's automation of the plug-in's parameters. A value the plug-in sets is posted here;
// the host applies it and hands it back through the parameters object's update call (the echo).
#pragma once

#include "platform/aax/AAX.h"

class AAX_IAutomationDelegate
{
public:
	virtual ~AAX_IAutomationDelegate () = default;

	virtual AAX_Result RegisterParameter (AAX_CParamID inParameterID) = 0;
	virtual AAX_Result UnregisterParameter (AAX_CParamID inParameterID) = 0;
	virtual AAX_Result PostSetValueRequest (AAX_CParamID inParameterID, double inNormalizedValue) = 0;
	virtual AAX_Result PostCurrentValue (AAX_CParamID inParameterID, double inNormalizedValue) = 0;
	virtual AAX_Result PostTouchRequest (AAX_CParamID inParameterID) = 0;
	virtual AAX_Result PostReleaseRequest (AAX_CParamID inParameterID) = 0;
	// Whether a user or control surface (or the plug-in) holds the parameter touched right now.
	virtual AAX_Result GetTouchState (AAX_CParamID inParameterID, AAX_CBoolean* outTouched) = 0;
};
