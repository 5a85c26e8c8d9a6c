// A deliberately plain implementation of the analysis engine's per-frame rules: all eight
// filter sections are redesigned on every frame, every value is updated where the rules say.
// The engine's optimised loop must match it bit for bit.
#pragma once

#include <cstdint>

#include "core/BiquadSection.h"

struct ReferenceScope {
    double sampleRate = 44100.0;
    double nonlinearity = 0.0;
    double zoomGain = 1.0;
    double bandIndication = 0.0;
    double bandMonitoring = 0.0;
    double highPassTarget = 10.0, highPassCurrent = 10.0;
    BiquadSection highPass[4];
    double lowPassTarget = 40000.0, blendRatio = 1.0, lowPassCurrent = 40000.0;
    BiquadSection lowPass[4];
    int32_t pointIndex = 0, pointCounter = 0;
    double peakL = 0, peakR = 0, rmsL = 0, rmsR = 0;
    double rmsStagesL[4] = {}, rmsStagesR[4] = {};
    double runningMaxL = 0, runningMaxR = 0;
    double holdL = 0, holdR = 0, overL = 0, overR = 0;
    int32_t holdCountL = 0, holdCountR = 0, overCountL = 0, overCountR = 0;
    double g = 0, d = 0, c = 0, a = 0, b = 0;
    double correlationReading = 0, balanceReading = 0;
    double energy1[4] = {}, energy2[4] = {};   // L, R, mid, side
    double correlation1 = 0, correlation2 = 0, balance1 = 0, balance2 = 0;
    float pointsL[1024] = {}, pointsR[1024] = {};

    ReferenceScope();
    void prepare();
    template <typename Sample>
    void process(Sample** inputs, Sample** outputs, int frames);
};
