// The last line of a host's check mode and its exit status.
#pragma once

#include "tools/common/CheckRunner.h"

#include <cstdio>
#include <vector>

namespace zemtools {

// Prints how many checks ran and failed; 0 when some ran and all passed, else 1.
inline int reportCheckResults (const std::vector<CheckResult>& results, std::FILE* out)
{
	int failed = 0;
	for (const CheckResult& result : results)
		failed += result.passed ? 0 : 1;
	std::fprintf (out, "%zu checks, %d failed\n", results.size (), failed);
	return allChecksPassed (results) ? 0 : 1;
}

} // namespace zemtools
