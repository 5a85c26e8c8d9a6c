// What the meters read for signals whose readings physics fixes: full-scale sines, correlated,
// inverted, one-sided and mono signals, silence, overs, holds and peak decay.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ParameterIds.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "tests/core/EngineReadings.h"
#include "tests/core/ProcessorDriver.h"
#include "tests/core/StereoSignal.h"

namespace {

constexpr double kRate = 44100.0;
// Over three seconds, 132300 frames, this factor multiplies a peak by e^(−2π) ≈ 0.00187, about
// −54.6 dB.
const double kDecayPerFrame = std::exp(-6.283185307179586 / (3.0 * kRate));

// A full-scale sine reads level 1 and hold 1. Its RMS reading is 0.7071 × 1.41254 ≈ 0.9988.
TEST(EngineMeters, FullScaleSineReadsLevelOneAndRmsOfAScaledSine) {
    ZEMAlgorithmsTesterEffect processor;
    ProcessorDriver driver(processor);
    driver.run(4 * 44100, [](long n) {   // the four RMS stages need about 4 s to settle
        const double s = sineAt(1.0, 1000.0, kRate, n);
        return std::make_pair(s, s);
    });
    EXPECT_NEAR(driver.output(kParamLevelL), 1.0, 2e-3);
    EXPECT_NEAR(driver.output(kParamLevelR), 1.0, 2e-3);
    EXPECT_NEAR(driver.output(kParamRmsL), std::sqrt(0.5) * 1.41254, 5e-3);
    EXPECT_NEAR(driver.output(kParamRmsR), std::sqrt(0.5) * 1.41254, 5e-3);
    EXPECT_NEAR(driver.output(kParamPeakHoldL), 1.0, 2e-3);
}

// The expected readings are on the 0-to-1 output scale, with 0.5 as centre.
struct StereoCase {
    const char* name;
    double gainL, gainR;     // of one shared noise signal, unless independent
    bool independent;        // left and right from two unrelated noise sources
    // The cases fit the formulas correlation 2ΣLR / (ΣL² + ΣR²) and balance (ΣR² − ΣL²) / (ΣL² +
    // ΣR²), each mapped by (x + 1) / 2. For gains 1 and 0.5 that gives 1 / 1.25 = 0.8 → 0.9 and
    // −0.75 / 1.25 = −0.6 → 0.2.
    double correlation, balance, tolerance;
};

class EngineStereoReadings : public ::testing::TestWithParam<StereoCase> {};

TEST_P(EngineStereoReadings, CorrelationAndBalanceSettle) {
    const StereoCase c = GetParam();
    ZEMAlgorithmsTesterEffect processor;
    ProcessorDriver driver(processor);
    TestNoise a, b;
    // The second generator starts from a different state, so its sequence differs from a's.
    b.state = 0xCAFEBABEu;
    driver.run(4 * 44100, [&](long) {
        const double x = 0.5 * a.next();
        const double y = c.independent ? 0.5 * b.next() : x;
        return std::make_pair(c.gainL * x, c.gainR * y);
    });
    // The unrelated case gets 0.05 of tolerance because four seconds of finite noise never
    // correlate exactly zero.
    EXPECT_NEAR(driver.output(kParamCorrelation), c.correlation, c.tolerance) << c.name;
    EXPECT_NEAR(driver.output(kParamBalance), c.balance, c.tolerance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Signals, EngineStereoReadings, ::testing::Values(
    StereoCase{"left equals right", 1.0, 1.0, false, 1.0, 0.5, 1e-3},
    StereoCase{"right inverted", 1.0, -1.0, false, 0.0, 0.5, 1e-3},
    StereoCase{"left only", 1.0, 0.0, false, 0.5, 0.0, 1e-3},
    StereoCase{"right only", 0.0, 1.0, false, 0.5, 1.0, 1e-3},
    StereoCase{"right 6 dB quieter", 1.0, 0.5, false, 0.9, 0.2, 5e-3},   // correlation 0.8, balance -0.6
    StereoCase{"unrelated channels", 1.0, 1.0, true, 0.5, 0.5, 0.05}));

// A null right input makes the engine treat the left buffer as both channels, for analysis and for
// both outputs.
TEST(EngineMeters, MonoInputIsAnalysedAsLeftEqualsRightAndPassesToBothOutputs) {
    ZEMAlgorithmsTesterEffect processor;
    std::vector<double> mono(512), outL(512), outR(512);
    // 4 × 44100 / 512 rounds down to 344 blocks, or 176128 frames, just under four seconds.
    for (int block = 0; block < 4 * 44100 / 512; ++block) {
        for (int i = 0; i < 512; ++i) {
            // The frame index is absolute, so the sine stays continuous across block boundaries.
            mono[i] = sineAt(0.3, 440.0, kRate, block * 512L + i);
        }
        double* in[2] = {mono.data(), nullptr};
        double* out[2] = {outL.data(), outR.data()};
        processor.processBlock(in, out, 512);
    }
    double correlation = 0, balance = 0;
    processor.getOutputValue(kParamCorrelation, &correlation);
    processor.getOutputValue(kParamBalance, &balance);
    EXPECT_NEAR(correlation, 1.0, 1e-3);
    EXPECT_NEAR(balance, 0.5, 1e-3);
    EXPECT_EQ(outL, mono);
    EXPECT_EQ(outR, mono);
}

TEST(EngineMeters, SilenceReadsCentreAndTheSmallestLevels) {
    ZEMAlgorithmsTesterEffect processor;
    ProcessorDriver driver(processor);
    driver.run(44100, silence);
    EXPECT_NEAR(driver.output(kParamCorrelation), 0.5, 1e-9);
    EXPECT_NEAR(driver.output(kParamBalance), 0.5, 1e-9);
    // This walks a contiguous id range from kParamLevelL to kParamOverR. Each of these outputs
    // reads the 1e-8 floor.
    for (int id = kParamLevelL; id <= kParamOverR; ++id) {
        EXPECT_EQ(driver.output(id), 1e-8) << id;
    }
    // 1e-8 is also what the output conversion makes of a NaN: the engine itself must read
    // nothing at all, and its correlation and balance the centre.
    const ZEMvornaScope& engine = processor.getEngine();
    const double silentLevels[] = {engine.peakL, engine.peakR, engine.rmsL, engine.rmsR,
                                   engine.holdL, engine.holdR, engine.overL, engine.overR};
    for (double level : silentLevels) {
        EXPECT_EQ(level, 0.0);
    }
    EXPECT_NEAR(engine.correlationReading, 0.0, 1e-9);
    EXPECT_NEAR(engine.balanceReading, 0.0, 1e-9);
    for (const NamedReading& reading : engineReadings(engine)) {
        EXPECT_TRUE(std::isfinite(reading.value)) << reading.name;
    }
}

// Reading once right after the 0.8 frame starts the decay from that peak. From there, 1000 silent
// frames multiply it by e^(−2π × 1000 / 132300) ≈ 0.9536.
TEST(EngineMeters, PeakDecaysByTheThreeSecondFactorPerFrameOnceRead) {
    ZEMAlgorithmsTesterEffect processor;
    ProcessorDriver driver(processor);
    driver.run(1, [](long) { return std::make_pair(0.8, 0.0); });   // reading clears the running maximum
    driver.run(1000, silence);
    const double first = driver.output(kParamLevelL);
    driver.run(1000, silence);
    const double second = driver.output(kParamLevelL);
    EXPECT_NEAR(second / first, std::pow(kDecayPerFrame, 1000), 1e-9);
    // The exponent 1001 counts the loud frame plus the 1000 silent ones.
    EXPECT_NEAR(first, 0.8 * std::pow(kDecayPerFrame, 1001), 1e-9);
}

struct OverCase {
    double sample;
    double overL;
};

class EngineOver : public ::testing::TestWithParam<OverCase> {};

TEST_P(EngineOver, SetByFullScaleOnly) {
    ZEMAlgorithmsTesterEffect processor;
    ProcessorDriver driver(processor);
    const double sample = GetParam().sample;
    driver.run(100, [sample](long n) { return std::make_pair(n == 50 ? sample : 0.0, 0.0); });
    EXPECT_EQ(driver.output(kParamOverL), GetParam().overL);
    EXPECT_EQ(driver.output(kParamOverR), 1e-8);
}

// ±1.0 and 1.5 set the over and 0.9999 does not, so the magnitude must reach full scale.
INSTANTIATE_TEST_SUITE_P(Levels, EngineOver, ::testing::Values(
    OverCase{1.0, 1.0}, OverCase{0.9999, 1e-8}, OverCase{-1.0, 1.0}, OverCase{1.5, 1.0}));

// The over stays set through 44100 silent frames, one second, and clears on the frame after.
TEST(EngineMeters, OverClearsOneSecondAfterItWasSet) {
    ZEMAlgorithmsTesterEffect processor;
    ProcessorDriver driver(processor);
    driver.run(1, [](long) { return std::make_pair(1.0, 0.0); });
    driver.run(44100, silence);
    EXPECT_EQ(driver.output(kParamOverL), 1.0);
    driver.run(1, silence);
    EXPECT_EQ(driver.output(kParamOverL), 1e-8);
}

// A higher peak takes the hold at once. The hold counter keeps a lower value from replacing it
// until fs + 1 frames have passed.
TEST(EngineMeters, HoldFollowsARiseAtOnceAndDropsFsPlusOneFramesLater) {
    ZEMAlgorithmsTesterEffect processor;
    ProcessorDriver driver(processor);
    driver.run(1, [](long) { return std::make_pair(0.9, 0.0); });
    EXPECT_DOUBLE_EQ(driver.output(kParamPeakHoldL), 0.9);
    driver.run(44100, silence);   // hold counter reaches fs
    EXPECT_DOUBLE_EQ(driver.output(kParamPeakHoldL), 0.9);
    driver.run(1, silence);       // fs + 1: drops to the decayed peak
    const double decayed = 0.9 * std::pow(kDecayPerFrame, 44101);
    EXPECT_NEAR(driver.output(kParamPeakHoldL), decayed, 1e-9);
    // 0.5 is above the decayed hold of about 0.9 × 0.123 ≈ 0.111, so the hold jumps straight to
    // it.
    driver.run(10, [](long) { return std::make_pair(0.5, 0.0); });
    EXPECT_DOUBLE_EQ(driver.output(kParamPeakHoldL), 0.5);
}

TEST(EngineMeters, EmptyAndNegativeBlocksDoNothing) {
    ZEMAlgorithmsTesterEffect processor;
    ProcessorDriver driver(processor);
    driver.run(300, [](long) { return std::make_pair(0.4, -0.2); });
    const ZEMvornaScope& engine = processor.getEngine();
    const double peak = engine.peakL, rms = engine.rmsR, correlation = engine.correlation2;
    const int index = engine.pointIndex;
    // Both channels point into the 4-element arrays, and the outputs are pre-filled with 5, so any
    // write would show.
    double in[4] = {0.7, 0.7, 0.7, 0.7}, out[4] = {5, 5, 5, 5};
    double* ins[2] = {in, in + 2};
    double* outs[2] = {out, out + 2};
    for (int frames : {0, -1, -512}) {
        processor.processBlock(ins, outs, frames);
        processor.processBypassed(ins, outs, frames);
    }
    EXPECT_EQ(engine.peakL, peak);
    EXPECT_EQ(engine.rmsR, rms);
    EXPECT_EQ(engine.correlation2, correlation);
    EXPECT_EQ(engine.pointIndex, index);
    EXPECT_EQ(out[0], 5.0);
    EXPECT_EQ(out[3], 5.0);
}

// Each mix of a null left input or left output with present buffers must leave the analysis
// untouched, and so must null pointer arrays.
TEST(EngineMeters, MissingChannelBuffersAreIgnored) {
    ZEMAlgorithmsTesterEffect processor;
    const ZEMvornaScope& engine = processor.getEngine();
    const int index = engine.pointIndex;
    double samples[8] = {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9};
    double* present[2] = {samples, samples + 4};
    double* missing[2] = {nullptr, samples + 4};
    for (double** in : {present, missing}) {
        for (double** out : {present, missing}) {
            // Both present would be a valid in-place block and would move the state under test.
            if (in == present && out == present) continue;
            processor.processBlock(in, out, 4);
            processor.processBypassed(in, out, 4);
        }
    }
    processor.processBlock(static_cast<double**>(nullptr), present, 4);
    processor.processBlock(present, static_cast<double**>(nullptr), 4);
    EXPECT_EQ(engine.pointIndex, index);
    EXPECT_EQ(engine.runningMaxL, 0.0);
}

// With only a left output buffer, the block is still processed, and that buffer receives the left
// input in both processing paths.
TEST(EngineMeters, SharedOutputBufferEndsUpHoldingTheLeftChannel) {
    ZEMAlgorithmsTesterEffect processor;
    float left[64], right[64], shared[64];
    for (int i = 0; i < 64; ++i) {
        left[i] = 0.25f;
        right[i] = -0.5f;
    }
    float* in[2] = {left, right};
    float* out[2] = {shared, nullptr};
    processor.processBlock(in, out, 64);
    for (float v : shared) {
        EXPECT_EQ(v, 0.25f);
    }
    processor.processBypassed(in, out, 64);
    for (float v : shared) {
        EXPECT_EQ(v, 0.25f);
    }
}

// The band is active here: 10 × 2000^0.4 ≈ 209 Hz. Writing the output over the input must not
// change what the filters read.
TEST(EngineMeters, InPlaceProcessingEqualsSeparateBuffers) {
    ZEMAlgorithmsTesterEffect separate, inPlace;
    for (ZEMAlgorithmsTesterEffect* p : {&separate, &inPlace}) {
        p->setParameter(kParamBandMonitoring, 1.0);
        p->setParameter(kParamHighPassFreq, 0.4);
    }
    TestNoise noise;
    std::vector<double> l(512), r(512), outL(512), outR(512);
    for (int block = 0; block < 20; ++block) {
        for (int i = 0; i < 512; ++i) {
            l[i] = noise.next();
            r[i] = noise.next();
        }
        double* in[2] = {l.data(), r.data()};
        double* out[2] = {outL.data(), outR.data()};
        separate.processBlock(in, out, 512);
        inPlace.processBlock(in, in, 512);
        // After the in-place call, l and r hold its output, so this compares the two processors
        // directly.
        ASSERT_EQ(l, outL);
        ASSERT_EQ(r, outR);
    }
}

}  // namespace
