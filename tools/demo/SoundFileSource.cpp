// Reading a sound file frame by frame, de-interleaving its first two channels.
#include "tools/demo/SoundFileSource.h"

#include <sndfile.h>

// A file that sf_open accepted but open then refused is still closed here.
SoundFileSource::~SoundFileSource() {
    if (file_ != nullptr) {
        sf_close(file_);
    }
}

bool SoundFileSource::open(const char* path) {
    SF_INFO info{};
    file_ = sf_open(path, SFM_READ, &info);
    if (file_ == nullptr) {
        // With a null handle, sf_strerror reports why the last sf_open failed.
        error_ = sf_strerror(nullptr);
        return false;
    }
    // A file that has no channels or no sample rate is refused; file_ stays open until the
    // destructor.
    if (info.channels < 1 || info.samplerate <= 0) {
        error_ = "the file has no audio channels";
        return false;
    }
    channels_ = info.channels;
    rate_ = static_cast<double>(info.samplerate);
    return true;
}

int SoundFileSource::read(double* left, double* right, int frames) {
    if (file_ == nullptr || frames < 1) {
        return 0;
    }
    // Sized to frames times channels: 512 frames of a four-channel file need 2048 doubles.
    interleaved_.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels_));
    const sf_count_t got = sf_readf_double(file_, interleaved_.data(), frames);
    for (sf_count_t i = 0; i < got; ++i) {
        const double* frame = interleaved_.data() + i * channels_;
        left[i] = frame[0];
        // A mono file feeds its one channel to both sides; channels past the second are skipped by
        // the stride.
        right[i] = channels_ > 1 ? frame[1] : frame[0];
    }
    return static_cast<int>(got);
}
