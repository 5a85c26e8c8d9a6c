// The host's transport.
#include "tools/aaxhost/FakeTransport.h"

#include <cmath>

namespace aaxhost {

// GetCurrentTempo, GetCurrentNativeSampleLocation, GetCurrentTickPosition and IsTransportPlaying
// each answer AAX_ERROR_NULL_OBJECT for a null out pointer and write nothing.
AAX_Result FakeTransport::GetCurrentTempo (double* outTempo) const
{
	if (!outTempo)
		return AAX_ERROR_NULL_OBJECT;
	*outTempo = tempo;
	return AAX_SUCCESS;
}

AAX_Result FakeTransport::GetCurrentNativeSampleLocation (int64_t* outSampleLocation) const
{
	if (!outSampleLocation)
		return AAX_ERROR_NULL_OBJECT;
	*outSampleLocation = position;
	return AAX_SUCCESS;
}

AAX_Result FakeTransport::GetCurrentTickPosition (int64_t* outTickPosition) const
{
	if (!outTickPosition)
		return AAX_ERROR_NULL_OBJECT;
	// Samples become seconds, then quarter notes at tempo/60 per second, then ticks rounded to
	// nearest: 48000 samples at 48000 Hz and 120 bpm is 1 s, 2 quarter notes, 1920000 ticks.
	const double quarterNotes = static_cast<double> (position) / sampleRate * tempo / 60.0;
	*outTickPosition = static_cast<int64_t> (std::llround (quarterNotes * kTicksPerQuarterNote));
	return AAX_SUCCESS;
}

AAX_Result FakeTransport::IsTransportPlaying (bool* outIsPlaying) const
{
	if (!outIsPlaying)
		return AAX_ERROR_NULL_OBJECT;
	*outIsPlaying = playing;
	return AAX_SUCCESS;
}

void FakeTransport::advance (int frames, double rate)
{
	// A rate of zero or less keeps the stored rate.
	sampleRate = rate > 0 ? rate : sampleRate;
	// A stopped transport, or a count of zero or fewer frames, leaves the position where it is.
	if (playing && frames > 0)
		position += frames;
}

} // namespace aaxhost
