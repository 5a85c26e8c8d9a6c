// Describes one effect: its names, category, components, the create functions of its per-instance
// objects, resources and meters. Implemented by the host.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IComponentDescriptor;
class AAX_IPropertyMap;

class AAX_IEffectDescriptor
{
public:
	virtual ~AAX_IEffectDescriptor () = default;

	// Owned by the effect descriptor; null when the host has no memory for it.
	virtual AAX_IComponentDescriptor* NewComponentDescriptor () = 0;
	virtual AAX_Result AddComponent (AAX_IComponentDescriptor* inComponentDescriptor) = 0;
	virtual AAX_Result AddName (const char* inPlugInName) = 0;
	virtual AAX_Result AddCategory (uint32_t inCategory) = 0;
	// inProcPtr is the create function of the object that inProcID names (AAX_EProcPtrID).
	virtual AAX_Result AddProcPtr (void* inProcPtr, AAX_CProcPtrID inProcID) = 0;
	virtual AAX_IPropertyMap* NewPropertyMap () = 0;
	virtual AAX_Result AddResourceInfo (AAX_EResourceType inResourceType, const char* inInfo) = 0;
	virtual AAX_Result AddMeterDescription (AAX_CTypeID inMeterID, const char* inMeterName,
	                                        AAX_IPropertyMap* inProperties) = 0;
};
