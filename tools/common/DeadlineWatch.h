// A deadline kept by a thread of its own, for a wait that may block where no clock is read (an X
// round trip held by another client's grab, a call that never returns): unless it is called off
// first, the action runs on that thread once the time is up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zemtools {

class DeadlineWatch
{
public:
	DeadlineWatch (std::chrono::steady_clock::time_point deadline, std::function<void ()> atDeadline)
	    : watcher ([this, deadline, atDeadline = std::move (atDeadline)] {
		      std::unique_lock<std::mutex> lock (guard);
		      if (woken.wait_until (lock, deadline, [this] { return calledOff; }))
			      return;
		      expired = true;
		      atDeadline ();
	      })
	{
	}
	~DeadlineWatch () { callOff (); }
	DeadlineWatch (const DeadlineWatch&) = delete;
	DeadlineWatch& operator= (const DeadlineWatch&) = delete;

	// Ends the watch, waiting for an action under way; whether the deadline was reached.
	bool callOff ()
	{
		{
			std::lock_guard<std::mutex> lock (guard);
			calledOff = true;
		}
		woken.notify_one ();
		if (watcher.joinable ())
			watcher.join ();
		return expired;
	}

private:
	std::mutex guard;
	std::condition_variable woken;
	bool calledOff = false;
	bool expired = false;
	std::thread watcher; // last: it runs on the members above
};

} // namespace zemtools
