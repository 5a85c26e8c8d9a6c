// Runs audio through one plug-in instance as a host would: a WAV file or a generated signal in
// blocks, with parameter changes at given times and a process context; hands the output
// parameters to the controller after every block and prints the meter readings once a second.
#pragma once

#include "pluginterfaces/vst/vsttypes.h"
#include "tools/common/ProcessInput.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vst3host {

class PluginInstance;

struct ProcessOptions : zemtools::ProcessIoOptions
{
	struct Change
	{
		Steinberg::Vst::ParamID id;
		double value;
		double atSeconds;
	};

	bool doublePrecision = false;
	std::vector<Change> changes;
	std::string loadState;          // prefix of .component / .controller files to load first
	std::string saveState;          // prefix to save to afterwards
};

// Returns 0 on success; reports progress and readings to out, problems to err.
int runProcess (PluginInstance& instance, const ProcessOptions& options, std::FILE* out, std::FILE* err);

} // namespace vst3host
