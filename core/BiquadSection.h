// One second-order filter stage: its design inputs, coefficients and state, the designer that
// turns the inputs into coefficients, and the per-sample step.
#pragma once

#include <cstdint>

enum BiquadType : int32_t {
    kBiquadHighPass = 1,
    kBiquadOnePole = 2,          // a0 = 0.005^(f / fs), nothing else
    kBiquadLowShelf = 3,
    kBiquadPeaking = 4,
    kBiquadBandPass = 5,         // 0 dB peak
    kBiquadNotch = 6,
    kBiquadHighShelf = 7,
    kBiquadLowPass = 8,
    kBiquadOnePoleMean = 9,      // a0 = p = 0.005^(f / fs), a1 = (p + 1) / 2
    kBiquadAllPass = 10,
};

struct BiquadSection {
    double sampleRate;
    int32_t type;                // BiquadType; any other value designs all coefficients 1.0
    double frequency;            // Hz
    double q;
    double gainDb;               // shelving and peaking types
    double offset;               // anti-denormal value added to the input; its sign flips every step
    double a0;                   // unnormalised denominator constant, for information
    double a1, a2;               // feedback, divided by a0
    double b0, b1, b2;           // feed-forward, divided by a0
    double x0, x1, x2;           // latest input (offset included) and the two before
    double y0, y1, y2;           // latest output and the two before (stored with the offset)
};

// Writes the coefficients (and, for the low-pass, the offset) from sample rate, type,
// frequency, Q and gain; never touches the state.
void designBiquad(BiquadSection& section);

// Clears the filter state (inputs and outputs), keeping the design.
void clearBiquadState(BiquadSection& section);

// One sample through the section.
inline double stepBiquad(BiquadSection& s, double input) {
    s.offset = -s.offset;
    s.x0 = input + s.offset;
    s.y0 = s.b0 * s.x0 + s.b1 * s.x1 + s.b2 * s.x2 - s.a1 * s.y1 - s.a2 * s.y2;
    s.x2 = s.x1;
    s.x1 = s.x0;
    s.y2 = s.y1;
    s.y1 = s.y0 + s.offset;
    return s.y0;
}
