// The whole editor (preset bar and analyser panel in the editor host, opened offscreen) on a
// moving noise signal through the product's processor, as a host runs it: 30 ms of audio, the
// output values 10..20 pushed to the editor, then one tick of the editor's timer, whose redraw
// the offscreen frame paints as a window would. Reported per tick at 100 %, 200 % and 400 %
// zoom: "ms/tick", the CPU milliseconds of the tick and its painting (the audio is not timed),
// and "kpx/tick", the thousands of pixels painted. Every 101st tick repaints the whole frame;
// the iterations are a multiple of 101, so each run holds its share of those ("ms/full" is the
// CPU of such a tick alone).
//
// Target on one core: at most 1.5 ms a tick at 100 % and 6 ms at 200 %.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "gui/host/ZEMFrame.h"
#include "platform/win32/ZEMTickCount.h"
#include "tools/viewer/LiveEditorHost.h"
#include "tools/viewer/LiveEditorSession.h"
#include "vstgui/lib/platform/offscreenplatformframe.h"

namespace
{
uint32_t benchClock = 1000;
uint32_t readBenchClock() { return benchClock; }

double threadMilliseconds()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// The preset state reads and writes its settings and user presets in a profile of its own, not
// in the user's.
struct TemporaryProfile
{
  std::string folder;
  TemporaryProfile()
  {
    char pattern[] = "/tmp/zem-editor-bench-XXXXXX";
    if (mkdtemp(pattern))
    {
      folder = pattern;
      setenv("USERPROFILE", folder.c_str(), 1);
      setenv("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
    }
  }
  ~TemporaryProfile()
  {
    std::error_code ignored;
    if (!folder.empty())
      std::filesystem::remove_all(folder, ignored);
  }
};

void EditorTick(benchmark::State& state)
{
  const TemporaryProfile profile;
  // The goniometer's fade and the bar's timing see 30 ms between ticks, as with the timer.
  ZEMPlatform::setTickCountSource(&readBenchClock);
  {
    ZemViewer::LiveEditorSession session(zemtools::SignalGenerator::Kind::Noise);
    if (!session.open(nullptr, static_cast<double>(state.range(0)) / 100.0, false))
    {
      state.SkipWithError("the editor does not open");
      ZEMPlatform::setTickCountSource(nullptr);
      return;
    }
    auto* window =
      dynamic_cast<VSTGUI::OffscreenPlatformFrame*>(session.getEditorHost()->getZEMFrame()->getPlatformFrame());
    if (!window)
    {
      state.SkipWithError("no offscreen frame");
      ZEMPlatform::setTickCountSource(nullptr);
      return;
    }
    window->setPaintsOnFlush(true);
    // Settle: the first paint of the whole window and the zoom the bar applies.
    for (int i = 0; i < 3; ++i)
    {
      benchClock += ZemViewer::LiveEditorSession::kTickMilliseconds;
      session.runAudio(ZemViewer::LiveEditorSession::kTickMilliseconds);
      session.tickEditor();
    }

    double cpu = 0.0;
    double fullCpu = 0.0;
    int fullTicks = 0;
    const uint64_t pixelsBefore = window->getPaintedPixels();
    const double framePixels = session.getEditorHost()->getZEMFrame()->getWidth() *
                               session.getEditorHost()->getZEMFrame()->getHeight();
    for (auto _ : state)
    {
      state.PauseTiming();
      benchClock += ZemViewer::LiveEditorSession::kTickMilliseconds;
      session.runAudio(ZemViewer::LiveEditorSession::kTickMilliseconds);
      state.ResumeTiming();
      const uint64_t pixels = window->getPaintedPixels();
      const double start = threadMilliseconds();
      session.tickEditor();
      const double spent = threadMilliseconds() - start;
      cpu += spent;
      if (static_cast<double>(window->getPaintedPixels() - pixels) >= 0.99 * framePixels)
      {
        fullCpu += spent;
        ++fullTicks;
      }
    }
    state.counters["ms/tick"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    // The 101st tick's whole-frame redraw alone.
    state.counters["ms/full"] = fullTicks > 0 ? fullCpu / fullTicks : 0.0;
    state.counters["kpx/tick"] = benchmark::Counter(
      static_cast<double>(window->getPaintedPixels() - pixelsBefore) / 1000.0, benchmark::Counter::kAvgIterations);
  }
  ZEMPlatform::setTickCountSource(nullptr);
}
}  // namespace

BENCHMARK(EditorTick)->Arg(100)->Arg(200)->Arg(400)->Iterations(303)->Unit(benchmark::kMillisecond);
