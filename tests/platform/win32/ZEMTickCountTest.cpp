// The tick count: injectable for tests, the monotonic clock otherwise.
#include "platform/win32/ZEMTickCount.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace ZEMPlatform;

namespace {

// The value the injected source returns; the tests set it directly.
uint32_t fakeNow = 0;
uint32_t fakeClock() { return fakeNow; }

TEST(TickCount, InjectedSourceIsUsedUntilReset) {
  setTickCountSource(&fakeClock);
  fakeNow = 0xFFFFFFF0u;
  const uint32_t before = getTickCount();
  fakeNow = 0x00000010u;  // across the wrap
  // Unsigned subtraction wraps: 0x10 - 0xFFFFFFF0 is 0x20, which is 32 ticks.
  EXPECT_EQ(getTickCount() - before, 0x20u);
  // Reset so that later tests read the system clock.
  setTickCountSource(nullptr);
}

TEST(TickCount, SystemClockAdvancesInMilliseconds) {
  const uint32_t start = getTickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const uint32_t elapsed = getTickCount() - start;
  // 25 rather than 30 leaves 5 ms of slack below the time slept.
  EXPECT_GE(elapsed, 25u);
  EXPECT_LT(elapsed, 60000u);
}

}  // namespace
