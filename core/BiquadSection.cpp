// Coefficients of one second-order section from its design inputs (the usual cookbook biquads,
// plus two one-pole value types).
#include "core/BiquadSection.h"

#include <cmath>

namespace {

// Both one-pole types use 0.005^(f / fs) as the coefficient: 1.0 at f = 0 and 0.005 at f = fs.
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kOnePoleBase = 0.005;
// Only the low-pass type writes this offset. stepBiquad flips its sign on every sample.
constexpr double kLowPassOffset = 1e-12;

// a0 is kept unnormalised, and every other coefficient is divided by it, so stepBiquad needs no
// division. a0 must not be zero.
void setNormalised(BiquadSection& s, double a0, double a1, double a2, double b0, double b1, double b2) {
    s.a0 = a0;
    s.a1 = a1 / a0;
    s.a2 = a2 / a0;
    s.b0 = b0 / a0;
    s.b1 = b1 / a0;
    s.b2 = b2 / a0;
}

}  // namespace

void designBiquad(BiquadSection& s) {
    // Everything is preset to 1.0 first. The one-pole types write only a0 (or a0 and a1), and the
    // default case writes only a0, so all their remaining coefficients stay at 1.0.
    s.a1 = s.a2 = s.b0 = s.b1 = s.b2 = 1.0;

    // w is the frequency in radians per sample, and sampleRate and q must be nonzero. Example: fs
    // 48000 and f 12000 give w = π/2, cosW 0, sinW 1, and alpha = 1 / (2q).
    const double w = kTwoPi * s.frequency / s.sampleRate;
    const double cosW = std::cos(w);
    const double sinW = std::sin(w);
    const double alpha = sinW / (2.0 * s.q);

    switch (s.type) {
    case kBiquadHighPass:
        setNormalised(s, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha, (1.0 + cosW) / 2.0, -(1.0 + cosW), (1.0 + cosW) / 2.0);
        break;
    case kBiquadOnePole:
        s.a0 = std::pow(kOnePoleBase, s.frequency / s.sampleRate);
        break;
    case kBiquadLowShelf: {
        // A is the square root of the linear gain: gainDb 6 gives A ≈ 1.41, and 0 dB gives A = 1.
        const double A = std::pow(10.0, s.gainDb / 40.0);
        const double beta = std::sqrt(A) * sinW / s.q;
        setNormalised(s, (A + 1) + (A - 1) * cosW + beta, -2.0 * ((A - 1) + (A + 1) * cosW),
                      (A + 1) + (A - 1) * cosW - beta, A * ((A + 1) - (A - 1) * cosW + beta),
                      2.0 * A * ((A - 1) - (A + 1) * cosW), A * ((A + 1) - (A - 1) * cosW - beta));
        break;
    }
    case kBiquadPeaking: {
        const double A = std::pow(10.0, s.gainDb / 40.0);
        setNormalised(s, 1.0 + alpha / A, -2.0 * cosW, 1.0 - alpha / A, 1.0 + alpha * A, -2.0 * cosW, 1.0 - alpha * A);
        break;
    }
    case kBiquadBandPass:
        setNormalised(s, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha, alpha, 0.0, -alpha);
        break;
    case kBiquadNotch:
        setNormalised(s, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha, 1.0, -2.0 * cosW, 1.0);
        break;
    case kBiquadHighShelf: {
        const double A = std::pow(10.0, s.gainDb / 40.0);
        const double beta = std::sqrt(A) * sinW / s.q;
        setNormalised(s, (A + 1) - (A - 1) * cosW + beta, 2.0 * ((A - 1) - (A + 1) * cosW),
                      (A + 1) - (A - 1) * cosW - beta, A * ((A + 1) + (A - 1) * cosW + beta),
                      -2.0 * A * ((A - 1) + (A + 1) * cosW), A * ((A + 1) + (A - 1) * cosW - beta));
        break;
    }
    case kBiquadLowPass:
        setNormalised(s, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha, (1.0 - cosW) / 2.0, 1.0 - cosW, (1.0 - cosW) / 2.0);
        // The other types leave offset at whatever value it already held.
        s.offset = kLowPassOffset;
        break;
    case kBiquadOnePoleMean: {
        const double p = std::pow(kOnePoleBase, s.frequency / s.sampleRate);
        s.a0 = p;
        s.a1 = (p + 1.0) * 0.5;
        break;
    }
    case kBiquadAllPass:
        setNormalised(s, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha, 1.0 - alpha, -2.0 * cosW, 1.0 + alpha);
        break;
    default:
        s.a0 = 1.0;
        break;
    }
}

// The coefficients and the offset are kept, so a cleared section runs the same design again from
// silence.
void clearBiquadState(BiquadSection& s) {
    s.x0 = s.x1 = s.x2 = 0.0;
    s.y0 = s.y1 = s.y2 = 0.0;
}
