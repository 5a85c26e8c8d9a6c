// Engine throughput in stereo frames per second ("frames/s"), for float and double blocks of
// 512 frames at 48 and 192 kHz, with band indication on and off, with the band edges still
// and gliding; and silence after loud signal against noise, where denormals would show.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/ZEMAlgorithmsTesterEffect.h"
#include "core/ParameterIds.h"

namespace {

// Each iteration processes one block of this many stereo frames, and the frame counters grow by
// this amount per block.
constexpr int kBlockFrames = 512;

// A xorshift32 generator with a fixed seed, so every run feeds the same signal. next() divides the
// 32-bit state by 2^31 and subtracts 1, giving a value in -1..1: a state of 2^31 gives 0.0, and
// 2^32 - 1 gives just under 1.0.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// The in and out pointer arrays are set once, in the constructor, to the vectors' storage. They
// stay valid because the vectors are never resized.
template <typename Sample>
struct Block {
    std::vector<Sample> left, right, outLeft, outRight;
    Sample* in[2];
    Sample* out[2];
    Block() : left(kBlockFrames), right(kBlockFrames), outLeft(kBlockFrames), outRight(kBlockFrames) {
        in[0] = left.data();
        in[1] = right.data();
        out[0] = outLeft.data();
        out[1] = outRight.data();
    }
    // Left and right take alternate draws, so the two channels differ but are the same on every
    // run.
    void fillNoise(Noise& noise, double amplitude) {
        for (int i = 0; i < kBlockFrames; ++i) {
            left[i] = static_cast<Sample>(amplitude * noise.next());
            right[i] = static_cast<Sample>(amplitude * noise.next());
        }
    }
    void fillSilence() {
        for (int i = 0; i < kBlockFrames; ++i) {
            left[i] = right[i] = Sample(0);
        }
    }
};

// kIsRate divides the summed frames by the run's time, which gives the "frames/s" figure.
void reportFrames(benchmark::State& state, int64_t frames) {
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

// Args: sample rate, band indication (0/1), gliding (0/1).
template <typename Sample>
void EngineThroughput(benchmark::State& state) {
    ZEMAlgorithmsTesterEffect processor;
    processor.setSampleRate(static_cast<double>(state.range(0)));
    processor.setParameter(kParamBandIndication, static_cast<double>(state.range(1)));
    processor.setParameter(kParamHighPassFreq, 0.3);
    processor.setParameter(kParamLowPassFreq, 0.7);
    processor.resetProcessing();
    const bool gliding = state.range(2) != 0;
    Block<Sample> block;
    Noise noise;
    // The input block is filled once and the same block is processed on every iteration, so only
    // the processing is timed.
    block.fillNoise(noise, 0.5);
    int64_t frames = 0;
    int64_t blocks = 0;
    for (auto _ : state) {
        if (gliding) {
            // Automation that keeps both band edges moving on every frame.
            const double phase = 0.5 + 0.4 * std::sin(static_cast<double>(blocks) * 0.05);
            processor.setParameter(kParamHighPassFreq, phase * 0.6);
            processor.setParameter(kParamLowPassFreq, 0.4 + phase * 0.6);
        }
        processor.processBlock(block.in, block.out, kBlockFrames);
        benchmark::DoNotOptimize(block.outLeft.data());
        frames += kBlockFrames;
        ++blocks;
    }
    reportFrames(state, frames);
}

// Args: 0 noise throughout, 1 silence after a second of loud signal (ever deeper decay).
template <typename Sample>
void SilenceAfterLoud(benchmark::State& state) {
    ZEMAlgorithmsTesterEffect processor;
    processor.setSampleRate(48000.0);
    // Both band indication and band monitoring are on, so the band filters run and their output is
    // heard.
    processor.setParameter(kParamBandIndication, 1.0);
    processor.setParameter(kParamBandMonitoring, 1.0);
    processor.setParameter(kParamHighPassFreq, 0.3);
    processor.setParameter(kParamLowPassFreq, 0.7);
    processor.resetProcessing();
    Block<Sample> block;
    Noise noise;
    // 48000 / 512 = 93 blocks, which is 47616 frames of full-scale noise, just under a second at
    // 48 kHz.
    for (int i = 0; i < 48000 / kBlockFrames; ++i) {
        block.fillNoise(noise, 1.0);
        processor.processBlock(block.in, block.out, kBlockFrames);
    }
    // The input is fixed before the timed loop. With silence, the filters only decay on every
    // block, which is where denormals would slow the work. The noise case gives the figure to
    // compare against.
    if (state.range(0) == 1) {
        block.fillSilence();
    } else {
        block.fillNoise(noise, 0.5);
    }
    int64_t frames = 0;
    for (auto _ : state) {
        processor.processBlock(block.in, block.out, kBlockFrames);
        benchmark::DoNotOptimize(block.outLeft.data());
        frames += kBlockFrames;
    }
    reportFrames(state, frames);
}

// 2 rates × 2 band settings × 2 glide settings make 8 argument sets for each sample type.
void EngineArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"rate", "band", "glide"});
    for (int64_t rate : {48000, 192000}) {
        for (int64_t band : {0, 1}) {
            for (int64_t glide : {0, 1}) {
                b->Args({rate, band, glide});
            }
        }
    }
}

BENCHMARK_TEMPLATE(EngineThroughput, float)->Apply(EngineArgs);
BENCHMARK_TEMPLATE(EngineThroughput, double)->Apply(EngineArgs);
// A run lasts at least one second, so the silent case decays deep into small values.
BENCHMARK_TEMPLATE(SilenceAfterLoud, float)->ArgName("silence")->Arg(0)->Arg(1)->MinTime(1.0);
BENCHMARK_TEMPLATE(SilenceAfterLoud, double)->ArgName("silence")->Arg(0)->Arg(1)->MinTime(1.0);

}  // namespace
