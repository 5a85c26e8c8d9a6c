// Feeds a processor the way a host does: blocks of up to 512 frames of a generated stereo
// signal, optionally reading the level outputs after every block.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/ParameterIds.h"
#include "core/ZEMAlgorithmsTesterEffect.h"

struct ProcessorDriver {
    using Generator = std::function<std::pair<double, double>(long frame)>;

    ZEMAlgorithmsTesterEffect& processor;
    long frame = 0;                        // frames fed so far
    bool readLevelsAfterEachBlock = true;  // as a host does: clears the running maxima
    std::vector<double> lastLeft, lastRight;

    explicit ProcessorDriver(ZEMAlgorithmsTesterEffect& p) : processor(p) {}

    void run(long frames, const Generator& signal, int blockSize = 512) {
        std::vector<double> inL(blockSize), inR(blockSize), outL(blockSize), outR(blockSize);
        while (frames > 0) {
            const int n = static_cast<int>(std::min<long>(frames, blockSize));
            for (int i = 0; i < n; ++i) {
                const auto lr = signal(frame + i);
                inL[i] = lr.first;
                inR[i] = lr.second;
            }
            double* in[2] = {inL.data(), inR.data()};
            double* out[2] = {outL.data(), outR.data()};
            processor.processBlock(in, out, n);
            if (readLevelsAfterEachBlock) {
                double ignored;
                processor.getOutputValue(kParamLevelL, &ignored);
                processor.getOutputValue(kParamLevelR, &ignored);
            }
            frame += n;
            frames -= n;
            lastLeft.assign(outL.begin(), outL.begin() + n);
            lastRight.assign(outR.begin(), outR.begin() + n);
        }
    }

    double output(int id) {
        double value = -1.0;
        processor.getOutputValue(id, &value);
        return value;
    }
};

inline std::pair<double, double> silence(long) {
    return {0.0, 0.0};
}
