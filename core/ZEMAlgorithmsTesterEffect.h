// The product's processor: maps parameter ids onto the analysis engine, clamps the host's
// sample rate, and turns the engine's readings into the output values 10..20.
#pragma once

#include "core/ZEMBaseAudioProcessor.h"
#include "core/ZEMvornaScope.h"

class ZEMMasterAudioProcessor;

class ZEMAlgorithmsTesterEffect : public ZEMBaseAudioProcessor {
public:
    static constexpr double kMinSampleRate = 44100.0;
    static constexpr double kMaxSampleRate = 384000.0;

    ZEMAlgorithmsTesterEffect();
    ~ZEMAlgorithmsTesterEffect() override;
    ZEMAlgorithmsTesterEffect(const ZEMAlgorithmsTesterEffect&) = delete;
    ZEMAlgorithmsTesterEffect& operator=(const ZEMAlgorithmsTesterEffect&) = delete;

    // The adapter's services; stored, never called, never freed.
    void setMasterAudioProcessor(ZEMMasterAudioProcessor* master) { master_ = master; }
    ZEMMasterAudioProcessor* getMasterAudioProcessor() const { return master_; }

    void processBlock(float** inputs, float** outputs, int frames) override;
    void processBlock(double** inputs, double** outputs, int frames) override;
    void processBypassed(float** inputs, float** outputs, int frames) override;
    void processBypassed(double** inputs, double** outputs, int frames) override;

    int getLatencySamples() override;
    int getTailSamples() override;                 // a tenth of a second
    bool setSampleRate(double rate) override;      // 44100..384000; a NaN keeps the rate

    // The rate setSampleRate(rate) would set (NaN for a NaN, which keeps the rate), and the tail
    // at a rate so set: for an adapter that answers for a rate its audio thread applies later.
    static double supportedSampleRate(double rate);
    static int tailSamplesAt(double supportedRate);
    void resetProcessing() override;
    bool canProcessFloat() override;
    bool canProcessDouble() override;

    // Ids 0..6 act; everything else, and any non-finite value, is ignored.
    void setParameter(int id, double value) override;
    bool getOutputValue(int id, double* value) override;
    // Applies a ParameterMessage of kMinSize..kMaxSize bytes; false, changing nothing, for any
    // other size or for a list whose count claims more entries than the bytes hold.
    bool applyParameterMessage(const void* data, int size) override;

    double getSampleRate() const { return sampleRate_; }
    const ZEMvornaScope& getEngine() const { return engine_; }

private:
    ZEMMasterAudioProcessor* master_ = nullptr;
    double sampleRate_ = kMinSampleRate;
    ZEMvornaScope engine_;
};
