// Little-endian doubles on a host stream.
#include "format/vst3/ZEMVST3StreamValues.h"

#include <cstdint>
#include <cstring>

namespace Corvelind {

// The double's bit pattern goes out lowest byte first, so the stream holds the same eight bytes on
// any machine byte order; a null stream, a failed write or a short write gives false.
bool writeStreamDouble (Steinberg::IBStream* stream, double value)
{
	if (!stream)
		return false;
	uint64_t bits = 0;
	// memcpy moves the raw bits into an integer without converting the number, so shifts can pick
	// out each byte.
	std::memcpy (&bits, &value, sizeof (bits));
	unsigned char bytes[8];
	for (int i = 0; i < 8; ++i)
		bytes[i] = static_cast<unsigned char> (bits >> (8 * i));
	Steinberg::int32 written = 0;
	return stream->write (bytes, 8, &written) == Steinberg::kResultOk && written == 8;
}

// This is the inverse of writeStreamDouble. On a null stream, a failed read or fewer than eight
// bytes, value keeps what it held.
bool readStreamDouble (Steinberg::IBStream* stream, double& value)
{
	if (!stream)
		return false;
	unsigned char bytes[8] = {};
	Steinberg::int32 read = 0;
	if (stream->read (bytes, 8, &read) != Steinberg::kResultOk || read != 8)
		return false;
	uint64_t bits = 0;
	for (int i = 0; i < 8; ++i)
		bits |= static_cast<uint64_t> (bytes[i]) << (8 * i);
	std::memcpy (&value, &bits, sizeof (value));
	return true;
}

} // namespace Corvelind
