#pragma once
// Waiting in tests for something another process or thread brings about.

#include <chrono>
#include <functional>
#include <thread>

namespace zemtest {

// Waits for done, with a bound that a loaded machine never reaches and a hang does.
inline bool waitUntil (const std::function<bool ()>& done)
{
	const auto limit = std::chrono::steady_clock::now () + std::chrono::seconds (30);
	while (!done ())
	{
		if (std::chrono::steady_clock::now () > limit)
			return false;
		std::this_thread::sleep_for (std::chrono::milliseconds (2));
	}
	return true;
}

} // namespace zemtest
