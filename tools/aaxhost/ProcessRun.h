// Runs audio through one AAX instance as a host would: a WAV file or a generated signal in
// blocks, with the fake transport running, parameter changes from a control surface at given
// times, the direct-data object's timer woken every 33 ms of audio, and the meters polled and
// printed once a second. Chunks can be loaded first and saved afterwards. Several instances can
// run the same audio in one callback; the changes and chunks then apply to the first.
#pragma once

#include "tools/common/ProcessInput.h"

#include <cstdio>
#include <string>
#include <vector>

namespace aaxhost {

class PluginModule;

struct ProcessOptions : zemtools::ProcessIoOptions
{
	struct Change
	{
		std::string parameterID;   // the host parameter's id text
		double value;
		double atSeconds;
	};

	double tempo = 120.0;
	bool playing = true;
	int instances = 1;              // run together in one callback; the first one's readings are shown
	std::vector<Change> changes;
	std::string loadChunk;          // a file holding an 'All ' chunk to restore first
	std::string saveChunk;          // where to save the 'All ' chunk afterwards
};

// Returns 0 on success; reports progress and readings to out, problems to err.
int runProcess (const PluginModule& module, const ProcessOptions& options, std::FILE* out, std::FILE* err);

} // namespace aaxhost
