// Test signals for the command-line hosts.
#include "tools/common/SignalGenerator.h"

#include <cmath>

namespace zemtools {

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;
}

// A linear search of the name table; kind is changed only on a match.
bool SignalGenerator::kindFromName (const std::string& name, Kind& kind)
{
	static const struct { const char* name; Kind kind; } kinds[] = {
		{"sine", Kind::Sine}, {"noise", Kind::Noise}, {"left", Kind::LeftOnly},
		{"mono", Kind::Mono}, {"inverted", Kind::Inverted}, {"silence", Kind::Silence}};
	for (const auto& entry : kinds)
	{
		if (name == entry.name)
		{
			kind = entry.kind;
			return true;
		}
	}
	return false;
}

// The phase step is 2π·frequency/sampleRate: 1000 Hz at 48000 Hz gives about 0.1309 rad, so one
// period every 48 frames.
SignalGenerator::SignalGenerator (Kind kind, double frequency, double amplitude, double sampleRate)
: kind (kind), amplitude (amplitude), phaseStep (kTwoPi * frequency / sampleRate)
{
}

// The state starts at the same seed in every generator, so each run gives the same noise.
double SignalGenerator::nextNoise ()
{
	// xorshift64*: repeatable noise, uniform in -1..1.
	noiseState ^= noiseState >> 12;
	noiseState ^= noiseState << 25;
	noiseState ^= noiseState >> 27;
	const uint64_t bits = noiseState * 0x2545F4914F6CDD1Dull;
	// bits >> 11 keeps 53 bits, and dividing by 2^52 gives 0 to just under 2, so the result runs
	// from -1 up to just under 1.
	return static_cast<double> (bits >> 11) / static_cast<double> (1ull << 52) - 1.0;
}

void SignalGenerator::next (double& left, double& right)
{
	// The phase moves on for every kind, noise and silence included.
	const double sine = amplitude * std::sin (phase);
	switch (kind)
	{
		// cos is sin a quarter period ahead, which gives the Sine kind's right side.
		case Kind::Sine: left = sine; right = amplitude * std::cos (phase); break;
		case Kind::Noise: left = amplitude * nextNoise (); right = amplitude * nextNoise (); break;
		case Kind::LeftOnly: left = sine; right = 0.0; break;
		case Kind::Mono: left = sine; right = sine; break;
		case Kind::Inverted: left = sine; right = -sine; break;
		case Kind::Silence: left = 0.0; right = 0.0; break;
	}
	// The wrap keeps the phase within 0..2π over long runs. One subtraction is enough only while
	// phaseStep is below 2π, that is, while the frequency is below the sample rate.
	phase += phaseStep;
	if (phase >= kTwoPi)
		phase -= kTwoPi;
}

} // namespace zemtools
