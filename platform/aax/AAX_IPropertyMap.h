// A set of (property id, value) pairs that a descriptor hands the host with a component or meter.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IPropertyMap
{
public:
	virtual ~AAX_IPropertyMap () = default;
	virtual AAX_CBoolean AddProperty (AAX_EProperty inProperty, int32_t inValue) = 0;
	// False (and outValue untouched) when the property was never added.
	virtual AAX_CBoolean GetProperty (AAX_EProperty inProperty, int32_t* outValue) const = 0;
};
