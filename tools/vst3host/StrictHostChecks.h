// The host's check mode: drives a plug-in the way strict hosts do and reports each check.
// The checks are generic (they hold for any well-behaved VST3 effect): every arrangement in a
// table, every sample size, sample rates from 22050 to 384000 Hz, odd block sizes, parameter
// changes without audio, bypass switched mid-stream, byte-exact state round trips, truncated and
// random states, repeated set-up and tear-down, and two instances side by side. The bypass check
// alone knows this product: it turns band monitoring on, so that processed and bypassed audio differ.
#pragma once

#include "tools/common/CheckRunner.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace Steinberg { class IPluginFactory; }

namespace vst3host {

class StrictHostChecks
{
public:
	using Result = zemtools::CheckResult;

	explicit StrictHostChecks (Steinberg::IPluginFactory* factory);

	// Runs every check (or those whose name contains filter), reports each line to out when
	// given, and returns the results.
	std::vector<Result> run (std::FILE* out, const std::string& filter = std::string ());
	static bool allPassed (const std::vector<Result>& results);

private:
	using Check = zemtools::Check;
	using NamedCheck = zemtools::NamedCheck;
	std::vector<NamedCheck> checks ();

	Steinberg::IPluginFactory* factory;
};

} // namespace vst3host
