// The host's check mode: drives an AAX plug-in of this product the way a strict host does and
// reports each check. Registration and the description's consistency, the module entry points,
// private blocks initialised from memory that is not zeroed (and refused at a wrong size),
// processing and bypass, value texts within the host's limit, control-surface updates that
// are not pushed back, chunks (byte-exact round trips, allocations never overrun, short, cut
// and garbage chunks changing nothing), 64 instances processing in one callback with the 65th
// holding no scope slot, 200 instances created and removed leaving every slot free, latency
// through the timer, and the module refusing to unload while an instance lives.
#pragma once

#include "tools/common/CheckRunner.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace aaxhost {

class PluginModule;

class StrictHostChecks
{
public:
	using Result = zemtools::CheckResult;

	explicit StrictHostChecks (const PluginModule& module) : module (module) {}

	// Runs every check (or those whose name contains filter), reports each line to out when
	// given, and returns the results.
	std::vector<Result> run (std::FILE* out, const std::string& filter = std::string ());
	static bool allPassed (const std::vector<Result>& results);

private:
	using Check = zemtools::Check;
	using NamedCheck = zemtools::NamedCheck;
	std::vector<NamedCheck> checks ();

	const PluginModule& module;
};

} // namespace aaxhost
