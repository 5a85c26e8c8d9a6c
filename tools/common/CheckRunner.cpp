// How the hosts' check modes run their checks.
#include "tools/common/CheckRunner.h"

namespace zemtools {

std::vector<CheckResult> runChecks (const std::vector<NamedCheck>& checks, const std::string& filter, std::FILE* out,
                                    const char* passWord, const CheckGuard& guard)
{
	std::vector<CheckResult> results;
	for (const NamedCheck& named : checks)
	{
		// A case-sensitive substring match: filter "lev" keeps "peak level" but skips "Level", and
		// a skipped check leaves no result at all.
		if (!filter.empty () && named.name.find (filter) == std::string::npos)
			continue;
		std::string detail;
		// The guard, not this loop, decides what an escaping exception becomes, so detail holds
		// whatever the check or the guard left in it.
		const bool passed = guard (named.check, detail);
		results.push_back ({named.name, passed, detail});
		if (out)
			std::fprintf (out, "%s  %s%s%s\n", passed ? passWord : "FAIL", named.name.c_str (), detail.empty () ? "" : ": ",
			              detail.c_str ());
	}
	return results;
}

bool allChecksPassed (const std::vector<CheckResult>& results)
{
	for (const CheckResult& result : results)
		if (!result.passed)
			return false;
	// An empty list, as when the filter matched nothing, counts as failure.
	return !results.empty ();
}

} // namespace zemtools
