// A source of stereo frames for the demo: a generated signal or a sound file.
#pragma once

class StereoSource {
public:
    virtual ~StereoSource() = default;
    virtual double sampleRate() const = 0;
    // Fills up to frames frames of left and right; returns how many were filled (0 at the end).
    virtual int read(double* left, double* right, int frames) = 0;
    // What is playing at the current position (shown next to the readings).
    virtual const char* describe() const = 0;
};
