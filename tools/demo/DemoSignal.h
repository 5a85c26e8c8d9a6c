// The demo's generated signal: one scene per second, each chosen so that a reading moves in a
// way that is easy to check by ear and eye.
#pragma once

#include <cstdint>

#include "tools/demo/StereoSource.h"

class DemoSignal : public StereoSource {
public:
    explicit DemoSignal(double sampleRate);
    double sampleRate() const override { return rate_; }
    int read(double* left, double* right, int frames) override;
    const char* describe() const override;

private:
    double noise();
    int sceneAt(long frame) const;

    double rate_;
    long frame_ = 0;
    uint32_t noiseState_ = 0x2545F491u;
};
