// Runs audio through one VST2 effect as a host would: a WAV file or a generated signal in
// blocks of 32-bit or 64-bit samples, parameter automation at given times, the chunk loaded
// before and saved after, and the output's levels printed once a second.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vst2host {

class Vst2Instance;

struct Vst2ProcessOptions
{
	struct Change
	{
		int index;
		double value;
		double atSeconds;
	};

	std::string inputFile;          // empty: use the generated signal
	std::string outputFile;         // empty: write nothing
	std::string signal = "sine";
	double frequency = 1000.0;
	double levelDb = -6.0;          // peak level of the generated signal
	double seconds = 3.0;
	double sampleRate = 48000.0;    // generated signals only; a file brings its own
	int blockSize = 512;
	bool doublePrecision = false;
	std::vector<Change> changes;
	std::string loadChunk;          // a chunk file to load first
	std::string saveChunk;          // where to save the chunk afterwards
};

// Returns 0 on success; reports progress and readings to out, problems to err.
int runVst2Process (Vst2Instance& instance, const Vst2ProcessOptions& options, std::FILE* out, std::FILE* err);

} // namespace vst2host
