// Test signals for the engine and processor tests: sines, silence and noise per channel.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

struct StereoBlock {
    std::vector<double> left, right;
    std::vector<double> outLeft, outRight;

    explicit StereoBlock(int frames) : left(frames, 0.0), right(frames, 0.0), outLeft(frames, 0.0), outRight(frames, 0.0) {}
    int frames() const { return static_cast<int>(left.size()); }
    double* in[2] = {nullptr, nullptr};
    double* out[2] = {nullptr, nullptr};
    double** inputs() { in[0] = left.data(); in[1] = right.data(); return in; }
    double** outputs() { out[0] = outLeft.data(); out[1] = outRight.data(); return out; }
};

inline double sineAt(double amplitude, double hz, double rate, long frame) {
    return amplitude * std::sin(6.283185307179586 * hz * static_cast<double>(frame) / rate);
}

// A small deterministic noise source (xorshift), values in -1..1.
struct TestNoise {
    uint32_t state = 0x12345678u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};
