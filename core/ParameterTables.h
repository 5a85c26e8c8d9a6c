// Process-wide parameter tables that the AAX description and algorithm read.
#pragma once

#include <cstdint>

#include "core/ParameterIds.h"

constexpr int kMeterTableSize = 64;
constexpr uint32_t kMeterTableEnd = 0xFFFFFFFFu;
constexpr int kParameterIdStringSize = 32;   // 31 characters and the terminating zero

// The output ids 10..20 in order, then kMeterTableEnd in every remaining entry.
extern const uint32_t meterParameterIds[kMeterTableSize];

// Whether parameter 0..7 reaches the processor through a host data port (all do).
extern const bool hostPortParameterFlags[kPresetParameterCount];

// "%d: %s" of each id 0..44 and its name, e.g. "5: HPF Freq".
extern const char parameterIdStrings[kProductParameterCount][kParameterIdStringSize];
