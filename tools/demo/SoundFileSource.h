// A sound file read through libsndfile as the demo's stereo source (mono files feed both
// channels, further channels are ignored).
#pragma once

#include <vector>

#include "tools/demo/StereoSource.h"

typedef struct sf_private_tag SNDFILE;

class SoundFileSource : public StereoSource {
public:
    SoundFileSource() = default;
    ~SoundFileSource() override;
    SoundFileSource(const SoundFileSource&) = delete;
    SoundFileSource& operator=(const SoundFileSource&) = delete;

    // False (with a message in error()) when the file cannot be opened as sound.
    bool open(const char* path);
    const char* error() const { return error_; }

    double sampleRate() const override { return rate_; }
    int read(double* left, double* right, int frames) override;
    const char* describe() const override { return "file"; }

private:
    SNDFILE* file_ = nullptr;
    int channels_ = 0;
    double rate_ = 0.0;
    std::vector<double> interleaved_;
    const char* error_ = "";
};
