// The biquad designer: coefficient values, the response of every type where it is known
// (DC, the design frequency, Nyquist), and a redesign that keeps the running state.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>

#include "core/BiquadSection.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The offset is preset to 1e-14, so a design that overwrites it can be told apart from one that
// does not.
BiquadSection designed(int type, double frequency, double q, double gainDb, double rate = 44100.0) {
    BiquadSection s{};
    s.sampleRate = rate;
    s.type = type;
    s.frequency = frequency;
    s.q = q;
    s.gainDb = gainDb;
    s.offset = 1e-14;
    designBiquad(s);
    return s;
}

double magnitudeAt(const BiquadSection& s, double hz) {
    // z1 is e^{-jω} at hz, and the ratio is the transfer function with a0 taken as 1. At 0 Hz z1
    // is 1, and at 22050 Hz it is -1.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * kPi * hz / s.sampleRate);
    const std::complex<double> z2 = z1 * z1;
    return std::abs((s.b0 + s.b1 * z1 + s.b2 * z2) / (1.0 + s.a1 * z1 + s.a2 * z2));
}

TEST(BiquadDesign, HighPassAt1kHzHasTheKnownCoefficientsAndNoDcGain) {
    const BiquadSection s = designed(kBiquadHighPass, 1000.0, 0.7, 0.0);
    EXPECT_NEAR(s.a1, -1.7974, 1e-4);
    EXPECT_NEAR(s.b0, 0.9033, 1e-4);
    EXPECT_DOUBLE_EQ(s.b2, s.b0);
    // A high pass has b1 = -2·b0 and b2 = b0, so its numerator sums to zero at DC.
    EXPECT_DOUBLE_EQ(s.b0, -s.b1 / 2.0);
    EXPECT_NEAR((s.b0 + s.b1 + s.b2) / (1.0 + s.a1 + s.a2), 0.0, 1e-12);
}

TEST(BiquadDesign, PeakingWithoutGainIsTheIdentity) {
    const BiquadSection s = designed(kBiquadPeaking, 1000.0, 1.0, 0.0);
    // With 0 dB gain the numerator and denominator are equal, exactly and not just within
    // rounding.
    EXPECT_EQ(s.b0, 1.0);
    EXPECT_EQ(s.b1, s.a1);
    EXPECT_EQ(s.b2, s.a2);
}

TEST(BiquadDesign, UnknownTypesGiveAllOnes) {
    for (int type : {0, 11, -3}) {
        const BiquadSection s = designed(type, 1000.0, 0.7, 0.0);
        EXPECT_EQ(s.a0, 1.0) << type;
        for (double coefficient : {s.a1, s.a2, s.b0, s.b1, s.b2}) {
            EXPECT_EQ(coefficient, 1.0) << type;
        }
    }
}

TEST(BiquadDesign, OnlyTheLowPassSetsItsOffset) {
    // The low pass writes 1e-12 over the preset 1e-14, while the high pass keeps 1e-14.
    EXPECT_EQ(designed(kBiquadLowPass, 1000.0, 0.7, 0.0).offset, 1e-12);
    EXPECT_EQ(designed(kBiquadHighPass, 1000.0, 0.7, 0.0).offset, 1e-14);
}

TEST(BiquadDesign, OnePoleTypesStoreTheirValuesUndivided) {
    // p = 0.005^(1000/44100), which is about 0.887. Both one-pole types keep it in a0 without
    // dividing the others by it.
    const double p = std::pow(0.005, 1000.0 / 44100.0);
    const BiquadSection onePole = designed(kBiquadOnePole, 1000.0, 0.7, 0.0);
    EXPECT_DOUBLE_EQ(onePole.a0, p);
    EXPECT_EQ(onePole.a1, 1.0);
    EXPECT_EQ(onePole.b0, 1.0);
    const BiquadSection mean = designed(kBiquadOnePoleMean, 1000.0, 0.7, 0.0);
    EXPECT_DOUBLE_EQ(mean.a0, p);
    EXPECT_DOUBLE_EQ(mean.a1, (p + 1.0) * 0.5);
    EXPECT_EQ(mean.a2, 1.0);
}

struct ResponseCase {
    int type;
    double gainDb;
    double atDc, atDesign, atNyquist;   // expected magnitudes
};

class BiquadResponse : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(BiquadResponse, MagnitudeAtDcDesignFrequencyAndNyquist) {
    const ResponseCase c = GetParam();
    const BiquadSection s = designed(c.type, 2000.0, 0.7071, c.gainDb);
    EXPECT_NEAR(magnitudeAt(s, 0.0), c.atDc, 1e-9);
    EXPECT_NEAR(magnitudeAt(s, 2000.0), c.atDesign, 1e-9);
    EXPECT_NEAR(magnitudeAt(s, 22050.0), c.atNyquist, 1e-9);
}

// kSixDb is about 1.995. The shelves reach its square root, about 1.413, at the design frequency.
const double kSixDb = std::pow(10.0, 6.0 / 20.0);
// With Q 0.7071, a second-order low or high pass has |H| equal to Q at its corner.
const double kHalfPowerAtQ = 0.7071 ;   // |H| of a Butterworth-like low/high pass at its corner

INSTANTIATE_TEST_SUITE_P(AllFilterTypes, BiquadResponse, ::testing::Values(
    ResponseCase{kBiquadHighPass, 0.0, 0.0, kHalfPowerAtQ, 1.0},
    ResponseCase{kBiquadLowShelf, 6.0, kSixDb, std::sqrt(kSixDb), 1.0},
    ResponseCase{kBiquadPeaking, 6.0, 1.0, kSixDb, 1.0},
    ResponseCase{kBiquadBandPass, 0.0, 0.0, 1.0, 0.0},
    ResponseCase{kBiquadNotch, 0.0, 1.0, 0.0, 1.0},
    ResponseCase{kBiquadHighShelf, 6.0, 1.0, std::sqrt(kSixDb), kSixDb},
    ResponseCase{kBiquadLowPass, 0.0, 1.0, kHalfPowerAtQ, 0.0},
    ResponseCase{kBiquadAllPass, 0.0, 1.0, 1.0, 1.0}));

TEST(BiquadDesign, RedesignInTheMiddleOfASignalKeepsTheState) {
    BiquadSection redesigned = designed(kBiquadLowPass, 500.0, 0.7, 0.0);
    BiquadSection untouched = redesigned;
    for (int n = 0; n < 1000; ++n) {
        const double in = std::sin(n * 0.05);
        // Redesigning with unchanged inputs in the middle of the signal has to leave the
        // coefficients and the running state exactly as they were.
        if (n == 500) {
            designBiquad(redesigned);   // same inputs: must change nothing, clear nothing
        }
        stepBiquad(untouched, in);
        stepBiquad(redesigned, in);
        if (n == 500) {
            // y1 being nonzero at the redesign shows there was live state that could have been
            // lost.
            EXPECT_NE(redesigned.y1, 0.0);
        }
    }
    // The whole section, coefficients and state together, must match the section that was never
    // redesigned.
    EXPECT_EQ(std::memcmp(&redesigned, &untouched, sizeof redesigned), 0);
}

TEST(BiquadDesign, HighPassAttenuatesATenthOfItsFrequency) {
    BiquadSection s = designed(kBiquadHighPass, 1000.0, 0.7, 0.0);
    double peak = 0.0;
    for (int n = 0; n < 44100; ++n) {
        const double out = stepBiquad(s, std::sin(2.0 * kPi * 100.0 * n / 44100.0));
        // Only the second half-second is measured, after the start-up transient has died down.
        if (n > 22050) {
            peak = std::max(peak, std::fabs(out));
        }
    }
    EXPECT_LT(peak, 0.011);   // second order: about -40 dB a decade below the corner
    EXPECT_GT(peak, 0.008);
}

}  // namespace
