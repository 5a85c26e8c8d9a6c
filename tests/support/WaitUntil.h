#pragma once
// Waiting in tests for something another process or thread brings about.

#include <chrono>
#include <functional>
#include <thread>

namespace zemtest {

// A bound that a loaded machine never reaches and a hang does.
constexpr std::chrono::seconds waitLimit {30};

// Waits for done, up to waitLimit.
inline bool waitUntil (const std::function<bool ()>& done)
{
	const auto limit = std::chrono::steady_clock::now () + waitLimit;
	while (!done ())
	{
		if (std::chrono::steady_clock::now () > limit)
			return false;
		std::this_thread::sleep_for (std::chrono::milliseconds (2));
	}
	return true;
}

} // namespace zemtest
