// The parameters object of one plug-in instance as the host drives it (main thread only).
#pragma once

#include "platform/aax/AAX.h"

class AAX_IAutomationDelegate;
class AAX_IController;
class AAX_IString;
struct AAX_SPlugInChunk;

class AAX_IEffectParameters
{
public:
	virtual ~AAX_IEffectParameters () = default;

	// Called once after creation with the host's services (either may be null), and once before
	// release.
	virtual AAX_Result Initialize (AAX_IController* inController, AAX_IAutomationDelegate* inAutomation) = 0;
	virtual AAX_Result Uninitialize () = 0;

	virtual AAX_Result GetNumberOfParameters (int32_t* outNumParameters) const = 0;
	virtual AAX_Result GetParameterIDFromIndex (int32_t inIndex, AAX_IString* outID) const = 0;
	virtual AAX_Result GetParameterName (AAX_CParamID inID, AAX_IString* outName) const = 0;
	virtual AAX_Result GetParameterIsAutomatable (AAX_CParamID inID, AAX_CBoolean* outAutomatable) const = 0;
	virtual AAX_Result GetParameterNumberOfSteps (AAX_CParamID inID, int32_t* outSteps) const = 0;
	virtual AAX_Result GetParameterType (AAX_CParamID inID, AAX_EParameterType* outType) const = 0;
	virtual AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID inID, double* outValue) const = 0;
	virtual AAX_Result GetParameterNormalizedValue (AAX_CParamID inID, double* outValue) const = 0;
	// The text of a value for the host's display, at most inMaxLength characters.
	virtual AAX_Result GetParameterStringFromValue (AAX_CParamID inID, double inValue, AAX_IString* outString,
	                                                int32_t inMaxLength) const = 0;

	// From the plug-in's side: goes through the automation delegate when there is one.
	virtual AAX_Result SetParameterNormalizedValue (AAX_CParamID inID, double inValue) = 0;
	virtual AAX_Result TouchParameter (AAX_CParamID inID) = 0;
	virtual AAX_Result ReleaseParameter (AAX_CParamID inID) = 0;
	// From the host's side: a value the host applies to the parameter.
	virtual AAX_Result UpdateParameterNormalizedValue (AAX_CParamID inID, double inValue, AAX_EUpdateSource inSource) = 0;
	// Posts every changed parameter's packet to its data-in port (the host calls it before
	// running the algorithm).
	virtual AAX_Result GenerateCoefficients () = 0;

	// Initialises one private data block (or other field) of the algorithm's context.
	virtual AAX_Result ResetFieldData (AAX_CFieldIndex inFieldIndex, void* outData, uint32_t inDataSize) const = 0;

	virtual AAX_Result GetNumberOfChunks (int32_t* outNumChunks) const = 0;
	virtual AAX_Result GetChunkIDFromIndex (int32_t inIndex, AAX_CTypeID* outChunkID) const = 0;
	virtual AAX_Result GetChunkSize (AAX_CTypeID inChunkID, uint32_t* outSize) const = 0;
	virtual AAX_Result GetChunk (AAX_CTypeID inChunkID, AAX_SPlugInChunk* outChunk) const = 0;
	virtual AAX_Result SetChunk (AAX_CTypeID inChunkID, const AAX_SPlugInChunk* inChunk) = 0;

	virtual AAX_Result TimerWakeup () = 0;
};
