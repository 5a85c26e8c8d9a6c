// Reading and writing the little-endian doubles the processor state is made of, on a host stream.
#pragma once

#include "pluginterfaces/base/ibstream.h"

namespace Corvelind {

// True when all 8 bytes were written / read.
bool writeStreamDouble (Steinberg::IBStream* stream, double value);
bool readStreamDouble (Steinberg::IBStream* stream, double& value);

} // namespace Corvelind
