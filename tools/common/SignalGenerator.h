// Test signals for the command-line hosts: a sine in several stereo forms, white noise and
// silence. Each call gives the next frame, so a signal runs on across blocks without a seam.
#pragma once

#include <cstdint>
#include <string>

namespace zemtools {

class SignalGenerator
{
public:
	enum class Kind
	{
		Sine,       // left a sine, right the same sine a quarter period later (uncorrelated)
		Noise,      // independent white noise on both sides
		LeftOnly,   // the sine on the left, silence on the right
		Mono,       // L = R
		Inverted,   // L = -R
		Silence
	};

	// names: "sine", "noise", "left", "mono", "inverted", "silence"; false for others.
	static bool kindFromName (const std::string& name, Kind& kind);

	// amplitude: linear peak (1.0 = full scale).
	SignalGenerator (Kind kind, double frequency, double amplitude, double sampleRate);
	void next (double& left, double& right);

private:
	double nextNoise ();

	Kind kind;
	double amplitude;
	double phase = 0.0;
	double phaseStep;
	uint64_t noiseState = 0x9E3779B97F4A7C15ull;
};

} // namespace zemtools
