// The analysis band: what band monitoring does to the audio, what band indication does to the
// meters, the low-pass blend above the design cap, bypass, and band edges that no parameter
// value can push into an unstable filter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/ParameterIds.h"
#include "core/ScopeBufferRegistry.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "tests/core/EngineReadings.h"
#include "tests/core/ProcessorDriver.h"
#include "tests/core/StereoSignal.h"

namespace {

// The tones are generated at this rate, and the tests count 44100 frames as one second of it.
constexpr double kRate = 44100.0;
// Worked through the formula: 2000^0.3941 ≈ e^(7.601 × 0.3941) ≈ e^2.996 ≈ 20.0, so the parameter
// sets 10 × 20.0 ≈ 200 Hz.
constexpr double kHighPass200Hz = 0.3941;   // 10 * 2000^v

// Mean-square root of a whole run; an empty vector gives 0/0, which is NaN, so callers pass a run
// that has frames.
double rmsOf(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x * x;
    return std::sqrt(sum / v.size());
}

// Puts the same sample on both channels, so the stereo readings see left equal to right.
ProcessorDriver::Generator tone(double hz, double amplitude = 0.5) {
    return [hz, amplitude](long n) {
        const double s = sineAt(amplitude, hz, kRate, n);
        return std::make_pair(s, s);
    };
}

// Parameters are set first and the reset comes last, so the band starts at 200 Hz instead of
// gliding there during the measured run.
void setBand(ZEMAlgorithmsTesterEffect& p, double indication, double monitoring) {
    p.setParameter(kParamBandIndication, indication);
    p.setParameter(kParamBandMonitoring, monitoring);
    p.setParameter(kParamHighPassFreq, kHighPass200Hz);
    p.resetProcessing();   // snaps the glide to the new band
}

// 50 Hz lies two octaves under the 200 Hz edge. The tone's own RMS is 0.5 / √2 ≈ 0.354, so the
// limit is 0.00354 on each channel.
TEST(EngineBand, MonitoringAttenuatesA50HzToneBelowA200HzHighPass) {
    ZEMAlgorithmsTesterEffect processor;
    setBand(processor, 0.0, 1.0);
    ProcessorDriver driver(processor);
    driver.run(44100, tone(50.0));
    EXPECT_LT(rmsOf(driver.lastLeft), 0.01 * 0.5 / std::sqrt(2.0));   // below -40 dB
    EXPECT_LT(rmsOf(driver.lastRight), 0.01 * 0.5 / std::sqrt(2.0));
    // The same driver keeps its filter state from the 50 Hz run. The 40 kHz default low-pass
    // leaves a 2 kHz tone in the band, so it comes back at about its input RMS.
    driver.run(44100, tone(2000.0));
    EXPECT_NEAR(rmsOf(driver.lastLeft), 0.5 / std::sqrt(2.0), 0.02);    // the band passes
}

// Audio and meters take separate paths here: the speaker output is filtered while the meters still
// read the raw 50 Hz tone.
TEST(EngineBand, MonitoringAloneFiltersTheAudioButNotTheMeters) {
    ZEMAlgorithmsTesterEffect processor;
    setBand(processor, 0.0, 1.0);
    ProcessorDriver driver(processor);
    driver.run(4 * 44100, tone(50.0));   // the four RMS stages need about 4 s to settle
    EXPECT_LT(rmsOf(driver.lastLeft), 0.01);
    // The level meter shows the unfiltered peak, which is the tone's amplitude. The RMS
    // expectation works out to 0.5 × 0.7071 × 1.41254 ≈ 0.499.
    EXPECT_NEAR(driver.output(kParamLevelL), 0.5, 0.01);
    EXPECT_NEAR(driver.output(kParamRmsL), 0.5 * std::sqrt(0.5) * 1.41254, 0.01);
}

// With indication on and monitoring off, the audio must leave untouched while the meters see the
// band-limited signal.
TEST(EngineBand, IndicationAloneFiltersTheMetersButNotTheAudio) {
    ZEMAlgorithmsTesterEffect processor;
    setBand(processor, 1.0, 0.0);
    ProcessorDriver driver(processor);
    std::vector<double> input;
    driver.run(44100, tone(50.0));
    // Rebuilds the last run's input from absolute frame numbers. driver.frame is the total count
    // after the run, and lastLeft holds only that run, so the exact vector comparison below lines
    // up sample for sample.
    for (long n = driver.frame - static_cast<long>(driver.lastLeft.size()); n < driver.frame; ++n) {
        input.push_back(sineAt(0.5, 50.0, kRate, n));
    }
    EXPECT_EQ(driver.lastLeft, input);
    EXPECT_LT(driver.output(kParamLevelL), 0.01);
    EXPECT_LT(driver.output(kParamRmsL), 0.01);
}

// The default 40000 Hz low-pass lies above the cap of 0.485 × 44100 = 21388.5 Hz. The section is
// therefore designed at 21388.5 Hz, and the blend ratio is 21388.5 / 40000 ≈ 0.5347.
TEST(EngineBand, LowPassAboveTheCapIsDesignedAtTheCapAndBlended) {
    ZEMAlgorithmsTesterEffect processor;   // default low-pass: 40000 Hz
    ProcessorDriver driver(processor);
    // A short silent run makes the engine process before its design fields are read.
    driver.run(16, silence);
    EXPECT_DOUBLE_EQ(processor.getEngine().blendRatio, 0.485 * 44100.0 / 40000.0);
    EXPECT_NEAR(processor.getEngine().blendRatio, 0.535, 1e-3);
    EXPECT_DOUBLE_EQ(processor.getEngine().lowPass[0].frequency, 0.485 * 44100.0);
}

// Each case pairs a parameter id with a normalised value that pushes one band edge to an extreme.
class EngineBandEdges : public ::testing::TestWithParam<std::pair<int, double>> {};

// Both band switches are on, so the noise passes the filters on its way to the audio and to the
// meters alike.
TEST_P(EngineBandEdges, NoParameterValueMakesTheFilterUnstable) {
    ZEMAlgorithmsTesterEffect processor;
    processor.setParameter(kParamBandIndication, 1.0);
    processor.setParameter(kParamBandMonitoring, 1.0);
    processor.setParameter(GetParam().first, GetParam().second);
    ProcessorDriver driver(processor);
    TestNoise noise;
    double largest = 0;
    for (int second = 0; second < 3; ++second) {
        // The right channel is the left one scaled by −0.5, which gives the correlation and
        // balance paths a non-trivial stereo signal.
        driver.run(44100, [&](long) {
            const double x = 0.5 * noise.next();
            return std::make_pair(x, -0.5 * x);
        });
        for (double v : driver.lastLeft) {
            // ASSERT stops the test at the first non-finite sample instead of reporting up to
            // 132300 failures.
            ASSERT_TRUE(std::isfinite(v));
            largest = std::max(largest, std::fabs(v));
        }
    }
    EXPECT_LT(largest, 4.0);
    // The engine's own values, not the output conversion, which floors a NaN to 1e-8 or 1e-7.
    for (const NamedReading& reading : engineReadings(processor.getEngine())) {
        EXPECT_TRUE(std::isfinite(reading.value)) << reading.name;
    }
}

TEST_P(EngineBandEdges, SilenceStaysSilentWhateverTheBandEdge) {
    // The anti-denormal offsets are the only input: a marginal or unstable section would
    // integrate them into an audible drift.
    ZEMAlgorithmsTesterEffect processor;
    processor.setParameter(kParamBandMonitoring, 1.0);
    // Only monitoring is on, so the filtered audio is the single thing measured here.
    processor.setParameter(GetParam().first, GetParam().second);
    ProcessorDriver driver(processor);
    double largest = 0;
    for (int second = 0; second < 3; ++second) {
        driver.run(44100, silence);
        for (double v : driver.lastLeft) {
            largest = std::max(largest, std::fabs(v));
        }
    }
    EXPECT_LT(largest, 1e-4);   // below -80 dB
}

// Traced through 10 × 2000^v: v = 1.0533 gives about 30 kHz, 1.2 about 91 kHz, and 5.0 an edge far
// above any sample rate. v = −100 gives 10 × 2000^−100, which is effectively 0 Hz.
INSTANTIATE_TEST_SUITE_P(Values, EngineBandEdges, ::testing::Values(
    std::make_pair(static_cast<int>(kParamHighPassFreq), 1.0533),   // 30 kHz: between Nyquist and fs
    std::make_pair(static_cast<int>(kParamHighPassFreq), 1.2),      // 91 kHz
    std::make_pair(static_cast<int>(kParamHighPassFreq), 5.0),
    std::make_pair(static_cast<int>(kParamHighPassFreq), -100.0),   // 0 Hz
    std::make_pair(static_cast<int>(kParamLowPassFreq), -100.0),
    std::make_pair(static_cast<int>(kParamLowPassFreq), 1000.0)));  // would be infinite: ignored

// The first run fills the meters with a correlated tone, so afterwards each reading shows whether
// bypass froze it, decayed it, reset it or cleared it.
TEST(EngineBypass, PassesAudioReadsCentreDecaysLevelsFreezesRmsAndCentresTheScope) {
    ZEMAlgorithmsTesterEffect processor;
    setBand(processor, 1.0, 1.0);
    ProcessorDriver driver(processor);
    driver.run(2 * 44100, tone(1000.0, 0.8));
    EXPECT_GT(driver.output(kParamCorrelation), 0.99);
    const double rms = driver.output(kParamRmsL);
    const double level = driver.output(kParamLevelL);

    // The right input is the inverted left. If bypass still analysed, the correlation would fall
    // towards 0, so an exact 0.5 shows a reset to centre.
    std::vector<double> l(16), r(16), outL(16), outR(16);
    for (int i = 0; i < 16; ++i) {
        l[i] = sineAt(0.8, 1000.0, kRate, i);
        r[i] = -l[i];
    }
    double* in[2] = {l.data(), r.data()};
    double* out[2] = {outL.data(), outR.data()};
    processor.processBypassed(in, out, 16);
    EXPECT_EQ(outL, l);
    EXPECT_EQ(outR, r);
    EXPECT_EQ(driver.output(kParamCorrelation), 0.5);
    EXPECT_EQ(driver.output(kParamBalance), 0.5);
    EXPECT_EQ(driver.output(kParamRmsL), rms);
    EXPECT_LT(driver.output(kParamLevelL), level);

    // Feeds twice kPointCount frames, rounded down to whole 16-frame blocks. Every point still
    // reads exactly 0 while the input is a 0.8 sine.
    for (int i = 0; i < 2 * ScopeBufferRegistry::kPointCount / 16; ++i) {
        processor.processBypassed(in, out, 16);
    }
    const float* left = ScopeBufferRegistry::leftPoints(processor.getEngine().slot);
    const float* right = ScopeBufferRegistry::rightPoints(processor.getEngine().slot);
    for (int i = 0; i < ScopeBufferRegistry::kPointCount; ++i) {
        ASSERT_EQ(left[i], 0.0f) << i;
        ASSERT_EQ(right[i], 0.0f) << i;
    }
    EXPECT_EQ(driver.output(kParamRmsL), rms);
}

// Only the first frame goes through normal processing. The counters then run on through
// processBypassed alone, with one zero buffer serving as both inputs and one buffer as both
// outputs.
TEST(EngineBypass, HoldsDropAndOversClearOneSecondAfterTheyWereSet) {
    ZEMAlgorithmsTesterEffect processor;
    ProcessorDriver driver(processor);
    driver.run(1, [](long) { return std::make_pair(1.0, 0.0); });
    std::vector<double> quiet(1, 0.0), out(1);
    double* in[2] = {quiet.data(), quiet.data()};
    double* outs[2] = {out.data(), out.data()};
    for (int n = 0; n < 44100; ++n) {   // the counters reach fs
        processor.processBypassed(in, outs, 1);
    }
    EXPECT_EQ(driver.output(kParamOverL), 1.0);
    EXPECT_EQ(driver.output(kParamPeakHoldL), 1.0);
    processor.processBypassed(in, outs, 1);   // fs + 1: the hold drops to the decayed peak
    EXPECT_EQ(driver.output(kParamOverL), 1e-8);
    // The hold falls to the peak decayed over 44101 frames: exp(−2π × 44101 / (3 × 44100)) ≈
    // exp(−2π/3) ≈ 0.123. The 1e-3 tolerance covers that one extra frame.
    EXPECT_NEAR(driver.output(kParamPeakHoldL), std::exp(-6.283185307179586 / 3.0), 1e-3);
}

// The scope points are the input times the zoom gain times k. For the left channel that is 0.25 ×
// 2 × k ≈ 0.49999, and for the right −0.125 × 2 × k.
TEST(EngineScope, PointsFollowLeftAndRightScaledByZoom) {
    ZEMAlgorithmsTesterEffect processor;   // nonlinearity 0: linear scope
    processor.setParameter(kParamZoom, 0.75);   // gain 2
    ProcessorDriver driver(processor);
    // A constant input gives every point the same expected value, whichever frame wrote it.
    driver.run(4096, [](long) { return std::make_pair(0.25, -0.125); });
    const int slot = processor.getEngine().slot;
    const int at = processor.getEngine().pointIndex;
    const double k = 0.5 / (0.5 + 1e-5);
    EXPECT_FLOAT_EQ(ScopeBufferRegistry::leftPoints(slot)[at], static_cast<float>(k * 0.5));
    EXPECT_FLOAT_EQ(ScopeBufferRegistry::rightPoints(slot)[at], static_cast<float>(k * -0.25));
}

}  // namespace
