// Straightforward per-frame analysis, written from the rules rather than for speed.
#include "tests/core/ReferenceScope.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi2 = 2.0 * 3.14159265358979323846;

// Adding and then subtracting eps turns any value far smaller than eps into zero, which keeps tiny
// residues out of the recursive states; larger values can also lose their lowest bits, so the
// engine must apply the same eps at the same step to match bit for bit.
double flush(double v, double eps) {
    v = v + eps;
    v = v - eps;
    return v;
}

}  // namespace

// The offset of every section is set here only; prepare leaves it alone, so it survives later
// calls to prepare.
ReferenceScope::ReferenceScope() {
    for (BiquadSection* bank : {highPass, lowPass}) {
        for (int i = 0; i < 4; ++i) {
            bank[i] = BiquadSection{};
            bank[i].offset = 1e-14;
        }
    }
    prepare();
}

// Must be called again after sampleRate changes. pointIndex, blendRatio and the hold and over
// values with their counters are left as they are. Each coefficient is 1 − e^(−2π / (T·fs)) for a
// time T in seconds; at 44100 Hz, g (T = 0.15) is about 0.00095 and d (T = 3) about 0.0000475.
void ReferenceScope::prepare() {
    const double fs = sampleRate;
    pointCounter = 0;
    g = 1.0 - std::exp(-kPi2 / (0.15 * fs));
    d = 1.0 - std::exp(-kPi2 / (3.0 * fs));
    c = 1.0 - std::exp(-kPi2 / (1.5 * fs));
    // These two smoothers take the literal 6.2831 and times in milliseconds (50 and 600 ms); the
    // engine's coefficients must come out identical.
    a = 1.0 - std::exp(-6.2831 / (fs * 50 * 0.001));
    b = 1.0 - std::exp(-6.2831 / (fs * 600 * 0.001));
    correlationReading = balanceReading = 0;
    peakL = peakR = rmsL = rmsR = 0;
    for (int i = 0; i < 4; ++i) {
        rmsStagesL[i] = rmsStagesR[i] = energy1[i] = energy2[i] = 0;
    }
    runningMaxL = runningMaxR = 0;
    correlation1 = correlation2 = balance1 = balance2 = 0;
    // A prepared scope starts with both glides already at their targets.
    highPassCurrent = highPassTarget;
    lowPassCurrent = lowPassTarget;
    for (int i = 0; i < 4; ++i) {
        for (BiquadSection* s : {&highPass[i], &lowPass[i]}) {
            s->sampleRate = fs;
            s->q = 0.7;
            s->x0 = s->x1 = s->x2 = s->y0 = s->y1 = s->y2 = 0;
        }
        highPass[i].type = kBiquadHighPass;
        highPass[i].frequency = highPassTarget;
        designBiquad(highPass[i]);
        lowPass[i].type = kBiquadLowPass;
        // The first low-pass design is capped at fs/4 (11025 Hz at 44100 Hz); from the first frame
        // on, process caps it at 0.485·fs instead.
        lowPass[i].frequency = std::min(fs / 4, lowPassTarget);
        designBiquad(lowPass[i]);
    }
}

template <typename Sample>
void ReferenceScope::process(Sample** inputs, Sample** outputs, int frames) {
    const double fs = sampleRate;
    // nonlinearity 0 gives e = 1, so the point scale k below is about 1 and the trace stays
    // linear; nonlinearity 1 gives e = 0.5, a square-root compression of the point radius.
    const double e = std::pow(0.5, nonlinearity);
    // Frames per scope point: 2 at 44100 Hz, 4 at 96000 Hz (4.35 truncated). Below 22050 Hz D is 0
    // and the point index advances on every frame.
    const int D = static_cast<int>(2 * fs / 44100);
    // The frames run in chunks of 16; the chunking affects only when the correlation and balance
    // readings are refreshed.
    for (int start = 0; start < frames; start += 16) {
        for (int n = start; n < std::min(frames, start + 16); ++n) {
            // Glides and designs, every section every frame. The design frequencies stay in
            // 10 Hz .. 0.485 fs so that no target can make a section unstable.
            highPassCurrent = flush(highPassCurrent + (highPassTarget - highPassCurrent) * g, 1e-28);
            for (int i = 0; i < 4; ++i) {
                highPass[i].frequency = std::max(10.0, std::min(highPassCurrent, 0.485 * fs));
                designBiquad(highPass[i]);
            }
            lowPassCurrent = flush(lowPassCurrent + (lowPassTarget - lowPassCurrent) * g, 1e-28);
            const double cap = 0.485 * fs;
            double design = lowPassCurrent;
            // Above the cap the sections stay at the cap and the low-passed band is blended in by
            // cap/current: at 44100 Hz with the glide at 40000 Hz, 21388.5/40000 ≈ 0.53. Once the
            // glide is at or below the cap, blendRatio keeps its last value.
            if (lowPassCurrent > cap) {
                design = cap;
                blendRatio = cap / lowPassCurrent;
            }
            for (int i = 0; i < 4; ++i) {
                lowPass[i].frequency = std::max(10.0, design);
                designBiquad(lowPass[i]);
            }

            const double L = inputs[0][n];
            // With no second input the right channel copies the left, so the side signal S is
            // zero.
            const double R = inputs[1] ? inputs[1][n] : inputs[0][n];
            const double M = L + R, S = L - R;
            // Mid passes through sections 0 then 2 and side through 1 then 3, first in the
            // high-pass bank and then in the low-pass bank.
            const double Mh = stepBiquad(highPass[2], stepBiquad(highPass[0], M));
            const double Sh = stepBiquad(highPass[3], stepBiquad(highPass[1], S));
            const double Ml = stepBiquad(lowPass[2], stepBiquad(lowPass[0], Mh));
            const double Sl = stepBiquad(lowPass[3], stepBiquad(lowPass[1], Sh));
            const double Mb = Mh + blendRatio * (Ml - Mh);
            const double Sb = Sh + blendRatio * (Sl - Sh);
            // bandIndication chooses whether the meters see the band-limited signal;
            // bandMonitoring below chooses the same for the audio output, independently.
            const double Ma = bandIndication != 0 ? Mb : M;
            const double Sa = bandIndication != 0 ? Sb : S;
            double outL = L, outR = R;
            if (bandMonitoring != 0) {
                outL = (Mb + Sb) * 0.5;
                outR = (Mb - Sb) * 0.5;
            }
            const double La = (Ma + Sa) * 0.5, Ra = (Ma - Sa) * 0.5;

            // Mid and side energies are quartered so they match L and R: with L = R, 0.25·(2L)² =
            // L².
            const double in1[4] = {La * La, Ra * Ra, 0.25 * (Ma * Ma), 0.25 * (Sa * Sa)};
            for (int k = 0; k < 4; ++k) {
                energy1[k] = flush(energy1[k] + (in1[k] - energy1[k]) * a, 1e-18);
            }
            for (int k = 0; k < 4; ++k) {
                energy2[k] = flush(energy2[k] + (energy1[k] - energy2[k]) * a, 1e-18);
            }
            // Both ratios lie in −1..1; the 1e-7 keeps silence at 0 rather than dividing by zero.
            // Balance is positive when the right channel carries more energy, and correlation is 1
            // for identical channels (side energy 0) and −1 for opposite ones.
            const double bal = (energy2[1] - energy2[0]) / (energy2[1] + energy2[0] + 1e-7);
            const double cor = (energy2[2] - energy2[3]) / (energy2[2] + energy2[3] + 1e-7);
            // These smoothers add 1e-18 on every frame instead of flushing.
            balance1 = balance1 + (bal - balance1) * b + 1e-18;
            balance2 = balance2 + (balance1 - balance2) * b + 1e-18;
            correlation1 = correlation1 + (cor - correlation1) * b + 1e-18;
            correlation2 = correlation2 + (correlation1 - correlation2) * b + 1e-18;

            pointCounter += 1;
            if (pointCounter >= D) {
                pointIndex = (pointIndex + 1) % 1024;
                pointCounter = 0;
            }
            // The point follows the meter signal La/Ra, scaled by zoomGain and then by k, so that
            // a point whose larger coordinate is base lies at about base^e.
            const double x = zoomGain * La, y = zoomGain * Ra;
            const double base = std::max(std::fabs(x), std::fabs(y));
            const double k = std::pow(base, e) / (base + 1e-5);
            pointsL[pointIndex] = static_cast<float>(k * x);
            pointsR[pointIndex] = static_cast<float>(k * y);

            // runningMaxL and runningMaxR only grow here (prepare clears them), so the peak never
            // falls below the largest level seen in earlier frames.
            const double pL = std::max({peakL, std::fabs(La), runningMaxL});
            const double pR = std::max({peakR, std::fabs(Ra), runningMaxR});
            // Expiry comes before the rise check: after more than fs frames (about a second) the
            // hold drops to the current peak, and any higher peak restarts the count.
            if (++holdCountL > fs) { holdCountL = 0; holdL = pL; }
            if (++holdCountR > fs) { holdCountR = 0; holdR = pR; }
            if (++overCountL > fs) { overCountL = 0; overL = 0; }
            if (++overCountR > fs) { overCountR = 0; overR = 0; }
            if (pL > holdL) { holdL = pL; holdCountL = 0; }
            if (pR > holdR) { holdR = pR; holdCountR = 0; }
            // The over flag latches at any peak of 1.0 or more and clears after more than fs
            // frames without one.
            if (pL >= 1.0) { overL = 1.0; overCountL = 0; }
            if (pR >= 1.0) { overR = 1.0; overCountR = 0; }

            const double sq[2] = {La * La, Ra * Ra};
            double* stages[2] = {rmsStagesL, rmsStagesR};
            for (int ch = 0; ch < 2; ++ch) {
                double input = sq[ch];
                for (int st = 0; st < 4; ++st) {
                    // Four one-pole stages in series smooth each channel's squared level, each
                    // stage feeding the next.
                    stages[ch][st] = flush(stages[ch][st] + (input - stages[ch][st]) * c, 1e-36);
                    input = stages[ch][st];
                }
            }
            rmsL = std::sqrt(rmsStagesL[3]) * 1.41254;
            rmsR = std::sqrt(rmsStagesR[3]) * 1.41254;

            if (std::fabs(La) > runningMaxL) runningMaxL = std::fabs(La);
            if (std::fabs(Ra) > runningMaxR) runningMaxR = std::fabs(Ra);
            // The peak decays by the factor 1 − d on every frame, after the hold and over checks
            // have used it.
            peakL = flush(pL - pL * d, 1e-15);
            peakR = flush(pR - pR * d, 1e-15);

            if (outputs[1]) {
                outputs[0][n] = static_cast<Sample>(outL);
                outputs[1][n] = static_cast<Sample>(outR);
            } else {
                outputs[0][n] = static_cast<Sample>(outR);
                outputs[0][n] = static_cast<Sample>(outL);
            }
        }
        // The readings are halved and refreshed only at the end of each chunk, so frames inside a
        // chunk do not change them.
        correlationReading = 0.5 * correlation2;
        balanceReading = 0.5 * balance2;
    }
}

// The template is defined in this file, so both sample types are instantiated here for the tests
// to link against.
template void ReferenceScope::process<float>(float**, float**, int);
template void ReferenceScope::process<double>(double**, double**, int);
