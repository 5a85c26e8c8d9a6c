// Starting a child program (/bin/true, which exits at once) as the dialogs start theirs, from a
// small process (argument 0) and from one that holds 2048 MB resident, as a host with sample
// libraries does. Reported per start in ms: the wall-clock time of start() alone (the program's
// end and its collection are not timed). A start that copied the caller's page tables
// would grow with the resident size; this one must not.
//
// Target: a start takes well under a millisecond, at any resident size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/process/ZEMChildProcess.h"

namespace
{

// Touched page by page, so that all of it is resident for the whole run.
std::unique_ptr<char[]> residentAllocation(size_t megabytes)
{
  if (megabytes == 0)
    return nullptr;
  const size_t size = megabytes << 20;
  std::unique_ptr<char[]> memory(new char[size]);
  std::memset(memory.get(), 1, size);
  return memory;
}

void BM_ChildStart(benchmark::State& state)
{
  const auto resident = residentAllocation(static_cast<size_t>(state.range(0)));
  benchmark::DoNotOptimize(resident.get());
  const char* argv[] = {"/bin/true", nullptr};
  for (auto _ : state)
  {
    ZEMPlatform::ChildProcess process;
    const auto begin = std::chrono::steady_clock::now();
    const bool started = process.start(argv, ZEMPlatform::ChildProcess::Options());
    const auto end = std::chrono::steady_clock::now();
    if (!started)
    {
      state.SkipWithError("the program could not be started");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    while (!process.poll())
      std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

}  // namespace

BENCHMARK(BM_ChildStart)->Arg(0)->Arg(2048)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
