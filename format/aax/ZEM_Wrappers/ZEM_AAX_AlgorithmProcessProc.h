// The real-time algorithm: the native process callback the description registers, and the
// instance-initialisation callback that destroys an instance's in-place objects when the host
// removes it.
#pragma once

#include "platform/aax/AAX.h"

// Each entry of [begin, end) points at one instance's ZEM_AAX_AlgorithmContext.
void AlgorithmProcessProc (void* const inInstancesBegin[], const void* inInstancesEnd);

int32_t AlgorithmInstanceInitProc (const void* inInstanceContext, AAX_EComponentInstanceInitAction inAction);
