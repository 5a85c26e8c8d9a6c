// The audio-stopped watch on its own, fed the times a GUI thread would read: how long it waits
// for blocks of each length, and that the tick count's wrap changes nothing.
#include "format/common/ZEMAudioStoppedWatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct QuietCase
{
	double blockMilliseconds;
	uint32_t quiet;
};

const QuietCase kQuietCases[] = {
	{0.0, 500},                                       // not known
	{std::numeric_limits<double>::quiet_NaN (), 500},
	{-5.0, 500},
	{10.7, 500},                                      // 512 frames at 48 kHz
	{250.0, 500},
	{250.5, 501},
	{743.04, 994},                                    // 32768 frames at 44.1 kHz
	{1024.0, 1274},                                   // 8192 frames at 8 kHz
	{1.0e9, 60250},                                   // bounded
};

TEST (AudioStoppedWatch, WaitsHalfASecondOrTheBlocksLengthAndAMargin)
{
	for (const QuietCase& c : kQuietCases)
		EXPECT_EQ (ZEMAudioStoppedWatch::quietMillisecondsFor (c.blockMilliseconds), c.quiet) << c.blockMilliseconds << " ms";
}

TEST (AudioStoppedWatch, TheStopComesTheQuietTimeAfterTheBlockAcrossTheTickCountsWrap)
{
	ZEMAudioStoppedWatch watch;
	EXPECT_TRUE (watch.isStopped (0.0)) << "no block seen yet";
	const uint32_t seen = std::numeric_limits<uint32_t>::max () - 100;
	EXPECT_FALSE (watch.look (1.0, seen, 10.0));
	EXPECT_FALSE (watch.isStopped (1.0));
	EXPECT_FALSE (watch.look (1.0, seen + 499, 10.0)) << "wrapped, 499 ms later";
	EXPECT_FALSE (watch.isStopped (1.0));
	EXPECT_TRUE (watch.look (1.0, seen + 500, 10.0)) << "wrapped, 500 ms later";
	EXPECT_TRUE (watch.isStopped (1.0));
	EXPECT_FALSE (watch.isStopped (2.0)) << "a block came since the look";
	EXPECT_FALSE (watch.look (1.0, seen + 999, 10.0));
	EXPECT_TRUE (watch.look (1.0, seen + 1000, 10.0)) << "again, as long again later";
}

TEST (AudioStoppedWatch, ARestartCountsAsStoppedUntilTheSignMoves)
{
	ZEMAudioStoppedWatch watch;
	EXPECT_FALSE (watch.look (3.0, 1000, 0.0));
	watch.restartStopped (3.0);
	EXPECT_TRUE (watch.isStopped (3.0));
	EXPECT_FALSE (watch.look (4.0, 1010, 0.0));
	EXPECT_FALSE (watch.isStopped (4.0));
}

} // namespace
