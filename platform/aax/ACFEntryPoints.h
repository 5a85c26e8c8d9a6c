// The module entry points of an AAX plug-in as this stand-in defines them. The registration
// frame behind ACFRegisterPlugin belongs to the library: it runs the plug-in's description entry
// (GetEffectDescriptions) over the collection the host passes. The other entries answer for the
// module as a whole; creating objects goes through the create functions of the description.
#pragma once

#include "platform/aax/AAX.h"

class AAX_ICollection;

typedef int32_t ACFRESULT;
constexpr ACFRESULT ACF_OK = 0;
constexpr ACFRESULT ACF_FALSE = 1;

// The version of these interfaces that a module reports (major, minor, patch, build as 16-bit fields).
constexpr uint64_t kAAXStandInSDKVersion = 0x0002000000010000ull;

extern "C" {
typedef ACFRESULT (*ACFRegisterPluginProc) (AAX_ICollection* inHostCollection, AAX_ICollection** outPluginDefinition);
typedef ACFRESULT (*ACFRegisterComponentProc) (AAX_ICollection* inHostCollection, uint32_t inIndex,
                                               void** outComponentDefinition);
typedef ACFRESULT (*ACFGetClassFactoryProc) (void* inHost, const void* inClassID, const void* inInterfaceID,
                                             void** outFactory);
typedef ACFRESULT (*ACFCanUnloadNowProc) (void* inHost);
typedef ACFRESULT (*ACFStartupProc) (void* inHost);
typedef ACFRESULT (*ACFShutdownProc) (void* inHost);
typedef ACFRESULT (*ACFGetSDKVersionProc) (uint64_t* outVersion);
}
