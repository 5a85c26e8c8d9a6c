// Runs audio through one VST2 effect as a host would: a WAV file or a generated signal in
// blocks of 32-bit or 64-bit samples, parameter automation at given times, the chunk loaded
// before and saved after, and the output's levels printed once a second.
#pragma once

#include "tools/common/ProcessInput.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vst2host {

class Vst2Instance;

struct Vst2ProcessOptions : zemtools::ProcessIoOptions
{
	struct Change
	{
		int index;
		double value;
		double atSeconds;
	};

	bool doublePrecision = false;
	std::vector<Change> changes;
	std::string loadChunk;          // a chunk file to load first
	std::string saveChunk;          // where to save the chunk afterwards
};

// Returns 0 on success; reports progress and readings to out, problems to err.
int runVst2Process (Vst2Instance& instance, const Vst2ProcessOptions& options, std::FILE* out, std::FILE* err);

} // namespace vst2host
