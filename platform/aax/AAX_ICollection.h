// The whole description of a plug-in package: its effects, maker, package names and version.
// Implemented by the host; the plug-in's description entry fills it.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IEffectDescriptor;

class AAX_ICollection
{
public:
	virtual ~AAX_ICollection () = default;

	// Owned by the collection; null when the host has no memory for it.
	virtual AAX_IEffectDescriptor* NewDescriptor () = 0;
	virtual AAX_Result AddEffect (const char* inEffectID, AAX_IEffectDescriptor* inEffectDescriptor) = 0;
	virtual AAX_Result SetManufacturerName (const char* inPackageName) = 0;
	virtual AAX_Result AddPackageName (const char* inPackageName) = 0;
	virtual AAX_Result SetPackageVersion (uint32_t inVersion) = 0;
};

// The plug-in's description entry, which the library's registration frame calls.
AAX_Result GetEffectDescriptions (AAX_ICollection* outCollection);
