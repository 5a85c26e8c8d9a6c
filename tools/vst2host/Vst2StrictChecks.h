// The host's check mode: drives a VST2 plug-in the way strict hosts do and reports each check.
// The checks hold for any well-behaved VST2 effect of this product's shape: the entry point and
// the record, no host call before the entry point returns, every string opcode within the size
// the convention promises, parameter values from outside kept to 0..1, processing at many rates
// and block sizes in both precisions, mono arrangements, the chunk byte for byte and refused
// when damaged, automation without host calls from the processing thread, and 64 instances.
#pragma once

#include "tools/vst2host/Vst2Module.h"

#include "tools/common/CheckRunner.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace vst2host {

class Vst2StrictChecks
{
public:
	using Result = zemtools::CheckResult;

	explicit Vst2StrictChecks (PluginEntry entry) : entry (entry) {}

	// Runs every check (or those whose name contains filter), reports each line to out when
	// given, and returns the results.
	std::vector<Result> run (std::FILE* out, const std::string& filter = std::string ());
	static bool allPassed (const std::vector<Result>& results);

private:
	using Check = zemtools::Check;
	using NamedCheck = zemtools::NamedCheck;
	std::vector<NamedCheck> checks ();

	PluginEntry entry;
};

} // namespace vst2host
