// The stereo analysis engine: band-limits mid and side with gliding high- and low-pass
// filters, keeps correlation, balance, peak, hold, over and RMS readings, writes goniometer
// points into its ScopeBufferRegistry slot, and produces the audio output (passed through, or
// band-limited while the band is monitored). Processing never allocates, locks or calls the
// system; only construction and destruction touch the registry.
#pragma once

#include <cstdint>

#include "core/BiquadSection.h"

class ZEMvornaScope {
public:
    ZEMvornaScope();
    virtual ~ZEMvornaScope();
    ZEMvornaScope(const ZEMvornaScope&) = delete;
    ZEMvornaScope& operator=(const ZEMvornaScope&) = delete;

    // Channel pointer rules as for ZEMBaseAudioProcessor: a null right input reads the left for
    // both channels, a null right output writes right then left into the left buffer; null
    // left pointers or frames < 1 do nothing. In-place processing is allowed.
    virtual void processBlock(float** inputs, float** outputs, int frames);
    virtual void processBlock(double** inputs, double** outputs, int frames);
    // Passes the input through; peaks decay, holds and overs time out, correlation and balance
    // read the centre, the RMS readings and the filters stay as they are.
    virtual void processBypassed(float** inputs, float** outputs, int frames);
    virtual void processBypassed(double** inputs, double** outputs, int frames);

    // Recomputes the coefficients for sampleRate, clears the readings and the filter history,
    // and snaps the glides to their targets. Holds, overs and the point ring survive.
    void prepareAnalysis();

    // --- Settings: written directly by the processor. ---
    int32_t slot;                  // registry slot, -1 when the engine holds none
    double sampleRate;             // Hz
    double onOff;                  // parameter 0: kept, changes nothing
    double nonlinearity;           // 0..1; scope exponent 0.5^nonlinearity
    double zoom;                   // 0..1
    double zoomGain;               // 16^zoom / 4
    double bandIndication;         // not 0: meters and scope analyse the band-limited signal
    double bandMonitoring;         // not 0: the output is band-limited
    double highPassTarget;         // Hz
    double highPassCurrent;        // Hz, glides towards the target
    BiquadSection highPass[4];     // first stage mid, first side, second mid, second side
    double lowPassTarget;          // Hz
    double blendRatio;             // share of the low-passed signal in the band (< 1 when capped)
    double lowPassCurrent;         // Hz, glides towards the target
    BiquadSection lowPass[4];      // same order as highPass

    // --- Readings: read directly by the processor (linear amplitudes, 1.0 = full scale). ---
    int32_t pointIndex;            // 0..1023 in the point rings
    double peakL, peakR;           // decaying peaks
    double rmsL, rmsR;
    double rmsStagesL[4], rmsStagesR[4];
    double runningMaxL, runningMaxR;   // largest |sample| since the processor last read the level
    double peakDecayCoeff;
    double holdL, holdR;
    double overL, overR;           // 0 or 1.0
    int32_t holdCountL, holdCountR, overCountL, overCountR;
    double glideCoeff;
    double rmsCoeff;
    double correlationReading;     // -0.5..0.5, updated every 16 frames
    double balanceReading;         // -0.5..0.5 (above 0: right louder), updated every 16 frames
    int32_t pointCounter;          // frames since the point index last advanced
    double energyL1, energyR1, energyMid1, energySide1;
    double energyL2, energyR2, energyMid2, energySide2;
    double energyCoeff;
    double correlation1, correlation2;
    double balance1, balance2;
    double correlationBalanceCoeff;

private:
    template <typename Sample>
    void processFrames(Sample** inputs, Sample** outputs, int frames);
    template <typename Sample>
    void bypassFrames(Sample** inputs, Sample** outputs, int frames);

    // Frequencies the shared high- and low-pass coefficients were last designed at; a frame
    // whose design frequency equals them reuses the coefficients (the result is identical).
    double highPassDesignedAt_;
    double lowPassDesignedAt_;
};
