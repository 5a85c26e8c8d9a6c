// zem-demo [file]: runs the product processor on a generated stereo signal (or on a sound file
// read with libsndfile) in host-sized blocks and prints the meter readings after each second.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/ZEMAlgorithmsTesterEffect.h"
#include "tools/demo/DemoSignal.h"
#include "tools/demo/MeterReport.h"
#include "tools/demo/SoundFileSource.h"

namespace {

constexpr int kBlockFrames = 512;
constexpr double kGeneratedRate = 48000.0;

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [sound file]\n", argv[0]);
        return 2;
    }
    std::unique_ptr<StereoSource> source;
    if (argc == 2) {
        auto file = std::make_unique<SoundFileSource>();
        if (!file->open(argv[1])) {
            std::fprintf(stderr, "zem-demo: cannot read %s: %s\n", argv[1], file->error());
            return 1;
        }
        source = std::move(file);
    } else {
        source = std::make_unique<DemoSignal>(kGeneratedRate);
    }

    ZEMAlgorithmsTesterEffect processor;
    const double rate = source->sampleRate();
    if (!processor.setSampleRate(rate)) {
        std::fprintf(stderr, "zem-demo: %.0f Hz is outside 44100..384000 Hz; analysing as %.0f Hz\n", rate,
                     processor.getSampleRate());
    }
    std::printf("ZEM vornaScope2 demo: %s at %.0f Hz\n", argc == 2 ? argv[1] : "generated signal", rate);
    printReportHeader(stdout);

    std::vector<double> left(kBlockFrames), right(kBlockFrames);
    const long framesPerReport = static_cast<long>(rate);
    long done = 0, sinceReport = 0;
    MeterReading reading{};
    for (;;) {
        const int wanted = static_cast<int>(std::min<long>(kBlockFrames, framesPerReport - sinceReport));
        const int got = source->read(left.data(), right.data(), wanted);
        if (got <= 0) {
            break;
        }
        double* io[2] = {left.data(), right.data()};
        processor.processBlock(io, io, got);
        // Read after every block, as a host does (a level reading clears the running maximum).
        reading = readMeters(processor);
        done += got;
        sinceReport += got;
        if (sinceReport >= framesPerReport) {
            printReport(stdout, static_cast<double>(done) / rate, reading, source->describe());
            sinceReport = 0;
        }
    }
    if (sinceReport > 0) {
        printReport(stdout, static_cast<double>(done) / rate, reading, source->describe());
    }
    return 0;
}
