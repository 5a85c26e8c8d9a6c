// The analysis engine's per-frame work. The hot loop keeps every value it updates in local
// variables and writes them back once per block, so stores into the caller's sample buffers
// never force the compiler to reload the engine's state.
#include "core/ZEMvornaScope.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ScopeBufferRegistry.h"

namespace {

// The glide, peak-decay and RMS coefficients all use 1 - exp(-2π / (T·fs)). For example, at 44100
// Hz the 0.15 s glide gives 2π / 6615 ≈ 0.00095, so each frame a band edge moves about 0.095 % of
// the way to its target.
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kMeterTwoPi = 6.2831;        // the energy and correlation time constants use this rounding
constexpr double kGlideSeconds = 0.15;
constexpr double kPeakDecaySeconds = 3.0;
constexpr double kRmsSeconds = 1.5;
constexpr double kEnergyMilliseconds = 50.0;
constexpr double kCorrelationMilliseconds = 600.0;
constexpr int kSubBlockFrames = 16;           // correlation and balance readings update this often
// Goniometer decimation is 2·fs / 44100, truncated: 2 at 44100 and 48000, 4 at 96000, 17 at
// 384000.
constexpr double kPointRateBase = 44100.0;    // two frames per goniometer point at this rate
constexpr double kFilterQ = 0.7;
// At 44100 Hz the cap is 21388.5 Hz.
constexpr double kDesignCapRatio = 0.485;     // of the sample rate: designs stay below Nyquist
constexpr double kMinDesignFrequency = 10.0;  // Hz: the lowest band edge; near 0 Hz a section integrates its offset
constexpr double kLowPassStepOffset = -1e-12; // a low-pass section is redesigned (+1e-12) before every step
constexpr double kRmsScale = 1.41254;         // a sine's RMS reads its peak level
// Keeps the scope's scale factor finite at a zero point and sends it towards zero for points far
// below this level.
constexpr double kScopeKnee = 1e-5;
constexpr double kQuotientGuard = 1e-7;       // keeps the balance and correlation quotients finite
// Far beyond any audio (600 dB over full scale), yet small enough that squares, filter gains
// and zoomed goniometer points all stay finite and within float range.
constexpr double kLargestAnalysedSample = 1e30;

// Flush constants: adding and subtracting them sends values too small to matter to zero
// before they become denormal.
constexpr double kGlideFlush = 1e-28;
constexpr double kEnergyFlush = 1e-18;
constexpr double kRmsFlush = 1e-36;
constexpr double kPeakFlush = 1e-15;

// NaN compares unequal to every value, itself included, so the first design check after a reset
// always redesigns.
constexpr double kNotDesigned = std::numeric_limits<double>::quiet_NaN();

// If |value| is far below the spacing of doubles near epsilon, value + epsilon rounds to epsilon
// and the subtraction leaves exactly 0. For example, 1e-33 with epsilon 1e-15 becomes 0. Larger
// values survive, rounded to that spacing.
inline double flushed(double value, double epsilon) {
    value += epsilon;
    value -= epsilon;
    return value;
}

// A sample no converter produces (NaN, an infinity, or beyond kLargestAnalysedSample) is
// analysed as silence: one such sample must not poison the filters and meters for good.
// The comparison is false for NaN, so one test covers all three.
inline double analysable(double sample) {
    return std::fabs(sample) <= kLargestAnalysedSample ? sample : 0.0;
}

// One step of a one-pole low-pass: the state moves the fraction coefficient of the way to input.
// For example, state 0, input 1 and coefficient 0.1 give 0.1.
inline double onePole(double state, double input, double coefficient, double epsilon) {
    return flushed(state + (input - state) * coefficient, epsilon);
}

// The coefficients the hot loop applies, held in locals. a0 is not carried; the step uses b0..b2,
// a1 and a2 as designBiquad leaves them.
struct Coefficients {
    double b0, b1, b2, a1, a2;
};

// x0 and y0 hold the current frame, x1/x2 and y1/y2 the previous two.
struct SectionHistory {
    double x0, x1, x2, y0, y1, y2;
};

// A direct-form-I step. The offset is added to the input and to the stored y1 but not to the
// returned y0, so each step feeds a tiny bias into the history.
inline double stepSection(const Coefficients& c, SectionHistory& h, double input, double offset) {
    h.x0 = input + offset;
    h.y0 = c.b0 * h.x0 + c.b1 * h.x1 + c.b2 * h.x2 - c.a1 * h.y1 - c.a2 * h.y2;
    h.x2 = h.x1;
    h.x1 = h.x0;
    h.y2 = h.y1;
    h.y1 = h.y0 + offset;
    return h.y0;
}

inline Coefficients coefficientsOf(const BiquadSection& s) {
    return {s.b0, s.b1, s.b2, s.a1, s.a2};
}

inline SectionHistory historyOf(const BiquadSection& s) {
    return {s.x0, s.x1, s.x2, s.y0, s.y1, s.y2};
}

// Writes back only the history; coefficients and offsets are restored separately at the end of
// processFrames.
inline void storeHistory(BiquadSection& s, const SectionHistory& h) {
    s.x0 = h.x0;
    s.x1 = h.x1;
    s.x2 = h.x2;
    s.y0 = h.y0;
    s.y1 = h.y1;
    s.y2 = h.y2;
}

// Designs the first section at frequency and gives the other three the same design (their
// design inputs are the same, so their coefficients would be too).
void designShared(BiquadSection (&sections)[4], double frequency) {
    sections[0].frequency = frequency;
    designBiquad(sections[0]);
    for (int i = 1; i < 4; ++i) {
        BiquadSection& s = sections[i];
        s.frequency = frequency;
        // Low-pass sections copy section 0's offset after its design, so all four carry one
        // offset; other types keep their own.
        s.offset = (s.type == kBiquadLowPass) ? sections[0].offset : s.offset;
        s.a0 = sections[0].a0;
        s.a1 = sections[0].a1;
        s.a2 = sections[0].a2;
        s.b0 = sections[0].b0;
        s.b1 = sections[0].b1;
        s.b2 = sections[0].b2;
    }
}

// Clamps the glided high-pass edge into [10 Hz, cap]. At 44100 Hz a current of 30000 designs at
// 21388.5 and a current of 5 designs at 10.
inline double highPassDesignFrequency(double current, double cap) {
    return std::max(kMinDesignFrequency, std::min(current, cap));
}

// The cast truncates, e.g. 2·96000/44100 = 4.35 gives 4.
int pointDecimation(double sampleRate) {
    return static_cast<int>(2.0 * sampleRate / kPointRateBase);
}

}  // namespace

// Both banks first get a neutral peaking design at 44100 Hz, so every section holds valid
// coefficients before prepareAnalysis gives them their real types.
ZEMvornaScope::ZEMvornaScope()
    : slot(-1),
      sampleRate(44100.0),
      onOff(1.0),
      nonlinearity(0.5),
      zoom(0.5),
      zoomGain(1.0),
      bandIndication(0.0),
      bandMonitoring(0.0),
      highPassTarget(100.0),
      highPassCurrent(100.0),
      highPass{},
      lowPassTarget(4000.0),
      blendRatio(1.0),
      lowPassCurrent(4000.0),
      lowPass{},
      pointIndex(0),
      peakL(0), peakR(0), rmsL(0), rmsR(0),
      rmsStagesL{}, rmsStagesR{},
      runningMaxL(0), runningMaxR(0),
      peakDecayCoeff(0),
      holdL(0), holdR(0), overL(0), overR(0),
      holdCountL(0), holdCountR(0), overCountL(0), overCountR(0),
      glideCoeff(0), rmsCoeff(0),
      correlationReading(0), balanceReading(0),
      pointCounter(0),
      energyL1(0), energyR1(0), energyMid1(0), energySide1(0),
      energyL2(0), energyR2(0), energyMid2(0), energySide2(0),
      energyCoeff(0),
      correlation1(0), correlation2(0), balance1(0), balance2(0),
      correlationBalanceCoeff(0),
      highPassDesignedAt_(kNotDesigned),
      lowPassDesignedAt_(kNotDesigned) {
    for (BiquadSection* bank : {highPass, lowPass}) {
        for (int i = 0; i < 4; ++i) {
            BiquadSection& s = bank[i];
            s.sampleRate = 44100.0;
            s.type = kBiquadPeaking;
            s.frequency = 1000.0;
            s.q = 1.0;
            s.gainDb = 0.0;
            s.offset = 1e-14;
            clearBiquadState(s);
            designBiquad(s);
        }
    }
    // The registry slot selects this instance's goniometer buffers. The destructor treats a
    // negative slot as holding none.
    slot = ScopeBufferRegistry::acquireSlot();
    prepareAnalysis();
    prepareAnalysis();
}

ZEMvornaScope::~ZEMvornaScope() {
    if (slot >= 0) {
        ScopeBufferRegistry::releaseSlot(slot);
        slot = -1;
    }
}

// Derives every coefficient from sampleRate, clears the meters and filter histories, and snaps
// both band edges to their targets. Holds, overs, their counters, pointIndex and blendRatio are
// not touched here.
void ZEMvornaScope::prepareAnalysis() {
    const double fs = sampleRate;
    pointCounter = 0;
    // At 44100 Hz: peak decay 2π/132300 ≈ 4.75e-5 and RMS 2π/66150 ≈ 9.50e-5 per frame. The energy
    // coefficient is 6.2831/2205 ≈ 0.00285 and correlation 6.2831/26460 ≈ 0.000237.
    glideCoeff = 1.0 - std::exp(-kTwoPi / (kGlideSeconds * fs));
    peakDecayCoeff = 1.0 - std::exp(-kTwoPi / (kPeakDecaySeconds * fs));
    rmsCoeff = 1.0 - std::exp(-kTwoPi / (kRmsSeconds * fs));
    energyCoeff = 1.0 - std::exp(-kMeterTwoPi / (fs * kEnergyMilliseconds * 0.001));
    correlationBalanceCoeff = 1.0 - std::exp(-kMeterTwoPi / (fs * kCorrelationMilliseconds * 0.001));

    correlationReading = balanceReading = 0.0;
    peakL = peakR = 0.0;
    rmsL = rmsR = 0.0;
    for (int i = 0; i < 4; ++i) {
        rmsStagesL[i] = rmsStagesR[i] = 0.0;
    }
    runningMaxL = runningMaxR = 0.0;
    energyL1 = energyR1 = energyMid1 = energySide1 = 0.0;
    energyL2 = energyR2 = energyMid2 = energySide2 = 0.0;
    correlation1 = correlation2 = balance1 = balance2 = 0.0;

    // Snapping to the targets means no glide follows a reset.
    highPassCurrent = highPassTarget;
    lowPassCurrent = lowPassTarget;

    for (int i = 0; i < 4; ++i) {
        BiquadSection& hp = highPass[i];
        hp.sampleRate = fs;
        hp.q = kFilterQ;
        hp.type = kBiquadHighPass;
        hp.frequency = highPassDesignFrequency(highPassTarget, kDesignCapRatio * fs);
        clearBiquadState(hp);
        designBiquad(hp);

        BiquadSection& lp = lowPass[i];
        lp.sampleRate = fs;
        lp.q = kFilterQ;
        lp.type = kBiquadLowPass;
        // The initial low-pass design is capped at a quarter of the rate; for example, a target of
        // 4000 at 44100 Hz stays 4000.
        lp.frequency = std::max(kMinDesignFrequency, std::min(fs / 4.0, lowPassTarget));
        clearBiquadState(lp);
        designBiquad(lp);
    }
    // The first frame designs both banks at their glided frequencies.
    highPassDesignedAt_ = kNotDesigned;
    lowPassDesignedAt_ = kNotDesigned;
}

// Each frame glides the band edges and splits the input into sum and difference. The sum runs
// through high-pass sections 0 then 2 and low-pass 0 then 2; the difference through sections 1
// then 3 of each. The result feeds the energy, correlation, balance, peak, hold, over, RMS and
// goniometer meters and the output. All state is copied in and written back once.
template <typename Sample>
void ZEMvornaScope::processFrames(Sample** inputs, Sample** outputs, int frames) {
    // Missing buffers or an empty block leave every state and reading untouched.
    if (frames < 1 || inputs == nullptr || outputs == nullptr || inputs[0] == nullptr || outputs[0] == nullptr) {
        return;
    }
    const Sample* inL = inputs[0];
    // A null right input analyses the left channel twice, so correlation reads fully in phase.
    const Sample* inR = inputs[1] != nullptr ? inputs[1] : inputs[0];
    Sample* outL = outputs[0];
    Sample* outR = outputs[1];

    const double fs = sampleRate;
    // Nonlinearity 0 gives exponent 1, a linear scope that skips pow; 0.5 gives 0.7071.
    const double exponent = std::pow(0.5, nonlinearity);
    const bool linearScope = exponent == 1.0;
    const int decimation = pointDecimation(fs);
    const double designCap = kDesignCapRatio * fs;
    const bool indicateBand = bandIndication != 0.0;
    const bool monitorBand = bandMonitoring != 0.0;
    float* pointsL = ScopeBufferRegistry::leftPoints(slot);
    float* pointsR = ScopeBufferRegistry::rightPoints(slot);

    const double g = glideCoeff, d = peakDecayCoeff, c = rmsCoeff, a = energyCoeff, b = correlationBalanceCoeff;
    const double gain = zoomGain;
    const double hpTarget = highPassTarget, lpTarget = lowPassTarget;
    double hpCurrent = highPassCurrent, lpCurrent = lowPassCurrent, ratio = blendRatio;
    // Section 0's offset seeds the alternating sign shared by all high-pass steps.
    double hpOffset = highPass[0].offset;

    Coefficients hp = coefficientsOf(highPass[0]);
    Coefficients lp = coefficientsOf(lowPass[0]);
    SectionHistory hp0 = historyOf(highPass[0]), hp1 = historyOf(highPass[1]);
    SectionHistory hp2 = historyOf(highPass[2]), hp3 = historyOf(highPass[3]);
    SectionHistory lp0 = historyOf(lowPass[0]), lp1 = historyOf(lowPass[1]);
    SectionHistory lp2 = historyOf(lowPass[2]), lp3 = historyOf(lowPass[3]);

    int32_t index = pointIndex, counter = pointCounter;
    double pkL = peakL, pkR = peakR;
    double rL0 = rmsStagesL[0], rL1 = rmsStagesL[1], rL2 = rmsStagesL[2], rL3 = rmsStagesL[3];
    double rR0 = rmsStagesR[0], rR1 = rmsStagesR[1], rR2 = rmsStagesR[2], rR3 = rmsStagesR[3];
    double maxL = runningMaxL, maxR = runningMaxR;
    double hldL = holdL, hldR = holdR, ovL = overL, ovR = overR;
    int32_t hcL = holdCountL, hcR = holdCountR, ocL = overCountL, ocR = overCountR;
    double eL1 = energyL1, eR1 = energyR1, eM1 = energyMid1, eS1 = energySide1;
    double eL2 = energyL2, eR2 = energyR2, eM2 = energyMid2, eS2 = energySide2;
    double cor1 = correlation1, cor2 = correlation2, bal1 = balance1, bal2 = balance2;

    // Readings refresh after each 16-frame chunk; 40 frames run as chunks 0–15, 16–31 and 32–39.
    for (int start = 0; start < frames; start += kSubBlockFrames) {
        const int end = std::min(frames, start + kSubBlockFrames);
        for (int i = start; i < end; ++i) {
            // Glide both band edges; redesign only when a design frequency moved.
            hpCurrent = flushed(hpCurrent + (hpTarget - hpCurrent) * g, kGlideFlush);
            const double hpDesign = highPassDesignFrequency(hpCurrent, designCap);
            if (hpDesign != highPassDesignedAt_) {
                designShared(highPass, hpDesign);
                highPassDesignedAt_ = hpDesign;
                hp = coefficientsOf(highPass[0]);
            }
            lpCurrent = flushed(lpCurrent + (lpTarget - lpCurrent) * g, kGlideFlush);
            double lpDesign = lpCurrent;
            // Above the cap the sections stay at the cap, and the blend ratio shrinks. For
            // example, 30000 Hz at 44100 Hz designs at 21388.5 with ratio 0.713.
            if (lpCurrent > designCap) {
                lpDesign = designCap;
                ratio = designCap / lpCurrent;
            }
            lpDesign = std::max(kMinDesignFrequency, lpDesign);
            if (lpDesign != lowPassDesignedAt_) {
                designShared(lowPass, lpDesign);
                lowPassDesignedAt_ = lpDesign;
                lp = coefficientsOf(lowPass[0]);
            }

            const double inputL = static_cast<double>(inL[i]);
            const double inputR = static_cast<double>(inR[i]);
            const double L = analysable(inputL);
            const double R = analysable(inputR);
            // Sum and difference are not halved, so La and Ra below recover L and R. For example,
            // L = 0.6, R = 0.2 gives M = 0.8, S = 0.4, La = 0.6, Ra = 0.2.
            const double M = L + R;
            const double S = L - R;

            // The high-pass offset flips sign every frame.
            hpOffset = -hpOffset;
            const double Mh = stepSection(hp, hp2, stepSection(hp, hp0, M, hpOffset), hpOffset);
            const double Sh = stepSection(hp, hp3, stepSection(hp, hp1, S, hpOffset), hpOffset);
            const double Ml = stepSection(lp, lp2, stepSection(lp, lp0, Mh, kLowPassStepOffset), kLowPassStepOffset);
            const double Sl = stepSection(lp, lp3, stepSection(lp, lp1, Sh, kLowPassStepOffset), kLowPassStepOffset);
            // Ratio 1 yields the low-passed band. Ratio 0.713 mixes 71.3 % low-passed with 28.7 %
            // of the only high-passed signal.
            const double Mb = Mh + ratio * (Ml - Mh);
            const double Sb = Sh + ratio * (Sl - Sh);

            // With band indication off, the meters and scope analyse the full input (after the
            // non-finite check).
            const double Ma = indicateBand ? Mb : M;
            const double Sa = indicateBand ? Sb : S;
            // Unmonitored audio is the input itself, untouched.
            const double leftOut = monitorBand ? (Mb + Sb) * 0.5 : inputL;
            const double rightOut = monitorBand ? (Mb - Sb) * 0.5 : inputR;
            const double La = (Ma + Sa) * 0.5;
            const double Ra = (Ma - Sa) * 0.5;

            // Each energy is two cascaded one-poles. The 0.25 factors make the mid and side
            // energies those of (L+R)/2 and (L−R)/2, comparable with the channel energies.
            eL1 = onePole(eL1, La * La, a, kEnergyFlush);
            eR1 = onePole(eR1, Ra * Ra, a, kEnergyFlush);
            eM1 = onePole(eM1, 0.25 * (Ma * Ma), a, kEnergyFlush);
            eS1 = onePole(eS1, 0.25 * (Sa * Sa), a, kEnergyFlush);
            eL2 = onePole(eL2, eL1, a, kEnergyFlush);
            eR2 = onePole(eR2, eR1, a, kEnergyFlush);
            eM2 = onePole(eM2, eM1, a, kEnergyFlush);
            eS2 = onePole(eS2, eS1, a, kEnergyFlush);

            // Right-only gives about +1 and left-only about −1. Identical channels (S = 0) give
            // correlation about +1, opposite polarity about −1, and silence 0 for both.
            const double balance = (eR2 - eL2) / (eR2 + eL2 + kQuotientGuard);
            const double correlation = (eM2 - eS2) / (eM2 + eS2 + kQuotientGuard);
            bal1 = bal1 + (balance - bal1) * b + kEnergyFlush;
            bal2 = bal2 + (bal1 - bal2) * b + kEnergyFlush;
            cor1 = cor1 + (correlation - cor1) * b + kEnergyFlush;
            cor2 = cor2 + (cor1 - cor2) * b + kEnergyFlush;

            // Goniometer point; D frames share one ring position, the last one stays.
            if (++counter >= decimation) {
                // The ring wraps at kPointCount; index advances before the write, so a ring slot
                // is overwritten until the counter moves on.
                if (++index >= ScopeBufferRegistry::kPointCount) {
                    index = 0;
                }
                counter = 0;
            }
            if (pointsL != nullptr) {
                const double x = gain * La;
                const double y = gain * Ra;
                // Scales each point by the larger axis: k ≈ base^(exponent−1), so the point's size
                // becomes about base^exponent. For example, x = 0.25 with exponent 0.7071 gives k
                // ≈ 1.50 and a plotted x ≈ 0.375, enlarging quiet signals.
                const double base = std::max(std::fabs(x), std::fabs(y));
                const double k = (linearScope ? base : std::pow(base, exponent)) / (base + kScopeKnee);
                pointsL[index] = static_cast<float>(k * x);
                pointsR[index] = static_cast<float>(k * y);
            }

            const double absL = std::fabs(La);
            const double absR = std::fabs(Ra);
            // maxL only rises within processing and is cleared only by prepareAnalysis. The peak
            // candidate therefore never drops below the largest level seen since the last reset.
            const double candL = std::max(std::max(pkL, absL), maxL);
            const double candR = std::max(std::max(pkR, absR), maxR);

            // Holds drop and overs clear one second (fs + 1 frames) after they were last set.
            if (static_cast<double>(++hcL) > fs) { hcL = 0; hldL = candL; }
            if (static_cast<double>(++hcR) > fs) { hcR = 0; hldR = candR; }
            if (static_cast<double>(++ocL) > fs) { ocL = 0; ovL = 0.0; }
            if (static_cast<double>(++ocR) > fs) { ocR = 0; ovR = 0.0; }
            // Holds rise at once and restart their timer. An over lights at 1.0 (full scale) or
            // above.
            if (candL > hldL) { hldL = candL; hcL = 0; }
            if (candR > hldR) { hldR = candR; hcR = 0; }
            if (candL >= 1.0) { ovL = 1.0; ocL = 0; }
            if (candR >= 1.0) { ovR = 1.0; ocR = 0; }

            // Four cascaded one-poles of the squared signal form the mean square. At the block's
            // end the root is scaled, so a unit sine (mean square 0.5) reads 0.7071 × 1.41254 ≈
            // 0.999.
            rL0 = onePole(rL0, La * La, c, kRmsFlush);
            rL1 = onePole(rL1, rL0, c, kRmsFlush);
            rL2 = onePole(rL2, rL1, c, kRmsFlush);
            rL3 = onePole(rL3, rL2, c, kRmsFlush);
            rR0 = onePole(rR0, Ra * Ra, c, kRmsFlush);
            rR1 = onePole(rR1, rR0, c, kRmsFlush);
            rR2 = onePole(rR2, rR1, c, kRmsFlush);
            rR3 = onePole(rR3, rR2, c, kRmsFlush);

            if (absL > maxL) maxL = absL;
            if (absR > maxR) maxR = absR;
            // Per frame the peak falls by the factor 1 − d. At any rate one second leaves about
            // exp(−2π/3) ≈ 0.123 of it.
            pkL = flushed(candL - candL * d, kPeakFlush);
            pkR = flushed(candR - candR * d, kPeakFlush);

            if (outR != nullptr) {
                outL[i] = static_cast<Sample>(leftOut);
                outR[i] = static_cast<Sample>(rightOut);
            } else {
                outL[i] = static_cast<Sample>(leftOut);   // the left channel is what a shared buffer keeps
            }
        }
        // Both readings are half the smoothed quotients, which lie within about ±1.
        correlationReading = 0.5 * cor2;
        balanceReading = 0.5 * bal2;
    }

    highPassCurrent = hpCurrent;
    lowPassCurrent = lpCurrent;
    blendRatio = ratio;
    // The high-pass offset keeps its current sign, so the alternation continues into the next
    // block.
    for (int i = 0; i < 4; ++i) {
        highPass[i].offset = hpOffset;
        lowPass[i].offset = kLowPassStepOffset;
    }
    storeHistory(highPass[0], hp0);
    storeHistory(highPass[1], hp1);
    storeHistory(highPass[2], hp2);
    storeHistory(highPass[3], hp3);
    storeHistory(lowPass[0], lp0);
    storeHistory(lowPass[1], lp1);
    storeHistory(lowPass[2], lp2);
    storeHistory(lowPass[3], lp3);
    pointIndex = index;
    pointCounter = counter;
    peakL = pkL;
    peakR = pkR;
    rmsStagesL[0] = rL0; rmsStagesL[1] = rL1; rmsStagesL[2] = rL2; rmsStagesL[3] = rL3;
    rmsStagesR[0] = rR0; rmsStagesR[1] = rR1; rmsStagesR[2] = rR2; rmsStagesR[3] = rR3;
    // RMS readings are refreshed only once per block, from the last stage.
    rmsL = std::sqrt(rL3) * kRmsScale;
    rmsR = std::sqrt(rR3) * kRmsScale;
    runningMaxL = maxL;
    runningMaxR = maxR;
    holdL = hldL; holdR = hldR; overL = ovL; overR = ovR;
    holdCountL = hcL; holdCountR = hcR; overCountL = ocL; overCountR = ocR;
    energyL1 = eL1; energyR1 = eR1; energyMid1 = eM1; energySide1 = eS1;
    energyL2 = eL2; energyR2 = eR2; energyMid2 = eM2; energySide2 = eS2;
    correlation1 = cor1; correlation2 = cor2; balance1 = bal1; balance2 = bal2;
}

// Copies input to output, unfiltered and unchecked. The scope's current points are written as
// zero, the peaks decay from their candidates and holds and overs keep timing. Filters, energies
// and RMS stages stay frozen. Members are updated directly rather than through locals.
template <typename Sample>
void ZEMvornaScope::bypassFrames(Sample** inputs, Sample** outputs, int frames) {
    if (frames < 1 || inputs == nullptr || outputs == nullptr || inputs[0] == nullptr || outputs[0] == nullptr) {
        return;
    }
    const Sample* inL = inputs[0];
    const Sample* inR = inputs[1] != nullptr ? inputs[1] : inputs[0];
    Sample* outL = outputs[0];
    Sample* outR = outputs[1];
    const double fs = sampleRate;
    const double d = peakDecayCoeff;
    const int decimation = pointDecimation(fs);
    float* pointsL = ScopeBufferRegistry::leftPoints(slot);
    float* pointsR = ScopeBufferRegistry::rightPoints(slot);

    for (int start = 0; start < frames; start += kSubBlockFrames) {
        const int end = std::min(frames, start + kSubBlockFrames);
        for (int i = start; i < end; ++i) {
            if (++pointCounter >= decimation) {
                if (++pointIndex >= ScopeBufferRegistry::kPointCount) {
                    pointIndex = 0;
                }
                pointCounter = 0;
            }
            if (pointsL != nullptr) {
                pointsL[pointIndex] = 0.0f;
                pointsR[pointIndex] = 0.0f;
            }
            const double candL = std::max(peakL, runningMaxL);
            const double candR = std::max(peakR, runningMaxR);
            if (static_cast<double>(++holdCountL) > fs) { holdCountL = 0; holdL = candL; }
            if (static_cast<double>(++holdCountR) > fs) { holdCountR = 0; holdR = candR; }
            if (static_cast<double>(++overCountL) > fs) { overCountL = 0; overL = 0.0; }
            if (static_cast<double>(++overCountR) > fs) { overCountR = 0; overR = 0.0; }
            if (candL > holdL) { holdL = candL; holdCountL = 0; }
            if (candR > holdR) { holdR = candR; holdCountR = 0; }
            if (candL >= 1.0) { overL = 1.0; overCountL = 0; }
            if (candR >= 1.0) { overR = 1.0; overCountR = 0; }
            peakL = flushed(candL - candL * d, kPeakFlush);
            peakR = flushed(candR - candR * d, kPeakFlush);

            const Sample left = inL[i];
            const Sample right = inR[i];
            if (outR != nullptr) {
                outL[i] = left;
                outR[i] = right;
            } else {
                outL[i] = left;
            }
        }
        // Correlation and balance read zero after every chunk of a bypassed block.
        correlationReading = 0.0;
        balanceReading = 0.0;
    }
}

// Float and double blocks share one template, which widens each sample to double for analysis.
void ZEMvornaScope::processBlock(float** inputs, float** outputs, int frames) {
    processFrames(inputs, outputs, frames);
}

void ZEMvornaScope::processBlock(double** inputs, double** outputs, int frames) {
    processFrames(inputs, outputs, frames);
}

// Bypass follows the same per-type dispatch.
void ZEMvornaScope::processBypassed(float** inputs, float** outputs, int frames) {
    bypassFrames(inputs, outputs, frames);
}

void ZEMvornaScope::processBypassed(double** inputs, double** outputs, int frames) {
    bypassFrames(inputs, outputs, frames);
}
