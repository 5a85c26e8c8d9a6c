// Readings as text: levels in dBFS, correlation and balance on their -1..+1 scales.
#include "tools/demo/MeterReport.h"

#include <cmath>

#include "core/ParameterIds.h"
#include "core/ZEMBaseAudioProcessor.h"

namespace {

// Floors the input at 1e-8, so silence reads 20 * log10(1e-8) = -160 dBFS instead of minus
// infinity.
double decibels(double linear) {
    return 20.0 * std::log10(linear > 1e-8 ? linear : 1e-8);
}

// If getOutputValue does not write v, the reading stays 0 and prints as -160 dBFS, or as -1 on the
// correlation and balance scales.
double output(ZEMBaseAudioProcessor& p, int id) {
    double v = 0.0;
    p.getOutputValue(id, &v);
    return v;
}

}  // namespace

MeterReading readMeters(ZEMBaseAudioProcessor& p) {
    MeterReading r{};
    // Each right-channel id is the left id plus 1, so the four left ids must each have their right
    // id directly after them.
    for (int ch = 0; ch < 2; ++ch) {
        r.level[ch] = output(p, kParamLevelL + ch);
        r.rms[ch] = output(p, kParamRmsL + ch);
        r.hold[ch] = output(p, kParamPeakHoldL + ch);
        r.over[ch] = output(p, kParamOverL + ch);
    }
    r.correlation = output(p, kParamCorrelation);
    r.balance = output(p, kParamBalance);
    return r;
}

void printReportHeader(std::FILE* out) {
    std::fprintf(out, "%6s | %-24s | %-24s | %-24s | %-9s | %6s %6s | %s\n", "time", "peak L / R (dBFS)",
                 "RMS L / R (dBFS)", "hold L / R (dBFS)", "over L R", "correl", "bal", "signal");
}

// Over is tested against 0.5. Correlation and balance arrive as 0..1 and print as 2 * (x - 0.5),
// so 0.75 prints +0.50.
void printReport(std::FILE* out, double seconds, const MeterReading& r, const char* what) {
    // Correlation and balance as the meters show them: -1..+1 (balance: + means right louder).
    std::fprintf(out, "%5.1fs | %10.2f / %10.2f  | %10.2f / %10.2f  | %10.2f / %10.2f  | %-4s %-4s | %+6.2f %+6.2f | %s\n",
                 seconds, decibels(r.level[0]), decibels(r.level[1]), decibels(r.rms[0]), decibels(r.rms[1]),
                 decibels(r.hold[0]), decibels(r.hold[1]), r.over[0] >= 0.5 ? "OVER" : "-",
                 r.over[1] >= 0.5 ? "OVER" : "-", 2.0 * (r.correlation - 0.5), 2.0 * (r.balance - 0.5), what);
}
