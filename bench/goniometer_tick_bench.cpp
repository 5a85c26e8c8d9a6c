// One goniometer tick in milliseconds of CPU ("ms/tick"): the display redrawn in an offscreen
// frame at 100 %, 200 % and 400 % zoom — a new offscreen picture, the fading trace drawn under
// 1024 fresh points, the trace faded into its history, the picture copied to the frame — with
// the clock stepping 30 ms a tick as the editor's timer does. The whole editor must stay under
// 1.5 ms a tick at 100 %, so this share of it must stay well below.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/ScopeBufferRegistry.h"
#include "core/ZEMvornaScope.h"
#include "editor/StereoControllerDisplay.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "tests/gui/support/FakeEngine.h"
#include "vstgui/lib/coffscreencontext.h"

namespace
{
uint32_t benchClock = 1000;
uint32_t readBenchClock() { return benchClock; }

struct Noise
{
  uint32_t state = 0x2545F491u;
  double next()
  {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
  }
};

// The engine fills its slot with 1024 points of a noisy stereo signal.
void fillSlot(ZEMvornaScope& engine)
{
  engine.sampleRate = 44100.0;
  engine.nonlinearity = 0.5;
  engine.zoom = 0.5;
  engine.zoomGain = 1.0;
  engine.prepareAnalysis();
  Noise noise;
  std::vector<double> left(4096), right(4096);
  for (size_t i = 0; i < left.size(); ++i)
  {
    left[i] = 0.4 * noise.next();
    right[i] = 0.6 * left[i] + 0.2 * noise.next();
  }
  double* in[2] = {left.data(), right.data()};
  double* out[2] = {left.data(), right.data()};
  engine.processBlock(in, out, static_cast<int>(left.size()));
}

void GoniometerTick(benchmark::State& state)
{
  const double zoom = static_cast<double>(state.range(0)) / 100.0;
  ZEMvornaScope engine;
  fillSlot(engine);

  zemtest::FakeEngine editor;
  VSTGUI::CFrame* frame = editor.openFrame(324.8, 346.8);
  auto* kit = new Corvelind::CZEMViewContainer(VSTGUI::CRect(0, 0, 324.8, 346.8));
  frame->addView(kit);
  auto* panel = new Corvelind::CZEMViewContainerWrapper(&editor, kit, &editor);
  auto* display = new StereoControllerDisplay(ZEMRect{22.0, 44.0, 302.8, 324.8});
  display->setTickSource(&readBenchClock);
  display->setScopeSlot(engine.slot);
  panel->addControl(display);
  frame->setZoom(zoom);

  for (auto _ : state)
  {
    benchClock += 30;
    auto picture = frame->render(1.0);
    benchmark::DoNotOptimize(picture.get());
  }
  state.SetLabel("Time is ms per tick");

  editor.closeFrame();
  delete panel;
}
}  // namespace

BENCHMARK(GoniometerTick)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();
