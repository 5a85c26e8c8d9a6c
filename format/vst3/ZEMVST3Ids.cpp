// The two class ids, written byte by byte: on Linux a TUID is compared exactly as stored.
#include "format/vst3/ZEMVST3Ids.h"

#define ZEM_TUID_BYTES(b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15)     \
	{static_cast<char> (b0), static_cast<char> (b1), static_cast<char> (b2), static_cast<char> (b3),   \
	 static_cast<char> (b4), static_cast<char> (b5), static_cast<char> (b6), static_cast<char> (b7),   \
	 static_cast<char> (b8), static_cast<char> (b9), static_cast<char> (b10), static_cast<char> (b11), \
	 static_cast<char> (b12), static_cast<char> (b13), static_cast<char> (b14), static_cast<char> (b15)}

namespace Corvelind {

const Steinberg::TUID kZEMVST3ProcessorClassId =
	ZEM_TUID_BYTES (0x92, 0x86, 0x03, 0x13, 0x6e, 0x4c, 0xf1, 0xce, 0xa5, 0x42, 0x4c, 0x1b, 0x2a, 0x51, 0xe6, 0x02);

const Steinberg::TUID kZEMVST3ControllerClassId =
	ZEM_TUID_BYTES (0x3c, 0x1d, 0x5d, 0xa6, 0xfa, 0xa1, 0x49, 0xc6, 0x90, 0xbf, 0x69, 0x87, 0xc9, 0x1d, 0x07, 0x8b);

} // namespace Corvelind
