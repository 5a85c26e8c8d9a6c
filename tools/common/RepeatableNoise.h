// Repeatable noise for the hosts' checks, so a failing check fails the same way every run: an
// xorshift generator started from a seed.
#pragma once

#include <cstdint>

namespace zemtools {

struct RepeatableNoise
{
	uint64_t state;
	explicit RepeatableNoise (uint64_t seed) : state (seed * 0x9E3779B97F4A7C15ull + 1) {}
	uint64_t bits ()
	{
		state ^= state >> 12;
		state ^= state << 25;
		state ^= state >> 27;
		return state * 0x2545F4914F6CDD1Dull;
	}
	// Evenly in 0 (included) to 1 (excluded).
	double unit () { return static_cast<double> (bits () >> 11) / static_cast<double> (1ull << 53); }
};

} // namespace zemtools
