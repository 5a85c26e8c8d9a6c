// A sample no converter produces (NaN, an infinity, or a value hundreds of decibels beyond full
// scale) is analysed as silence: an engine fed one reads, sounds and draws exactly like a twin
// fed 0.0 at that frame, from the next frame on, whatever the band switches say. Unmonitored
// audio still passes the input through unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <cctype>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/ParameterIds.h"
#include "core/ScopeBufferRegistry.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "tests/core/EngineReadings.h"
#include "tests/core/StereoSignal.h"

namespace {

constexpr int kBlock = 512;
constexpr int kBadBlock = 10;
constexpr int kBadFrameL = 100;   // within the bad block
constexpr int kBadFrameR = 301;

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct BadSample {
    const char* name;
    bool floatBlocks;   // fed as 32-bit samples, else 64-bit
    double value;
};

void PrintTo(const BadSample& sample, std::ostream* os) {
    *os << sample.name;
}

struct BandSwitches {
    double indication, monitoring;
};

template <typename Sample>
class Twins {
public:
    Twins(const BandSwitches& band) {
        for (ZEMAlgorithmsTesterEffect* p : {&bad, &clean}) {
            p->setParameter(kParamBandIndication, band.indication);
            p->setParameter(kParamBandMonitoring, band.monitoring);
            p->setParameter(kParamHighPassFreq, 0.3);
            p->setParameter(kParamLowPassFreq, 0.7);
            p->resetProcessing();
        }
    }

    // One block of a two-tone signal into both; badValue replaces the samples at the bad
    // frames of the bad twin (the clean one gets 0.0 there) when injecting.
    void runBlock(int block, bool inject, double badValue, bool monitoring) {
        for (int i = 0; i < kBlock; ++i) {
            const long n = static_cast<long>(block) * kBlock + i;
            inL[i] = static_cast<Sample>(sineAt(0.5, 997.0, 44100.0, n));
            inR[i] = static_cast<Sample>(sineAt(0.3, 211.0, 44100.0, n));
        }
        std::vector<Sample> badL = inL, badR = inR;
        if (inject) {
            badL[kBadFrameL] = static_cast<Sample>(badValue);
            badR[kBadFrameR] = static_cast<Sample>(badValue);
            inL[kBadFrameL] = Sample(0);
            inR[kBadFrameR] = Sample(0);
        }
        process(bad, badL, badR, badOutL, badOutR);
        process(clean, inL, inR, outL, outR);
        for (int i = 0; i < kBlock; ++i) {
            const bool passedThrough = inject && !monitoring && (i == kBadFrameL || i == kBadFrameR);
            if (passedThrough) {
                // Unmonitored audio is the input, bit for bit, whatever it holds.
                EXPECT_TRUE(sameBits(badOutL[i], badL[i])) << "frame " << i;
                EXPECT_TRUE(sameBits(badOutR[i], badR[i])) << "frame " << i;
                continue;
            }
            ASSERT_TRUE(sameBits(badOutL[i], outL[i])) << "block " << block << " frame " << i;
            ASSERT_TRUE(sameBits(badOutR[i], outR[i])) << "block " << block << " frame " << i;
            ASSERT_TRUE(std::isfinite(static_cast<double>(badOutL[i])));
        }
    }

    void expectSameReadings() {
        const std::vector<NamedReading> a = engineReadings(bad.getEngine());
        const std::vector<NamedReading> b = engineReadings(clean.getEngine());
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_TRUE(sameBits(a[k].value, b[k].value)) << a[k].name << ": " << a[k].value << " against " << b[k].value;
        }
        for (int id = kParamFirstOutput; id < kParamScopeSlot; ++id) {
            double x = -1, y = -2;
            bad.getOutputValue(id, &x);
            clean.getOutputValue(id, &y);
            EXPECT_EQ(x, y) << "output " << id;
        }
        const int slotA = bad.getEngine().slot, slotB = clean.getEngine().slot;
        ASSERT_GE(slotA, 0);
        ASSERT_GE(slotB, 0);
        const size_t bytes = sizeof(float) * ScopeBufferRegistry::kPointCount;
        EXPECT_EQ(std::memcmp(ScopeBufferRegistry::leftPoints(slotA), ScopeBufferRegistry::leftPoints(slotB), bytes), 0);
        EXPECT_EQ(std::memcmp(ScopeBufferRegistry::rightPoints(slotA), ScopeBufferRegistry::rightPoints(slotB), bytes), 0);
    }

    ZEMAlgorithmsTesterEffect bad, clean;

private:
    static void process(ZEMAlgorithmsTesterEffect& p, std::vector<Sample>& l, std::vector<Sample>& r,
                        std::vector<Sample>& oL, std::vector<Sample>& oR) {
        Sample* in[2] = {l.data(), r.data()};
        Sample* out[2] = {oL.data(), oR.data()};
        p.processBlock(in, out, kBlock);
        double ignored;
        p.getOutputValue(kParamLevelL, &ignored);   // as a host does after every block
        p.getOutputValue(kParamLevelR, &ignored);
    }

    std::vector<Sample> inL = std::vector<Sample>(kBlock), inR = std::vector<Sample>(kBlock);
    std::vector<Sample> outL = std::vector<Sample>(kBlock), outR = std::vector<Sample>(kBlock);
    std::vector<Sample> badOutL = std::vector<Sample>(kBlock), badOutR = std::vector<Sample>(kBlock);
};

template <typename Sample>
void expectAnalysedAsSilence(const BadSample& sample) {
    const BandSwitches switches[] = {{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}};
    for (const BandSwitches& band : switches) {
        SCOPED_TRACE(testing::Message() << "indication " << band.indication << ", monitoring " << band.monitoring);
        Twins<Sample> twins(band);
        for (int block = 0; block <= kBadBlock + 2; ++block) {
            twins.runBlock(block, block == kBadBlock, sample.value, band.monitoring != 0.0);
        }
        twins.expectSameReadings();
        // Monitoring switched on later sounds like the twin's: the band filters kept nothing.
        for (ZEMAlgorithmsTesterEffect* p : {&twins.bad, &twins.clean}) {
            p->setParameter(kParamBandMonitoring, 1.0);
        }
        for (int block = kBadBlock + 3; block < kBadBlock + 20; ++block) {
            twins.runBlock(block, false, 0.0, true);
        }
        twins.expectSameReadings();
    }
}

class EngineBadInput : public ::testing::TestWithParam<BadSample> {};

TEST_P(EngineBadInput, IsAnalysedAsSilenceAndCostsOnlyThatSample) {
    if (GetParam().floatBlocks) {
        expectAnalysedAsSilence<float>(GetParam());
    } else {
        expectAnalysedAsSilence<double>(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, EngineBadInput, ::testing::Values(
    BadSample{"float NaN", true, std::numeric_limits<double>::quiet_NaN()},
    BadSample{"float plus Inf", true, std::numeric_limits<double>::infinity()},
    BadSample{"float minus Inf", true, -std::numeric_limits<double>::infinity()},
    BadSample{"float near its largest", true, 3.0e38},   // zoomed into a point, beyond float range
    BadSample{"float 1e37", true, -1.0e37},
    BadSample{"double NaN", false, std::numeric_limits<double>::quiet_NaN()},
    BadSample{"double plus Inf", false, std::numeric_limits<double>::infinity()},
    BadSample{"double beyond any square", false, -1.0e300}),   // its energy would be infinite
    [](const ::testing::TestParamInfo<BadSample>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(EngineBadInput, ReadingsRecoverAtOnceAfterANonFiniteSample) {
    // The reviewed failure: a sine with one NaN, and six seconds later the meters still read
    // nothing. Here the next block already reads what the sine alone gives.
    ZEMAlgorithmsTesterEffect processor;
    std::vector<double> l(kBlock), r(kBlock), outL(kBlock), outR(kBlock);
    double* in[2] = {l.data(), r.data()};
    double* out[2] = {outL.data(), outR.data()};
    for (int block = 0; block < 4 * 44100 / kBlock; ++block) {
        for (int i = 0; i < kBlock; ++i) {
            l[i] = r[i] = sineAt(0.5, 1000.0, 44100.0, static_cast<long>(block) * kBlock + i);
        }
        if (block == kBadBlock) l[7] = std::numeric_limits<double>::quiet_NaN();
        processor.processBlock(in, out, kBlock);
    }
    for (const NamedReading& reading : engineReadings(processor.getEngine())) {
        EXPECT_TRUE(std::isfinite(reading.value)) << reading.name;
    }
    double level = 0, rms = 0, correlation = 0, balance = 0;
    processor.getOutputValue(kParamLevelL, &level);
    processor.getOutputValue(kParamRmsL, &rms);
    processor.getOutputValue(kParamCorrelation, &correlation);
    processor.getOutputValue(kParamBalance, &balance);
    EXPECT_NEAR(level, 0.5, 0.01);
    EXPECT_NEAR(rms, 0.5, 0.02);   // a sine's RMS reads its peak level
    EXPECT_NEAR(correlation, 1.0, 1e-3);
    EXPECT_NEAR(balance, 0.5, 1e-3);
}

}  // namespace
