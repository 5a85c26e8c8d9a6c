// One host parameter kept by the library's parameter manager.
#pragma once

#include "platform/aax/AAX.h"

class AAX_CString;
class AAX_IAutomationDelegate;

class AAX_IParameter
{
public:
	virtual ~AAX_IParameter () = default;

	virtual AAX_CParamID Identifier () const = 0;
	virtual const char* Name () const = 0;
	virtual bool Automatable () const = 0;
	virtual AAX_EParameterType GetType () const = 0;
	virtual void SetType (AAX_EParameterType inType) = 0;
	virtual uint32_t GetNumberOfSteps () const = 0;
	virtual void SetNumberOfSteps (uint32_t inSteps) = 0;

	virtual double GetNormalizedValue () const = 0;
	virtual double GetNormalizedDefaultValue () const = 0;
	// Takes a value the host applies (clamped to 0..1; a NaN is ignored).
	virtual void UpdateNormalizedValue (double inValue) = 0;
	// The display text of a normalised value.
	virtual bool GetValueString (double inNormalizedValue, AAX_CString* outString) const = 0;
	// The current value as the 32 bits a single-value packet carries: a float parameter's real
	// value, or 0/1 for a boolean one.
	virtual void GetPacketValue (void* outFourBytes) const = 0;
};
