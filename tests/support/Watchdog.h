#pragma once
// A bound for a wait that cannot read a clock itself: one blocked in a call that never returns,
// such as an X round trip to a server that another client holds with a grab. Past the bound the
// test program says on stderr what it waited for and ends with a failure status, long before a
// CI run's own limit would cut it off without a word.

#include "tools/common/DeadlineWatch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zemtest {

class Watchdog
{
public:
	// what: the thing waited for, as the message names it ("openbox to give up its server grab").
	Watchdog (std::chrono::seconds limit, const std::string& what)
	    : watch (std::chrono::steady_clock::now () + limit, [limit, what] {
		      std::fprintf (stderr, "%s did not come within %lld s: the test program ends here\n", what.c_str (),
		                    static_cast<long long> (limit.count ()));
		      std::fflush (stderr);
		      std::_Exit (EXIT_FAILURE);
	      })
	{
	}

private:
	zemtools::DeadlineWatch watch;
};

} // namespace zemtest
