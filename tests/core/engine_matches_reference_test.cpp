// The engine shares one design among its four high-pass and its four low-pass sections and
// skips designs whose frequency did not move; its results must equal a per-frame redesign of
// all eight sections bit for bit, also across prepares in mid-signal.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ScopeBufferRegistry.h"
#include "core/ZEMvornaScope.h"
#include "tests/core/ReferenceScope.h"
#include "tests/core/StereoSignal.h"

namespace {

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Settings {
    double nonlinearity, zoomGain, bandIndication, bandMonitoring, highPass, lowPass;
};

void apply(const Settings& s, ZEMvornaScope& engine, ReferenceScope& ref) {
    engine.nonlinearity = ref.nonlinearity = s.nonlinearity;
    engine.zoomGain = ref.zoomGain = s.zoomGain;
    engine.bandIndication = ref.bandIndication = s.bandIndication;
    engine.bandMonitoring = ref.bandMonitoring = s.bandMonitoring;
    engine.highPassTarget = ref.highPassTarget = s.highPass;
    engine.lowPassTarget = ref.lowPassTarget = s.lowPass;
}

void expectSameState(const ZEMvornaScope& engine, const ReferenceScope& ref, int block) {
    SCOPED_TRACE(block);
    EXPECT_TRUE(sameBits(engine.peakL, ref.peakL));
    EXPECT_TRUE(sameBits(engine.peakR, ref.peakR));
    EXPECT_TRUE(sameBits(engine.rmsL, ref.rmsL));
    EXPECT_TRUE(sameBits(engine.rmsR, ref.rmsR));
    EXPECT_TRUE(sameBits(engine.holdL, ref.holdL));
    EXPECT_TRUE(sameBits(engine.holdR, ref.holdR));
    EXPECT_TRUE(sameBits(engine.overL, ref.overL));
    EXPECT_TRUE(sameBits(engine.overR, ref.overR));
    EXPECT_TRUE(sameBits(engine.correlationReading, ref.correlationReading));
    EXPECT_TRUE(sameBits(engine.balanceReading, ref.balanceReading));
    EXPECT_TRUE(sameBits(engine.blendRatio, ref.blendRatio));
    EXPECT_TRUE(sameBits(engine.highPassCurrent, ref.highPassCurrent));
    EXPECT_TRUE(sameBits(engine.lowPassCurrent, ref.lowPassCurrent));
    EXPECT_EQ(engine.pointIndex, ref.pointIndex);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(sameBits(engine.highPass[i].y1, ref.highPass[i].y1)) << "high-pass " << i;
        EXPECT_TRUE(sameBits(engine.lowPass[i].y1, ref.lowPass[i].y1)) << "low-pass " << i;
        EXPECT_TRUE(sameBits(engine.highPass[i].b0, ref.highPass[i].b0)) << "high-pass " << i;
        EXPECT_TRUE(sameBits(engine.lowPass[i].a1, ref.lowPass[i].a1)) << "low-pass " << i;
    }
    const float* left = ScopeBufferRegistry::leftPoints(engine.slot);
    const float* right = ScopeBufferRegistry::rightPoints(engine.slot);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(std::memcmp(left, ref.pointsL, sizeof ref.pointsL), 0);
    EXPECT_EQ(std::memcmp(right, ref.pointsR, sizeof ref.pointsR), 0);
}

template <typename Sample>
void runGlidingComparison(double rate) {
    ZEMvornaScope engine;
    ReferenceScope ref;
    engine.sampleRate = ref.sampleRate = rate;
    // Settings changed every few blocks, so both band edges glide most of the time, cross the
    // low-pass cap, and every flag combination and nonlinearity is met.
    const std::vector<Settings> program = {
        {0.0, 1.0, 0, 0, 10.0, 40000.0},
        {0.0, 1.0, 1, 0, 200.0, 2500.0},
        {0.5, 2.0, 1, 1, 2500.0, 60000.0},
        {1.0, 0.25, 0, 1, 91000.0, 100.0},     // id 5 at 1.2: above Nyquist, must stay stable
        {0.3, 4.0, 1, 1, 0.001, 20.0},
        {0.0, 1.0, 1, 1, 100.0, 5000.0},
    };
    apply(program[0], engine, ref);
    engine.prepareAnalysis();
    ref.prepare();

    // Prepares in mid-signal, as a host's sample-rate change or reset does: another rate (from
    // 44.1 or 48 kHz a higher one that leaves the low-pass below its cap, so the capped blend
    // must stay), the first rate again, and a reset at an unchanged rate while the low-pass sits
    // above its cap (the design must be redone although its frequency did not move).
    const double otherRate = rate < 96000.0 ? 96000.0 : 48000.0;
    const struct {
        int block;
        double rate;
    } prepares[] = {{20, otherRate}, {60, rate}, {110, rate}};

    const int frames = 512;
    std::vector<Sample> inL(frames), inR(frames), outL(frames), outR(frames), refL(frames), refR(frames);
    TestNoise noise;
    long t = 0;
    for (int block = 0; block < 240; ++block) {
        if (block % 40 == 0) {
            apply(program[(block / 40) % program.size()], engine, ref);
        }
        for (const auto& p : prepares) {
            if (p.block == block) {
                engine.sampleRate = ref.sampleRate = p.rate;
                engine.prepareAnalysis();
                ref.prepare();
            }
        }
        for (int i = 0; i < frames; ++i, ++t) {
            const double loud = (block % 7 == 3) ? 1.5 : 0.7;   // some blocks drive overs
            inL[i] = static_cast<Sample>(sineAt(loud, 50.0 + block * 40.0, rate, t) + 0.1 * noise.next());
            inR[i] = static_cast<Sample>(sineAt(0.5, 3000.0, rate, t) * (block % 5 == 0 ? 0.0 : 1.0));
        }
        Sample* in[2] = {inL.data(), inR.data()};
        Sample* out[2] = {outL.data(), outR.data()};
        Sample* refOut[2] = {refL.data(), refR.data()};
        engine.processBlock(in, out, frames);
        ref.process(in, refOut, frames);
        ASSERT_EQ(std::memcmp(outL.data(), refL.data(), frames * sizeof(Sample)), 0) << "block " << block;
        ASSERT_EQ(std::memcmp(outR.data(), refR.data(), frames * sizeof(Sample)), 0) << "block " << block;
        expectSameState(engine, ref, block);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(EngineMatchesReference, DoubleBlocksAt44100AreBitIdenticalWhileGliding) {
    runGlidingComparison<double>(44100.0);
}

TEST(EngineMatchesReference, FloatBlocksAt48000AreBitIdenticalWhileGliding) {
    runGlidingComparison<float>(48000.0);
}

TEST(EngineMatchesReference, DoubleBlocksAt192000AreBitIdenticalWhileGliding) {
    runGlidingComparison<double>(192000.0);
}

}  // namespace
