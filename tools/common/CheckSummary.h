// The last line of a host's check mode and its exit status.
#pragma once

#include <cstdio>
#include <vector>

namespace zemtools {

// Result: a struct with a member passed. Prints how many checks ran and failed; 0 when some ran
// and all passed, else 1.
template <typename Result>
int reportCheckResults (const std::vector<Result>& results, std::FILE* out)
{
	int failed = 0;
	for (const Result& result : results)
		failed += result.passed ? 0 : 1;
	std::fprintf (out, "%zu checks, %d failed\n", results.size (), failed);
	return !results.empty () && failed == 0 ? 0 : 1;
}

} // namespace zemtools
