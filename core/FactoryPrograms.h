// The eight factory programs and the defaults of parameters 0..7 derived from program 0.
#pragma once

#include <cstdint>

#include "core/ParameterIds.h"

constexpr int kFactoryProgramCount = 8;
constexpr int kFactoryProgramNameSize = 21;   // "Nonlinear Scope 100%" and its terminating zero

// Fills any non-null output with program index's data: values[kPresetParameterCount] for ids
// 0..7, name (kFactoryProgramNameSize bytes), category[2] (category and a second index, both
// 0). An index outside 0..kFactoryProgramCount-1 yields the "Init" program.
void getFactoryProgram(int index, double* values, char* name, int32_t* category);

// Defaults of ids 0..7 (program 0's values). Writable so that callers may refill it from
// getFactoryProgram(0, defaultParameterValues, nullptr, nullptr); it always holds the same values.
extern double defaultParameterValues[kPresetParameterCount];
