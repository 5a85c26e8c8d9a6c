// Every value the engine keeps between frames, by name: the readings the meters show, the
// stages behind them and the filter histories. The processor's output conversion floors what
// it hands out (a NaN reading leaves it as 1e-8 or 1e-7), so tests that must see a poisoned
// engine look here instead.
#pragma once

#include <vector>

#include "core/ZEMvornaScope.h"

struct NamedReading {
    const char* name;
    double value;
};

inline std::vector<NamedReading> engineReadings(const ZEMvornaScope& e) {
    std::vector<NamedReading> r = {
        {"peakL", e.peakL}, {"peakR", e.peakR}, {"rmsL", e.rmsL}, {"rmsR", e.rmsR},
        {"runningMaxL", e.runningMaxL}, {"runningMaxR", e.runningMaxR},
        {"holdL", e.holdL}, {"holdR", e.holdR}, {"overL", e.overL}, {"overR", e.overR},
        {"correlationReading", e.correlationReading}, {"balanceReading", e.balanceReading},
        {"energyL1", e.energyL1}, {"energyR1", e.energyR1}, {"energyMid1", e.energyMid1},
        {"energySide1", e.energySide1}, {"energyL2", e.energyL2}, {"energyR2", e.energyR2},
        {"energyMid2", e.energyMid2}, {"energySide2", e.energySide2},
        {"correlation1", e.correlation1}, {"correlation2", e.correlation2},
        {"balance1", e.balance1}, {"balance2", e.balance2},
        {"highPassCurrent", e.highPassCurrent}, {"lowPassCurrent", e.lowPassCurrent},
        {"blendRatio", e.blendRatio},
    };
    static const char* const kStageNames[2][4] = {{"rmsStagesL[0]", "rmsStagesL[1]", "rmsStagesL[2]", "rmsStagesL[3]"},
                                                  {"rmsStagesR[0]", "rmsStagesR[1]", "rmsStagesR[2]", "rmsStagesR[3]"}};
    static const char* const kHighPassNames[2][4] = {{"highPass0.y1", "highPass1.y1", "highPass2.y1", "highPass3.y1"},
                                                     {"highPass0.y2", "highPass1.y2", "highPass2.y2", "highPass3.y2"}};
    static const char* const kLowPassNames[2][4] = {{"lowPass0.y1", "lowPass1.y1", "lowPass2.y1", "lowPass3.y1"},
                                                    {"lowPass0.y2", "lowPass1.y2", "lowPass2.y2", "lowPass3.y2"}};
    for (int i = 0; i < 4; ++i) {
        r.push_back({kStageNames[0][i], e.rmsStagesL[i]});
        r.push_back({kStageNames[1][i], e.rmsStagesR[i]});
        r.push_back({kHighPassNames[0][i], e.highPass[i].y1});
        r.push_back({kHighPassNames[1][i], e.highPass[i].y2});
        r.push_back({kLowPassNames[0][i], e.lowPass[i].y1});
        r.push_back({kLowPassNames[1][i], e.lowPass[i].y2});
    }
    return r;
}
