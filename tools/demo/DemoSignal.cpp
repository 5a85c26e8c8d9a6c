// Generated scenes: mono sine, left only, inverted right, unrelated noise, full-scale sine with
// overs, silence (levels decay, holds drop).
#include "tools/demo/DemoSignal.h"

#include <cmath>

namespace {

// Each full turn of the sine is 2π, so the sine's phase is 2π times 1000 times the frame number,
// divided by the rate.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfScale = 0.5;   // -6 dBFS

struct Scene {
    const char* text;
};

const Scene kScenes[] = {
    {"1 kHz sine -6 dBFS, L = R"},
    {"1 kHz sine -6 dBFS, left only"},
    {"1 kHz sine -6 dBFS, R = -L"},
    {"unrelated noise -6 dBFS"},
    {"1 kHz sine 0 dBFS, L = R (over)"},
    {"silence"},
};
// There are six scenes. sceneAt gives each scene one second of frames, so the signal lasts six
// seconds and read then returns 0.
constexpr int kSceneCount = sizeof(kScenes) / sizeof(kScenes[0]);

}  // namespace

DemoSignal::DemoSignal(double sampleRate) : rate_(sampleRate) {}

// Integer division by the rate, truncated to whole frames. At 48000 Hz, frame 47999 is in scene 0
// and frame 48000 is in scene 1.
int DemoSignal::sceneAt(long frame) const {
    return static_cast<int>(frame / static_cast<long>(rate_));
}

// A 32-bit xorshift step. Dividing by 2^31 maps the state's 0..2^32-1 onto -1 up to just under +1.
double DemoSignal::noise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<double>(noiseState_) / 2147483648.0 - 1.0;
}

// Stops early once the last scene is over, without advancing frame_, so a return smaller than
// frames marks the end.
int DemoSignal::read(double* left, double* right, int frames) {
    int filled = 0;
    for (; filled < frames; ++filled, ++frame_) {
        const int scene = sceneAt(frame_);
        if (scene >= kSceneCount) {
            break;
        }
        // The phase comes from the absolute frame count, so the sine carries on across calls and
        // scenes without a jump.
        const double sine = std::sin(kTwoPi * 1000.0 * static_cast<double>(frame_) / rate_);
        double l = 0.0, r = 0.0;
        switch (scene) {
        case 0: l = r = kHalfScale * sine; break;
        case 1: l = kHalfScale * sine; break;
        case 2: l = kHalfScale * sine; r = -l; break;
        // Left and right take successive noise draws, so the two channels are unrelated.
        case 3: l = kHalfScale * noise(); r = kHalfScale * noise(); break;
        case 4: l = r = sine; break;
        // Scene 5, silence, leaves both channels at zero.
        default: break;
        }
        left[filled] = l;
        right[filled] = r;
    }
    return filled;
}

const char* DemoSignal::describe() const {
    // Uses the last frame read, so after a read that ends on a second the text names the scene
    // just played, not the next one.
    const int scene = sceneAt(frame_ > 0 ? frame_ - 1 : 0);
    return scene < kSceneCount ? kScenes[scene].text : "end";
}
