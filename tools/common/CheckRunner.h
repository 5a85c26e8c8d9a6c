// How the hosts' check modes run their checks: by name, filtered, one line each.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace zemtools {

struct CheckResult
{
	std::string name;
	bool passed;
	std::string detail;
};

// True when the check passes; detail says what it saw.
using Check = std::function<bool (std::string& detail)>;

struct NamedCheck
{
	std::string name;
	Check check;
};

// Runs one check the host's way, with what the host does about an exception that escapes it.
using CheckGuard = std::function<bool (const Check& check, std::string& detail)>;

// Runs the checks whose name contains filter (all when it is empty) through guard and prints a
// line per check to out when given: passWord or "FAIL", the name and the detail if any.
std::vector<CheckResult> runChecks (const std::vector<NamedCheck>& checks, const std::string& filter, std::FILE* out,
                                    const char* passWord, const CheckGuard& guard);

// Some checks ran and all passed.
bool allChecksPassed (const std::vector<CheckResult>& results);

} // namespace zemtools
