#pragma once
// A bound for a wait that cannot read a clock itself: one blocked in a call that never returns,
// such as an X round trip to a server that another client holds with a grab. Past the bound the
// test program says on stderr what it waited for and ends with a failure status, long before a
// CI run's own limit would cut it off without a word.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace zemtest {

class Watchdog
{
public:
	// what: the thing waited for, as the message names it ("openbox to give up its server grab").
	Watchdog (std::chrono::seconds limit, std::string what)
	    : watcher ([this, limit, what = std::move (what)] {
		      std::unique_lock<std::mutex> lock (guard);
		      if (woken.wait_for (lock, limit, [this] { return calledOff; }))
			      return;
		      std::fprintf (stderr, "%s did not come within %lld s: the test program ends here\n", what.c_str (),
		                    static_cast<long long> (limit.count ()));
		      std::fflush (stderr);
		      std::_Exit (EXIT_FAILURE);
	      })
	{
	}
	~Watchdog ()
	{
		{
			std::lock_guard<std::mutex> lock (guard);
			calledOff = true;
		}
		woken.notify_one ();
		watcher.join ();
	}
	Watchdog (const Watchdog&) = delete;
	Watchdog& operator= (const Watchdog&) = delete;

private:
	std::mutex guard;
	std::condition_variable woken;
	bool calledOff = false;
	std::thread watcher; // last: it runs on the members above
};

} // namespace zemtest
